// The log is the game's own file: the trace writer opens it without
// following a link at its name, only as a regular file with no other name,
// created readable and writable by its owner alone; Clear Debug Log empties
// the file the game holds open, never one found again by name.
#include "debuglog/debuglog.h"

#include <QFile>

#include <sys/stat.h>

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

// A write to the log failed: the player hears once that it stopped.
void LogStopped(const QString& reason)
{
    ShowMsg(QStringLiteral("Writing the debug log failed (") + reason +
                QStringLiteral(").  The log stops here and goes on after a line marking the gap once it can be "
                               "written again."),
            kMsgOk, QStringLiteral("Error: DebugWrite"), QStringLiteral("powerup2.mp3"));
}

void WriteClosingBlock()
{
    DebugWriteLines({kTraceStarLine, QStringLiteral("Games played=") + QString::number(gnGameNum),
                     QStringLiteral("Exit Program - ") + NowText(), QString()});
}

} // namespace

void ShowDebugOpenFailed()
{
    ShowMsg(QStringLiteral("Failed to open debug log\nPlease check file I/O accessability"), kMsgOk,
            QStringLiteral("Error: DebugOpen"), QStringLiteral("powerup2.mp3"));
}

void DebugOpen(bool bClear, bool bQuiet)
{
    // A header that cannot be written is the open's failure, told as such.
    InstallTraceStopHook(nullptr);
    if (!TraceOpenFile(bClear) || !DebugHeader()) OpenFailed(bQuiet);
    else InstallTraceStopHook(&LogStopped);
}

void DebugEnd()
{
    WriteClosingBlock();
    TraceCloseFile();
}

void DebugClear()
{
    // The file the game holds is emptied in place (writes go to its end);
    // without one open, a fresh open empties the game's own file.
    if (DebugFileIsOpen()) {
        WriteClosingBlock();
        if (!TraceEmptyFile() || !DebugHeader()) OpenFailed(false);
    } else {
        DebugOpen(true, false);
    }
    if (CurOpts().bDebug) DebugWriteLines({QStringLiteral("| Log cleared"), kTraceBarLine});
}

void DebugSavePrompt()
{
    if (AskYesNo(QStringLiteral("Would you like to save the existing log file?"), QStringLiteral("Close Log File"),
                 QStringLiteral("comp-save debug log.mp3")))
        return;
    // Only the game's own log goes: a link or a folder put at its name
    // since is left alone.
    struct stat st {};
    if (::lstat(QFile::encodeName(kDebugLogName).constData(), &st) == 0 && S_ISREG(st.st_mode))
        QFile::remove(kDebugLogName);
}

void DebugReopenAppend()
{
    InstallTraceStopHook(&LogStopped);
    if (!TraceOpenFile(false)) OpenFailed(true);
}
