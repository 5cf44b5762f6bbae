// The trace writer. Every write goes straight to the file (an unbuffered
// handle), so a crash leaves the trace up to its last record.
#include "trace/tracelog.h"

#include <charconv>
#include <unistd.h>

#include <QFile>

#include "platform/diskfile.h"
#include "platform/textformat.h"
#include "platform/version.h"

namespace {

// The open log, -1 when none.
int gLogFd = -1;
TraceDumpHook gDumpHook = nullptr;
TraceStopHook gStopHook = nullptr;
const QByteArray gLogName = QFile::encodeName(kDebugLogName);

// Writes that failed since the last one that reached the log (a full disk):
// the next write that can be made is preceded by a line marking the gap.
// bPartial: a failed write left part of a line, which the mark ends first.
struct Gap {
    bool bOpen = false;
    bool bPartial = false;
    qint64 nLost = 0;
} gGap;

const QString& kStarLine = kTraceStarLine;
const QString& kBarLine = kTraceBarLine;

int gWriteFault = 0;

// Makes a single attempt and leaves the counting and the stop hook to WriteRaw. bPartial stays set
// once set: if one attempt leaves half a line and the next writes nothing, that half line must
// still be ended.
bool WriteChunk(const QByteArray& bytes, FileFailure& failure)
{
    bool bPartial = false;
    if (gWriteFault != 0) {
        failure.nErrno = gWriteFault;
        return false;
    }
    if (WriteToOpenFile(gLogFd, gLogName, bytes, bPartial, failure)) return true;
    gGap.bPartial = gGap.bPartial || bPartial;
    return false;
}

// With two failing calls, the first sets nLost to 1 and calls the stop hook; the second fails at
// the mark, makes nLost 2 and never tries its own bytes. A third that succeeds writes the mark
// with 2, then its bytes.
bool WriteRaw(const QByteArray& bytes)
{
    if (gLogFd < 0) return false;
    FileFailure failure;
    if (gGap.bOpen) {
        QByteArray mark = gGap.bPartial ? QByteArray("\r\n") : QByteArray();
        mark += "| Log gap: " + QByteArray::number(gGap.nLost) + " writes failed and are missing here\r\n";
        if (!WriteChunk(mark, failure)) {
            ++gGap.nLost;
            return false;
        }
        // Cleared before the bytes are tried: if they fail although the mark got through, that is
        // a new gap, counted from 1 and told to the hook again.
        gGap = Gap{};
    }
    if (WriteChunk(bytes, failure)) return true;
    ++gGap.nLost;
    if (!gGap.bOpen) {
        // Said once for the gap; what the hook writes to the log meanwhile
        // is lost with the rest.
        gGap.bOpen = true;
        // bOpen is already set, so a log write made inside the hook goes to the mark branch first.
        // bytes is not read after this call, so the hook may refill DebugWrite's static buffer.
        if (gStopHook) gStopHook(failure.Reason());
    }
    return false;
}

void AppendLine(QByteArray& out, const QString& line)
{
    AppendLatin1(out, line);
    out += "\r\n";
}

void AppendNumber(QByteArray& out, long long v)
{
    // The longest value, -9223372036854775808, takes 20 characters, so to_chars has room for every
    // long long. It adds no terminator, hence the length taken from r.ptr.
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

} // namespace

QString DebugValue::ToText() const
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
    // One byte per UTF-16 unit, which makes the resize above exact: U+00E9 becomes the byte E9,
    // U+20AC one "?", and a character stored as a surrogate pair two.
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

// For procedure Move with input slot 1 nDir = 8 and return bOk = true the line is "{{ Move }}
// (input) nDir=8 (return) bOk=True".
void AppendRecordLine(QByteArray& out, const DebugRec& rec)
{
    out += "{{ ";
    AppendLatin1(out, rec.szProc);
    out += " }}";
    if (rec.bBegin) out += " [BEGIN]";
    auto addSlots = [&out](const char* heading, const QString* names, const DebugValue* values) {
        // With no name in slots 1 to 3 the heading is left out too. Index 0 is never read, and a
        // named slot holding an empty value still prints "name=".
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

// Goes through the log's bytes and back, so a character the log turns into "?" reads "?" here as
// well.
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
    // Called after the record is written, so that the dump follows it in the log; a failed write
    // does not hold it back.
    if (bDumpAll && gDumpHook) gDumpHook();
}

void DebugSeparator(int16_t nStyle)
{
    DebugWriteLines(SeparatorLines(nStyle));
}

bool DebugHeader()
{
    return WriteRaw(HeaderBytes());
}

// When appending, a gap left from before stays pending and is marked ahead of the next write that
// succeeds.
bool TraceOpenFile(bool bTruncate)
{
    TraceCloseFile();
    FileFailure failure;
    gLogFd = OpenOwnLog(kDebugLogName, bTruncate, 0600, failure);
    // An emptied log has no gap to mark.
    if (gLogFd >= 0 && bTruncate) gGap = Gap{};
    return gLogFd >= 0;
}

bool TraceEmptyFile()
{
    FileFailure failure;
    // After a failed truncation the gap is kept, as it still has to be marked.
    if (gLogFd < 0 || !TruncateOpenFile(gLogFd, kDebugLogName, failure)) return false;
    gGap = Gap{};
    return true;
}

void TraceCloseFile()
{
    if (gLogFd >= 0) ::close(gLogFd);
    // With -1 a second close does nothing, and WriteRaw stops at its first test instead of using a
    // descriptor number the system may have given to another file.
    gLogFd = -1;
}

void InstallTraceDumpHook(TraceDumpHook hook)
{
    gDumpHook = hook;
}

void SetTraceWriteFaultForTests(int err)
{
    gWriteFault = err;
}

void InstallTraceStopHook(TraceStopHook hook)
{
    gStopHook = hook;
}

void DebugResetForTests()
{
    TraceCloseFile();
    gGap = Gap{};
    gStopHook = nullptr;
    gWriteFault = 0;
}
