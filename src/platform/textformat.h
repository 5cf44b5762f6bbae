// Number, date and time texts in the system's formats.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <cstdint>

// "#,##0": digits grouped by thousands with the locale's separator.
QString FormatScore(qint64 value);
// A number as a field with a sign position: " 3" or "-3".
QString FormatSignedField(qint64 value);
// The system's short date, a space and its long time. The debug log keeps
// them in a single-byte code page, so a locale that writes them with other
// characters (Arabic-Indic digits, month names in another script) gives way
// to the C locale's, which the log can hold.
QString FormatDateTime(const QDateTime& when);
QString FormatDateTime(const QDateTime& when, const QLocale& locale);
QString NowText();
