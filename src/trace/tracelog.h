// The trace writer: the record that nearly every procedure writes while the
// current profile's bDebug is on, separators, the log header and the log
// file's handle. It knows no game; the log file's life (opening and its
// failure box, clearing, the end) is in debuglog/debuglog.h.
#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>

// A value in a trace record: an integer, a text, a flag, a date-time or
// nothing.
class DebugValue {
public:
    DebugValue() = default;
    DebugValue(short v) : m_kind(Kind::Int), m_int(v) {}
    DebugValue(int v) : m_kind(Kind::Int), m_int(v) {}
    DebugValue(long v) : m_kind(Kind::Int), m_int(v) {}
    DebugValue(long long v) : m_kind(Kind::Int), m_int(v) {}
    DebugValue(bool v) : m_kind(Kind::Flag), m_int(v ? 1 : 0) {}
    DebugValue(const QString& v) : m_kind(Kind::Text), m_text(v) {}
    DebugValue(const char* v) : m_kind(Kind::Text), m_text(QString::fromLatin1(v)) {}
    DebugValue(const QDateTime& v) : m_kind(Kind::DateTime), m_when(v) {}

    // Integers in plain decimal, flags "True"/"False", texts unchanged,
    // nothing as an empty text, a date-time in the system's formats.
    QString ToText() const;
    // Appends the text in the log's single-byte code page.
    void AppendTo(QByteArray& out) const;
    bool IsEmpty() const { return m_kind == Kind::Empty; }

private:
    enum class Kind : uint8_t { Empty, Int, Flag, Text, DateTime };
    Kind m_kind = Kind::Empty;
    long long m_int = 0;
    QString m_text;
    QDateTime m_when;
};

// One trace record. The name and value slots are indexed 1 to 3; a slot is
// used when its name is not empty.
struct DebugRec {
    QString szProc;
    bool bBegin = false;
    QString szInName[4];
    DebugValue vInValue[4];
    QString szRetName;
    DebugValue vRetValue;
    QString szVarName[4];
    DebugValue vVarValue[4];
    QString szComment;

    DebugRec() = default;
    explicit DebugRec(const QString& proc, bool begin = false) : szProc(proc), bBegin(begin) {}

    DebugRec& In(int i, const QString& name, const DebugValue& value)
    {
        szInName[i] = name;
        vInValue[i] = value;
        return *this;
    }
    DebugRec& Var(int i, const QString& name, const DebugValue& value)
    {
        szVarName[i] = name;
        vVarValue[i] = value;
        return *this;
    }
    DebugRec& Ret(const QString& name, const DebugValue& value)
    {
        szRetName = name;
        vRetValue = value;
        return *this;
    }
    DebugRec& Comment(const QString& text)
    {
        szComment = text;
        return *this;
    }
};

// The record as its one line of text ("{{ proc }} ...").
QString DebugRecordLine(const DebugRec& rec);
// The same, appended in the log's single-byte code page, without line end.
void AppendRecordLine(QByteArray& out, const DebugRec& rec);
// Appends text in the log's code page: characters outside Latin-1 become "?".
void AppendLatin1(QByteArray& out, QStringView text);

// The trace call. Callers call it only while logging is on.
void DebugWrite(const DebugRec& rec, bool bSeparator = false, bool bDumpAll = false);

// Separator styles: 1 star line, 2 bar line, 3 marker block.
void DebugSeparator(int16_t nStyle);
// Writes the log header; false when the write failed.
bool DebugHeader();

// Writes lines to the open log, each ended by CR LF, in one write.
void DebugWriteLines(const QStringList& lines);
bool DebugFileIsOpen();

// The star line that opens a dump and ends the log, and the bar line of the
// header.
inline const QString kTraceStarLine(64, QLatin1Char('*'));
inline const QString kTraceBarLine(64, QLatin1Char('|'));

// The log file's name, relative to the current directory.
inline const QString kDebugLogName = QStringLiteral("OmbrixDebug.log");

// The log file's handle: opened for appending or emptied, every write
// straight to the file, so a crash leaves the trace up to its last record.
// Only the game's own file is opened: never through a link at its name,
// only a regular file with no other name, created readable and writable by
// its owner alone.
bool TraceOpenFile(bool bTruncate);
// Empties the file that is open (never one found again by name).
bool TraceEmptyFile();
void TraceCloseFile();

// The full state dump that a record asks for (DebugWrite's bDumpAll) is
// written by the hook installed at start-up; without one, nothing is dumped.
using TraceDumpHook = void (*)();
void InstallTraceDumpHook(TraceDumpHook hook);

// A write to the log that fails (a full disk) opens a gap: the hook hears
// of it once, with the system's reason, and the writes that follow are
// tried again; the first that succeeds is preceded by the line
// "| Log gap: N writes failed and are missing here".
using TraceStopHook = void (*)(const QString& reason);
void InstallTraceStopHook(TraceStopHook hook);
// Makes every write to the log fail with err until it is set back to 0
// (tests).
void SetTraceWriteFaultForTests(int err);
// Closes the file without writing (tests).
void DebugResetForTests();
