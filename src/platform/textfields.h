// Comma-separated fields of the program's single-byte text files (the
// options file and the plain webmaster-list text), and the number rules
// their readers share.
//
// A field is either quoted or bare. A quoted field is the text between its
// double quotes; a comma or a line end inside it belongs to the text, and a
// doubled double quote ("") stands for one double quote. That is how our
// writers store a text holding a double quote, so every text written reads
// back as written; a file without quotes inside its texts reads exactly as
// before. Anything between a closing quote and the next delimiter is
// ignored. A bare field runs to the next comma or line end and is taken with
// surrounding blanks removed. Line ends are CR LF, a lone CR or a lone LF.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

struct TextField {
    enum class Delim : uint8_t { Comma, LineEnd, End };

    QString text;
    bool bQuoted = false;
    Delim delim = Delim::End;  // what ended the field
};

class FieldReader {
public:
    explicit FieldReader(const QByteArray& bytes) : m_bytes(bytes) {}

    // Reads the next field. After a comma there always is one (possibly
    // empty); after a line end, blank lines are skipped and false is
    // returned at the end of the input.
    bool Next(TextField& field);

    // Nothing but blanks and line ends is left.
    bool AtEnd();

private:
    void SkipBlanks();
    void SkipBlankLines();
    TextField::Delim ReadDelim();

    QByteArray m_bytes;
    qsizetype m_pos = 0;
    bool m_bAfterComma = false;
};

// The text as a quoted field: between double quotes, with every double
// quote inside doubled.
QByteArray QuoteField(const QString& text);

// The decimal number at the start of the text, after leading blanks: an
// optional sign, digits with an optional fraction and an optional exponent.
// 0 when the text does not begin with one.
double LeadingNumber(const QString& text);

// The whole text (blanks around it aside) reads as a decimal number.
std::optional<double> WholeNumber(const QString& text);

// A number rounded to the nearest whole number, a half to the even
// neighbour, as a 16-bit or 32-bit integer; nothing when it does not fit.
std::optional<int16_t> RoundToInt16(double value);
std::optional<int32_t> RoundToInt32(double value);

// Error numbers and descriptions that the file procedures show.
struct FileError {
    int16_t nNumber = 0;
    QString szDescription;

    static FileError Overflow() { return {6, QStringLiteral("Overflow")}; }
    static FileError SubscriptOutOfRange() { return {9, QStringLiteral("Subscript out of range")}; }
    static FileError TypeMismatch() { return {13, QStringLiteral("Type mismatch")}; }
    static FileError FileNotFound() { return {53, QStringLiteral("File not found")}; }
    static FileError DeviceIO() { return {57, QStringLiteral("Device I/O error")}; }
    static FileError DiskFull() { return {61, QStringLiteral("Disk full")}; }
    static FileError InputPastEnd() { return {62, QStringLiteral("Input past end of file")}; }
    static FileError PathFileAccess() { return {75, QStringLiteral("Path/File access error")}; }
};
