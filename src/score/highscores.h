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

// table[nType][nDiff][slot]; difficulty 1 to 4 and slot 1 to 10, the zero
// indices unused.
using HighScoreTable = HighScoreRec[kHighScoreTypes][5][kHighScoreSlots + 1];

// The lists' state once: type, name, value at program start (every entry
// 0, 0, empty; both slots 0) and label in the state dump (empty for the
// table, which the dump leaves out). The variables are gListsState's
// members, each reached by its own name.
#define OMBRIX_LISTS_STATE(X)                                  \
    X(HighScoreTable, gHighScores, {}, "")                     \
    X(int16_t, gnGlobalSlot, 0, "Global High Score Slot=")     \
    X(int16_t, gnPersonalSlot, 0, "Personal High Score Slot=")

struct ListsState {
#define OMBRIX_MEMBER(type, name, start, label) type name = start;
    OMBRIX_LISTS_STATE(OMBRIX_MEMBER)
#undef OMBRIX_MEMBER
};
extern ListsState gListsState;

#define OMBRIX_ALIAS(type, name, start, label) inline type& name = gListsState.name;
OMBRIX_LISTS_STATE(OMBRIX_ALIAS)
#undef OMBRIX_ALIAS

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
// The lists' program-start state.
void ResetHighScores();
