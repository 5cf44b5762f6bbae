// The webmaster lists: one table of 80 entries (two kinds, four difficulties,
// ten slots), stored scrambled in the high-score file.
#pragma once

#include <QString>
#include <cstdint>

struct HighScoreRec {
    int32_t lScore = 0;
    int16_t nSites = 0;
    QString szWebmaster;

    bool operator==(const HighScoreRec&) const = default;
};

constexpr int kHighScoreTypes = 2;   // 0 personal, 1 all-time
constexpr int kHighScoreSlots = 10;  // slot 1 best

// gHighScores[nType][nDiff][slot]; difficulty 1 to 4 and slot 1 to 10, the
// zero indices unused.
extern HighScoreRec gHighScores[kHighScoreTypes][5][kHighScoreSlots + 1];
extern int16_t gnGlobalSlot;
extern int16_t gnPersonalSlot;

inline const QString kHighScoreFileName = QStringLiteral("Ombrixhscore.dat");
inline const QString kHighScoreTempName = QStringLiteral("Ombrixhscore.tmp");

// The lists file (highscorefile.cpp): read at start-up, written after
// every change.
void LoadHighScores();
void WriteHighScores();

// The lists' rules (webmasterlists.cpp): a game's score offered to the
// lists, the entry made, the top score shown, the lists emptied.
void CheckHighScore();
void AddHighScore();
// The all-time top score of a difficulty.
int32_t TopScore(int16_t nDiff);
// lblHighScore shows the all-time top score of the current difficulty.
void ShowHighScore();
// Every entry 0, 0, empty; both slots 0. A copy of a damaged file that a
// failed load still owes stays owed: the write that follows makes it first.
void ResetHighScores();
