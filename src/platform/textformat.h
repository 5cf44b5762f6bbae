// Number, date and time texts in the system's formats.
#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>

// "#,##0": digits grouped by thousands with the locale's separator.
QString FormatScore(qint64 value);
// A number as a field with a sign position: " 3" or "-3".
QString FormatSignedField(qint64 value);
// The system's short date, a space and its long time.
QString FormatDateTime(const QDateTime& when);
QString NowText();
