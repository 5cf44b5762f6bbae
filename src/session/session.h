// The program's life and the commands of the main window's Game and Options
// menus, as rules without a widget: start-up, New Game, Webmaster Lists,
// Quit and the window's close, the difficulty (also by a right click on the
// difficulty display), the starting site, the grid lines and the sound.
// They reach the menus and the display through the view (screen/view.h),
// so they are tested on the recording view like the engine; frmMain's menu
// handlers of the same names only call them. Their trace records keep the
// window's names ("frmMain.menQuit_Click").
#pragma once

#include <Qt>
#include <cstdint>

// Start-up: the options, the score tables, the display, the settings
// applied quietly, the first game, the webmaster lists.
void Form_Load();

// New Game, Webmaster Lists and Quit refuse while a Wait or a pause runs
// (only the alert sound). Quit is the only way the program ends.
void menNewGame_Click();
void menHighScores_Click();
void menQuit_Click();
// The window's close command: the media player is closed and Quit runs;
// nothing while a Quit is already under way.
void CloseRequested();

// The settings commands. While gbGameInit is set they apply the profile's
// value quietly: no question, no sound, no new game.
void menDiffLevel_Click(int16_t Index);
// Only the right button counts: the next difficulty, Easy after Nightmare.
void lblDiff_MouseDown(Qt::MouseButton Button);
void menStartSiteNum_Click(int16_t Index);
void menGrid_Click();
void menSound_Click();
// Start-up step: the profile's difficulty, starting site, grid and sound
// carried into the menus and the display; clears gbGameInit.
void InitGameOptions();

// The options file a first start is to find: the default profile, written
// by the same save as Quit's, so its bytes are those Quit writes when
// nothing was changed. A file or link already at the name is left alone.
// Returns false when the save failed. Needs no view and no application.
bool WriteDefaultOptions();

// Program-start state of the session (for tests): no Quit under way.
void ResetSession();
