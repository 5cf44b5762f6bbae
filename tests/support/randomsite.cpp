/*
 * Lays out a repeatable random site, then probes the cells around the mouse for a free one.
 */
#include "randomsite.h"

#include "engine/board.h"
#include "engine/engine.h"
#include "platform/random.h"
#include "score/score.h"
#include "state/gamestate.h"

char RandomLayout(uint64_t seed)
{
    gRandom.SetState(seed);
    gnSitesHit = 23;
    gbLinking = false;
    InitMap();
    gbEndSite = false;
    glScore = 0;
    glNextLife = 1 << 30;
    // Straight moves are tried before diagonals. The digit indexes both tables: '8' gives dx 0, dy
    // -1, one row up.
    for (char key : {'6', '4', '8', '2', '9', '7', '3', '1'}) {
        const int16_t dir = int16_t(key - '0');
        const int16_t dx[10] = {0, -1, 0, 1, -1, 0, 1, -1, 0, 1};
        const int16_t dy[10] = {0, 1, 1, 1, 0, 0, 0, -1, -1, -1};
        const Coord c = MakePos(int16_t(gctPlayerPos.nX + dx[dir]), int16_t(gctPlayerPos.nY + dy[dir]));
        if (IsOnMap(c) && CheckVirus(c, 0) == 0 && CheckInfected(c) == 0) return key;
    }
    return '5';
}
