// The game's process-wide state: the map, the mouse, the viruses, the
// infected cells and the counters and flags every turn reads and writes.
#pragma once

#include <QList>
#include <QString>
#include <cstdint>

#include "platform/coord.h"

// Map size, set once at program start.
extern int16_t gnMapWidth;
extern int16_t gnMapHeight;

// Object tables; entry 0 is never used, the live entries are 1 to the count.
extern Coord gctPlayerPos;
extern QList<Coord> gctVirusPos;
extern QList<Coord> gctInfectedPos;
extern QList<Coord> gctDownServerPos;
extern int16_t gnVirusLive;
extern int16_t gnVirusMax;
extern int16_t gnInfectedCount;
extern int16_t gnDownServerCount;

extern bool gbGameOn;
extern bool gbGameInit;
extern bool gbWaitOn;
extern bool gbEndSite;
extern bool gbLinking;
extern int16_t gnSitesHit;
extern int16_t gnReconnects;
extern int16_t gnPlayerDir;
extern int16_t gnLag;
extern int16_t gnColorLag;
extern int16_t gnGameNum;
extern int16_t gnMoveCount;
extern bool gbScoreNoLinkSite;
// The net lag bands, by the numbers the state dump writes: the worst band
// the current site has reached.
enum class LagBand : int16_t { Blue = 1, Yellow = 2, Red = 3, Timeout = 4 };
extern LagBand gbScoreMinLag;

// The screen seam's own state: set while a timed pause runs (keys are
// dropped, guarded commands refused), and the last message box's answer.
extern bool gbSleep;
extern int16_t gnMsgReturn;

// Geometry operations.
inline bool PosEqual(Coord a, Coord b)
{
    return a.nX == b.nX && a.nY == b.nY;
}
inline Coord MakePos(int16_t x, int16_t y)
{
    return Coord{x, y};
}
inline bool IsOnMap(Coord ctPos)
{
    return ctPos.nX >= 0 && ctPos.nX < gnMapWidth && ctPos.nY >= 0 && ctPos.nY < gnMapHeight;
}

// Position as written in trace records: column, comma, row.
QString PosText(Coord ctPos);

// Program-start values of every game variable (for start-up and tests).
void ResetEngineState();
