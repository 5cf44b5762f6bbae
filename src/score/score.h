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

extern int32_t glScore;
extern std::array<int16_t, 5> glScoreMod;    // by difficulty 1 to 4
extern std::array<int32_t, 9> glBasePoints;  // by event 1 to 8
extern std::array<int32_t, 9> glPoints;      // by event 1 to 8, at the current difficulty
extern std::array<int32_t, 5> glExtraLife;   // by difficulty 1 to 4
extern int32_t glNextLife;
extern QList<ScoreMesg> gScoreMesg;  // entry 0 unused
extern int16_t gnScoreMesgNum;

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
