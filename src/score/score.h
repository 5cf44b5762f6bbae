// Score state, the points table, the score events with their bonuses, the
// extra-reconnect rule and the queue of pending score messages.
#pragma once

#include <QList>
#include <QString>
#include <array>
#include <cstdint>

struct ScoreMesg {
    QString szMesg;
    int32_t msButtons = 0;
    QString szTitle;
    QString szSound;
};

// The tables by difficulty 1 to 4 and by event 1 to 8, entry 0 unused.
using DiffTable16 = std::array<int16_t, 5>;
using DiffTable32 = std::array<int32_t, 5>;
using EventTable = std::array<int32_t, 9>;

// The tables' values at program start and after InitScore.
inline constexpr DiffTable16 kScoreModStart{0, 1, 5, 25, 150};
inline constexpr EventTable kBasePointsStart{0, 3, 20, 1, 2, 25, 45, 5, 1};
inline constexpr DiffTable32 kExtraLifeStart{0, 2000, 10000, 25000, 60000};

// The score state once: type, name, value at program start and label in
// the state dump (empty for the messages, which it lists one by one).
// glPoints are the events' points at the current difficulty; gScoreMesg's
// entry 0 is unused. The variables are gScoreState's members, each reached
// by its own name.
#define OMBRIX_SCORE_STATE(X)                                                   \
    X(int32_t, glScore, 0, "Score=")                                            \
    X(DiffTable16, glScoreMod, kScoreModStart, "Score Modifier(per difficulty)=") \
    X(EventTable, glBasePoints, kBasePointsStart, "Base Points (events 1-8)=")  \
    X(EventTable, glPoints, {}, "Points(events 1-8)=")                          \
    X(DiffTable32, glExtraLife, kExtraLifeStart, "Extra Life Bonus(per difficulty)=") \
    X(int32_t, glNextLife, 0, "Next Extra Life=")                               \
    X(QList<ScoreMesg>, gScoreMesg, {ScoreMesg{}}, "")                          \
    X(int16_t, gnScoreMesgNum, 0, "Pending Score Messages=")

struct ScoreState {
#define OMBRIX_MEMBER(type, name, start, label) type name = start;
    OMBRIX_SCORE_STATE(OMBRIX_MEMBER)
#undef OMBRIX_MEMBER
};
extern ScoreState gScoreState;

#define OMBRIX_ALIAS(type, name, start, label) inline type& name = gScoreState.name;
OMBRIX_SCORE_STATE(OMBRIX_ALIAS)
#undef OMBRIX_ALIAS

// The score events that are raised (AddPoints). Events 3, 4 and 7 have
// points in the tables but no meaning and no caller.
constexpr int16_t kEventVirusDied = 1;
constexpr int16_t kEventSiteHit = 2;
constexpr int16_t kEventNoLinkBonus = 5;
constexpr int16_t kEventFewMovesBonus = 6;
constexpr int16_t kEventLowLagBonus = 8;

// The highest number of spare reconnects.
constexpr int16_t kMaxReconnects = 5;

void InitScore();
void SetPoints();
void AddPoints(int16_t nEvent);
void AddScoreMesg(const QString& szMesg, const QString& szSound, int32_t msButtons,
                  const QString& szTitle);
void WriteScoreMesg();

// The extra-life interval of the current difficulty.
int32_t ExtraLifeOfDiff();
// glScore shown in lblScore ("#,##0").
void ShowScore();

// Program-start state of the score module (for tests).
void ResetScoreModule();
