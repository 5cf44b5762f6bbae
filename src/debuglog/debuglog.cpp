// The trace call and the log file. Every write goes straight to the file
// (an unbuffered handle), so a crash leaves the trace up to its last record.
// The log is the game's own file: it is opened without following a link at
// its name, only as a regular file with no other name, and created readable
// and writable by its owner alone; Clear Debug Log empties the file the
// game holds open, never one found again by name.
#include "debuglog/debuglog.h"

#include <QFile>

#include <cerrno>
#include <charconv>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/gamestate.h"
#include "options/profiles.h"
#include "platform/diskfile.h"
#include "platform/textformat.h"
#include "ui/screen/seam.h"
#include "ui/screen/view.h"

namespace {

// The open log, -1 when none.
int gLogFd = -1;

void CloseLog()
{
    if (gLogFd >= 0) ::close(gLogFd);
    gLogFd = -1;
}

bool OpenLog(bool bClear)
{
    CloseLog();
    FileFailure failure;
    gLogFd = OpenOwnLog(kDebugLogName, bClear, 0600, failure);
    return gLogFd >= 0;
}

const QString kStarLine(64, QLatin1Char('*'));
const QString kBarLine(64, QLatin1Char('|'));

bool WriteRaw(const QByteArray& bytes)
{
    if (gLogFd < 0) return false;
    const char* data = bytes.constData();
    qsizetype size = bytes.size();
    while (size > 0) {
        const ssize_t n = ::write(gLogFd, data, size_t(size));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= n;
    }
    return true;
}

void AppendLine(QByteArray& out, const QString& line)
{
    AppendLatin1(out, line);
    out += "\r\n";
}

void AppendNumber(QByteArray& out, long long v)
{
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr - buf);
}

QStringList SeparatorLines(int16_t nStyle)
{
    switch (nStyle) {
    case 2: return {kBarLine};
    case 3:
        return {QString(), QStringLiteral("#-").repeated(45), QStringLiteral("-#").repeated(45)};
    default: return {kStarLine};
    }
}

QByteArray HeaderBytes()
{
    QByteArray out;
    for (const QString& l : {kBarLine, QStringLiteral("| OMBRIX"),
                             QStringLiteral("| version: ") + kProgramVersion,
                             QStringLiteral("| ") + NowText(), kBarLine})
        AppendLine(out, l);
    return out;
}

void OpenFailed(bool bQuiet)
{
    CloseLog();
    CurOpts().bDebug = false;
    if (!bQuiet) {
        ShowMsg(QStringLiteral("Failed to open debug log\nPlease check file I/O accessability"), kMsgOk,
                QStringLiteral("Error: DebugOpen"), QStringLiteral("powerup2.mp3"));
    }
    View().HideDebugMenu();
}

} // namespace

QString DebugValue::Text() const
{
    switch (m_kind) {
    case Kind::Empty: return QString();
    case Kind::Int: return QString::number(m_int);
    case Kind::Flag: return m_int ? QStringLiteral("True") : QStringLiteral("False");
    case Kind::Text: return m_text;
    case Kind::DateTime: return FormatDateTime(m_when);
    }
    return QString();
}

void AppendLatin1(QByteArray& out, QStringView text)
{
    const qsizetype at = out.size();
    out.resize(at + text.size());
    char* dst = out.data() + at;
    for (QChar c : text) *dst++ = c.unicode() < 256 ? char(c.unicode()) : '?';
}

void DebugValue::AppendTo(QByteArray& out) const
{
    switch (m_kind) {
    case Kind::Empty: break;
    case Kind::Int: AppendNumber(out, m_int); break;
    case Kind::Flag: out += m_int ? "True" : "False"; break;
    case Kind::Text: AppendLatin1(out, m_text); break;
    case Kind::DateTime: AppendLatin1(out, FormatDateTime(m_when)); break;
    }
}

void AppendRecordLine(QByteArray& out, const DebugRec& rec)
{
    out += "{{ ";
    AppendLatin1(out, rec.szProc);
    out += " }}";
    if (rec.bBegin) out += " [BEGIN]";
    auto addSlots = [&out](const char* heading, const QString* names, const DebugValue* values) {
        if (names[1].isEmpty() && names[2].isEmpty() && names[3].isEmpty()) return;
        out += heading;
        for (int i = 1; i <= 3; ++i) {
            if (names[i].isEmpty()) continue;
            out += ' ';
            AppendLatin1(out, names[i]);
            out += '=';
            values[i].AppendTo(out);
        }
    };
    addSlots(" (input)", rec.szInName, rec.vInValue);
    if (!rec.szRetName.isEmpty()) {
        out += " (return) ";
        AppendLatin1(out, rec.szRetName);
        out += '=';
        rec.vRetValue.AppendTo(out);
    }
    addSlots(" (variables)", rec.szVarName, rec.vVarValue);
}

QString DebugRecordLine(const DebugRec& rec)
{
    QByteArray line;
    AppendRecordLine(line, rec);
    return QString::fromLatin1(line);
}

void DebugWriteLines(const QStringList& lines)
{
    QByteArray out;
    for (const QString& l : lines) AppendLine(out, l);
    WriteRaw(out);
}

bool DebugFileIsOpen()
{
    return gLogFd >= 0;
}

void DebugWrite(const DebugRec& rec, bool bSeparator, bool bDumpAll)
{
    // One buffer, reused, and one write per record.
    static QByteArray out;
    out.clear();
    if (bSeparator) {
        for (const QString& l : SeparatorLines(bDumpAll ? 3 : 1)) AppendLine(out, l);
    }
    AppendRecordLine(out, rec);
    out += "\r\n";
    if (!rec.szComment.isEmpty()) {
        out += "     --> ";
        AppendLatin1(out, rec.szComment);
        out += "\r\n";
    }
    WriteRaw(out);
    if (bDumpAll) DebugWriteAll();
}

void DebugSeparator(int16_t nStyle)
{
    DebugWriteLines(SeparatorLines(nStyle));
}

void DebugHeader()
{
    WriteRaw(HeaderBytes());
}

void DebugOpen(bool bClear, bool bQuiet)
{
    if (!OpenLog(bClear)) {
        OpenFailed(bQuiet);
        return;
    }
    if (!WriteRaw(HeaderBytes())) OpenFailed(bQuiet);
}

namespace {

void WriteClosingBlock()
{
    DebugWriteLines({kStarLine, QStringLiteral("Games played=") + QString::number(gnGameNum),
                     QStringLiteral("Exit Program - ") + NowText(), QString()});
}

} // namespace

void DebugEnd()
{
    WriteClosingBlock();
    CloseLog();
}

void DebugClear()
{
    // The file the game holds is emptied in place (writes go to its end);
    // without one open, a fresh open empties the game's own file.
    if (gLogFd >= 0) {
        WriteClosingBlock();
        FileFailure failure;
        if (!TruncateOpenFile(gLogFd, kDebugLogName, failure) || !WriteRaw(HeaderBytes())) OpenFailed(false);
    } else {
        DebugOpen(true, false);
    }
    if (CurOpts().bDebug) DebugWriteLines({QStringLiteral("| Log cleared"), kBarLine});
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
    if (!OpenLog(false)) OpenFailed(true);
}

void DebugResetForTests()
{
    CloseLog();
}
