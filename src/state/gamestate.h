// The game's process-wide state: the map, the mouse, the viruses, the
// infected cells and the counters and flags every turn reads and writes.
#pragma once

#include <QList>
#include <QString>
#include <cstdint>

#include "platform/coord.h"

// Every game variable once: its type, its name, its value at program start
// and its label in the state dump (empty when the dump writes it inside
// another line or a list of its own). The variables are the members of
// gGame, each reached by its own name; ResetEngineState assigns a fresh
// GameState.
//
// The map size is set once at program start. The object tables' entry 0 is
// never used, the live entries are 1 to the count. gbSleep and gnMsgReturn
// are the screen seam's own: set while a timed pause runs (keys are
// dropped, guarded commands refused), and the last message box's answer.
#define OMBRIX_GAME_STATE(X)                                      \
    X(int16_t, gnMapWidth, 24, "")                                \
    X(int16_t, gnMapHeight, 14, "")                               \
    X(Coord, gctPlayerPos, kOffMap, "Player Position=")           \
    X(QList<Coord>, gctVirusPos, {kOffMap}, "")                   \
    X(QList<Coord>, gctInfectedPos, {kOffMap}, "")                \
    X(QList<Coord>, gctDownServerPos, {kOffMap}, "")              \
    X(int16_t, gnVirusLive, 0, "Virus Live=")                     \
    X(int16_t, gnVirusMax, 0, "Virus Max=")                       \
    X(int16_t, gnInfectedCount, 0, "Infected Count=")             \
    X(int16_t, gnDownServerCount, 0, "Down Server Count=")        \
    X(bool, gbGameOn, true, "Game On=")                           \
    X(bool, gbGameInit, true, "Game Init=")                       \
    X(bool, gbWaitOn, false, "Wait On=")                          \
    X(bool, gbEndSite, false, "End Site=")                        \
    X(bool, gbLinking, false, "Linking=")                         \
    X(int16_t, gnSitesHit, 0, "Sites Hit=")                       \
    X(int16_t, gnReconnects, 2, "Lives=")                         \
    X(int16_t, gnPlayerDir, 5, "Player Direction=")               \
    X(int16_t, gnLag, 0, "Lag Duration=")                         \
    X(int16_t, gnColorLag, 0, "Lag Severity=")                    \
    X(int16_t, gnGameNum, 0, "Game Number=")                      \
    X(int16_t, gnMoveCount, 0, "Move Count=")                     \
    X(bool, gbScoreNoLinkSite, true, "Linked On Current Site=")   \
    X(int16_t, gbScoreMinLag, 1, "Minimum Lag On Current Site=")  \
    X(bool, gbSleep, false, "Sleep=")                             \
    X(int16_t, gnMsgReturn, 0, "Message Return=")

struct GameState {
#define OMBRIX_MEMBER(type, name, start, label) type name = start;
    OMBRIX_GAME_STATE(OMBRIX_MEMBER)
#undef OMBRIX_MEMBER
};
extern GameState gGame;

#define OMBRIX_ALIAS(type, name, start, label) inline type& name = gGame.name;
OMBRIX_GAME_STATE(OMBRIX_ALIAS)
#undef OMBRIX_ALIAS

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

// Program-start values of every game variable (for tests).
void ResetEngineState();
