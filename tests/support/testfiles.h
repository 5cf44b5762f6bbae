// Small helpers shared by the file and webmaster-list tests.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QTest>

#include "score/highscores.h"

inline void WriteFile(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

inline QByteArray ReadFile(const QString& name)
{
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

constexpr int kPersonal = 0;
constexpr int kAllTime = 1;

// Fills a list from the top; the remaining slots are emptied.
inline void SetList(int nType, int16_t nDiff, const QList<HighScoreRec>& entries)
{
    for (int i = 1; i <= 10; ++i)
        gHighScores[nType][nDiff][i] = i <= entries.size() ? entries[i - 1] : HighScoreRec{};
}
