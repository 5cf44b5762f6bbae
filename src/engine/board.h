// Map look-ups: a step in a direction, what stands on a cell, whether a cell
// is free; drawing the viruses and showing their count.
#pragma once

#include <cstdint>

#include "state/gamestate.h"

// Moves ctPos one step in a keypad direction (7 8 9 / 4 6 / 1 2 3).
void MoveNumDir(Coord& ctPos, int16_t nDir);
int16_t CheckVirus(Coord ctPos, int16_t nSkipVirus);
// CheckVirus looking only at indices from nFrom up (same record when found).
int16_t CheckVirusFrom(Coord ctPos, int16_t nSkipVirus, int16_t nFrom);
int16_t CheckInfected(Coord ctPos);
int16_t CheckDownServers(Coord ctPos);
bool IsCellFree(Coord ctPos, bool bCheckObjects);
void DrawViruses();
void EraseViruses();

// Shows gnVirusLive in lblVirus, red at exactly 30.
void ShowVirusCount();
