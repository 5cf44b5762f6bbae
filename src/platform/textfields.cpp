#include "platform/textfields.h"

#include <cmath>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// ASCII digits only: QChar::isDigit would also take digits of other scripts, which toLatin1 cannot
// carry over to the conversion.
bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Length of the decimal number that starts at `from`, or 0.
qsizetype NumberLength(const QString& s, qsizetype from)
{
    qsizetype i = from;
    const qsizetype n = s.size();
    if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) ++i;
    qsizetype digits = 0;
    while (i < n && IsDigit(s[i])) ++i, ++digits;
    if (i < n && s[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && IsDigit(s[i])) ++i, ++digits;
    }
    // A sign or a point alone is no number, while "5." and ".5" both are.
    if (digits == 0) return 0;
    // An exponent counts only when digits follow it.
    if (i < n && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < n && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-'))) ++j;
        qsizetype expDigits = 0;
        while (j < n && IsDigit(s[j])) ++j, ++expDigits;
        // In "2e+" no digit follows, so i stays just after the 2 and the length is 1.
        if (expDigits > 0) i = j;
    }
    return i - from;
}

double ToDouble(const QString& s, qsizetype from, qsizetype len)
{
    // QByteArray::toDouble is independent of the locale.
    bool ok = false;
    const double v = s.mid(from, len).toLatin1().toDouble(&ok);
    if (ok) return v;
    // Out of the range of a double: the sign decides.
    return s[from] == QLatin1Char('-') ? -HUGE_VAL : HUGE_VAL;
}

} // namespace

void FieldReader::SkipBlanks()
{
    while (m_pos < m_bytes.size() && IsBlank(m_bytes[m_pos])) ++m_pos;
}

void FieldReader::SkipBlankLines()
{
    while (m_pos < m_bytes.size() && (IsBlank(m_bytes[m_pos]) || IsLineEnd(m_bytes[m_pos]))) ++m_pos;
}

bool FieldReader::AtEnd()
{
    // For "a," the empty field after the comma is still to be read.
    if (m_bAfterComma) return false;
    SkipBlankLines();
    return m_pos >= m_bytes.size();
}

TextField::Delim FieldReader::ReadDelim()
{
    if (m_pos >= m_bytes.size()) return TextField::Delim::End;
    const char c = m_bytes[m_pos++];
    if (c == ',') return TextField::Delim::Comma;
    if (c == '\r' && m_pos < m_bytes.size() && m_bytes[m_pos] == '\n') ++m_pos;
    return TextField::Delim::LineEnd;
}

bool FieldReader::Next(TextField& field)
{
    if (!m_bAfterComma) {
        SkipBlankLines();
        if (m_pos >= m_bytes.size()) return false;
    }
    // Blanks go first so that a quote after them still opens a quoted field.
    SkipBlanks();
    field = TextField{};
    const qsizetype n = m_bytes.size();
    if (m_pos < n && m_bytes[m_pos] == '"') {
        field.bQuoted = true;
        ++m_pos;
        QByteArray text;
        // Without a closing quote the text runs to the end of the input, line ends included.
        while (m_pos < n) {
            const char c = m_bytes[m_pos++];
            if (c != '"') {
                text += c;
            } else if (m_pos < n && m_bytes[m_pos] == '"') {
                text += '"';
                ++m_pos;
            } else {
                break;
            }
        }
        field.text = QString::fromLatin1(text);
        // Whatever stands between the closing quote and the delimiter.
        while (m_pos < n && m_bytes[m_pos] != ',' && !IsLineEnd(m_bytes[m_pos])) ++m_pos;
    } else {
        const qsizetype start = m_pos;
        while (m_pos < n && m_bytes[m_pos] != ',' && !IsLineEnd(m_bytes[m_pos])) ++m_pos;
        field.text = QString::fromLatin1(m_bytes.constData() + start, m_pos - start).trimmed();
    }
    field.delim = ReadDelim();
    m_bAfterComma = field.delim == TextField::Delim::Comma;
    return true;
}

QByteArray QuoteField(const QString& text)
{
    QByteArray out = text.toLatin1();
    // Doubling comes before the outer quotes are added, or those would be doubled too.
    out.replace('"', "\"\"");
    out.prepend('"');
    out.append('"');
    return out;
}

double LeadingNumber(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace()) ++i;
    const qsizetype len = NumberLength(text, i);
    return len > 0 ? ToDouble(text, i, len) : 0.0;
}

std::optional<double> WholeNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    const qsizetype len = NumberLength(t, 0);
    // For "12abc" the length is 2 of 5, so the text is refused.
    if (len != t.size()) return std::nullopt;
    return ToDouble(t, 0, len);
}

std::optional<int16_t> RoundToInt16(double value)
{
    // nearbyint rounds to even in the default rounding mode.
    const double r = std::nearbyint(value);
    // Written as a negation so that NaN, which fails both comparisons, is refused too. It must
    // precede the cast, which is undefined for a value out of range: 32767.5 rounds to 32768 and
    // stops here.
    if (!(r >= -32768.0 && r <= 32767.0)) return std::nullopt;
    return static_cast<int16_t>(r);
}

std::optional<int32_t> RoundToInt32(double value)
{
    const double r = std::nearbyint(value);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) return std::nullopt;
    return static_cast<int32_t>(r);
}
