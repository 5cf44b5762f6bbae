#include "platform/textformat.h"

#include <algorithm>

#include <QLocale>

QString FormatScore(qint64 value)
{
    // "#,##0" groups by threes with the locale's separator, whatever the
    // locale's own grouping; the separator is looked up once.
    static const QString sep = [] {
        const QString s = QLocale::system().groupSeparator();
        // The limit of 4 keeps the result within text[64]: a sign, 19 digits and 6 separators make
        // at most 44.
        return (s.isEmpty() || s.size() > 4) ? QStringLiteral(",") : s;
    }();
    char digits[24];
    int n = 0;
    // Unsigned subtraction also works for the lowest qint64, whose negation would overflow.
    unsigned long long v = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                     : static_cast<unsigned long long>(value);
    do {
        digits[n++] = char('0' + v % 10);
        v /= 10;
    } while (v != 0);
    char16_t text[64];
    int len = 0;
    if (value < 0) text[len++] = u'-';
    for (int i = n - 1; i >= 0; --i) {
        text[len++] = char16_t(digits[i]);
        // For 1234567 this holds at i = 6 and 3, giving 1,234,567 with a comma.
        if (i > 0 && i % 3 == 0)
            for (QChar c : sep) text[len++] = c.unicode();
    }
    return QString(reinterpret_cast<const QChar*>(text), len);
}

QString FormatSignedField(qint64 value)
{
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

QString FormatDateTime(const QDateTime& when, const QLocale& locale)
{
    const auto text = [&when](const QLocale& loc) {
        return loc.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
               loc.toString(when.time(), QLocale::LongFormat);
    };
    // Qt does not know the day period "B" that some locales' time formats
    // begin with (Traditional Chinese: "Bh:mm:ss"), and writes the letter
    // itself ("B6:15:58"); such a format is not used.
    const QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    bool bQuoted = false;
    bool bUnknownField = false;
    for (QChar c : timeFormat) {
        if (c == QLatin1Char('\'')) bQuoted = !bQuoted;
        else if (!bQuoted && c == QLatin1Char('B')) bUnknownField = true;
    }
    if (bUnknownField) return text(QLocale::c());
    const QString local = text(locale);
    const bool bLatin1 = std::all_of(local.cbegin(), local.cend(), [](QChar c) { return c.unicode() <= 0xFF; });
    return bLatin1 ? local : text(QLocale::c());
}

QString FormatDateTime(const QDateTime& when)
{
    return FormatDateTime(when, QLocale::system());
}

QString NowText()
{
    return FormatDateTime(QDateTime::currentDateTime());
}
