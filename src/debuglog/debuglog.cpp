#include "debuglog/debuglog.h"

#include <QFile>

#include "platform/textformat.h"
#include "screen/seam.h"
#include "screen/view.h"
#include "state/gamestate.h"
#include "state/profiles.h"

namespace {

// Logging goes off, and the Debug menu with it; the box is shown unless the
// open was a quiet one.
void OpenFailed(bool bQuiet)
{
    TraceCloseFile();
    CurOpts().bDebug = false;
    if (!bQuiet) ShowDebugOpenFailed();
    View().HideDebugMenu();
}

} // namespace

void ShowDebugOpenFailed()
{
    ShowMsg(QStringLiteral("Failed to open debug log\nPlease check file I/O accessability"), kMsgOk,
            QStringLiteral("Error: DebugOpen"), QStringLiteral("powerup2.mp3"));
}

void DebugOpen(bool bClear, bool bQuiet)
{
    if (!TraceOpenFile(bClear) || !DebugHeader()) OpenFailed(bQuiet);
}

void DebugEnd()
{
    DebugWriteLines({kTraceStarLine, QStringLiteral("Games played=") + QString::number(gnGameNum),
                     QStringLiteral("Exit Program - ") + NowText(), QString()});
    TraceCloseFile();
}

void DebugClear()
{
    DebugEnd();
    DebugOpen(true, false);
    if (CurOpts().bDebug) DebugWriteLines({QStringLiteral("| Log cleared"), kTraceBarLine});
}

void DebugSavePrompt()
{
    if (!AskYesNo(QStringLiteral("Would you like to save the existing log file?"),
                  QStringLiteral("Close Log File"), QStringLiteral("comp-save debug log.mp3")))
        QFile::remove(kDebugLogName);
}

void DebugReopenAppend()
{
    if (!TraceOpenFile(false)) OpenFailed(true);
}
