/*
 * Holds the shared game state; a reset assigns in place, so the header's aliases stay bound.
 */
#include "state/gamestate.h"

GameState gGame;

void ResetEngineState()
{
    gGame = GameState{};
}

QString PosText(Coord ctPos)
{
    return QString::number(ctPos.nX) + QLatin1Char(',') + QString::number(ctPos.nY);
}
