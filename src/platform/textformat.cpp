#include "platform/textformat.h"

#include <QLocale>

QString FormatScore(qint64 value)
{
    QLocale loc = QLocale::system();
    // The C locale omits grouping by default; the score always groups.
    loc.setNumberOptions(loc.numberOptions() & ~QLocale::OmitGroupSeparator);
    return loc.toString(value);
}

QString FormatSignedField(qint64 value)
{
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

QString FormatDateTime(const QDateTime& when)
{
    const QLocale loc = QLocale::system();
    return loc.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           loc.toString(when.time(), QLocale::LongFormat);
}

QString NowText()
{
    return FormatDateTime(QDateTime::currentDateTime());
}
