// The game's procedures: game and site setup, the player's commands, the
// virus turn, net lag, site end and death. Each group below is defined in the
// file its comment names; the map look-ups are in engine/board.h.
#pragma once

#include <QColor>
#include <cstdint>

#include "engine/board.h"
#include "score/score.h"
#include "state/gamestate.h"

// Game start and site setup (sitesetup.cpp).
void StartGame();
void InitBoard();
void InitMap();
void ResetObjects();
void PlacePlayer();
void PlaceVirus();

// The key dispatcher and the moves: one turn for the character code the main window
// passes on (playercommands.cpp; traced as "frmMain.Form_KeyPress").
void Form_KeyPress(int16_t KeyAscii);
bool MovePlayer(Coord ctPlayer);

// The virus turn (virusturn.cpp).
void VirusTurn();
void VirusPhase();
void MoveVirus();
void CheckVirusCrash();
void CheckVirusInfected();
void KillVirus(int16_t nVirus, ScoreEvent nEvent);

// Net lag (netlag.cpp). The bands are LagBand (state/gamestate.h).
void LagDown();
LagBand CurrentLagBand();
// Resets the lag to 0 and its display to grey (not on Easy).
void ResetLagDisplay();

// Site end and death (siteend.cpp).
void NewSite();
// The causes of death, which choose PlayerDead's message, by the numbers
// the debug log traces.
enum class DeathCause : int16_t {
    WalkedIntoVirus = 1,
    VirusReached = 2,
    WalkedIntoInfected = 3,
    LinkedIntoVirus = 4,
    LinkedIntoInfected = 5,
    CaughtWaiting = 6,
};
void PlayerDead(DeathCause nCause);

// Colours used by the game's displays.
namespace GameColors {
inline const QColor Blue{0, 0, 255};
inline const QColor Yellow{255, 255, 0};
inline const QColor Red{255, 0, 0};
inline const QColor Black{0, 0, 0};
inline const QColor White{255, 255, 255};
inline const QColor Grey{192, 192, 192};
} // namespace GameColors
