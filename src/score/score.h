// Score state, the points table, the score events with their bonuses, the
// extra-reconnect rule and the queue of pending score messages.
#pragma once

#include <QList>
#include <QString>
#include <array>
#include <cstdint>

#include "screen/messages.h"
#include "screen/seam.h"

// A pending score message: what ShowMsg is to show.
struct ScoreMesg {
    Message szMesg;
    MsgButtons msButtons = MsgButtons::Ok;
    MsgId szTitle = MsgId::Count;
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

// The score events (AddPoints), by the numbers the debug log traces and the
// points tables are indexed by. Events 3, 4 and 7 have points in the tables
// but no meaning and no caller.
enum class ScoreEvent : int16_t {
    VirusDied = 1,
    SiteHit = 2,
    Unassigned3 = 3,
    Unassigned4 = 4,
    NoLinkBonus = 5,
    FewMovesBonus = 6,
    Unassigned7 = 7,
    LowLagBonus = 8,
};

// The highest number of spare reconnects.
constexpr int16_t kMaxReconnects = 5;

void InitScore();
void SetPoints();
// An event outside 1 to 8 (a number cast to ScoreEvent) is reported and
// changes nothing.
void AddPoints(ScoreEvent nEvent);
void AddScoreMesg(const Message& szMesg, const QString& szSound, MsgButtons msButtons, MsgId szTitle);
void WriteScoreMesg();

// The extra-life interval of the current difficulty.
int32_t ExtraLifeOfDiff();
// glScore shown in lblScore ("#,##0").
void ShowScore();

// Program-start state of the score module (for tests).
void ResetScoreModule();
