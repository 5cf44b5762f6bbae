// The one reset that both test fixtures start from.
#pragma once

class GameView;

// Puts every module in its program-start state: the debug log closed, the
// options back to the one default profile, the game's variables, the
// session, the score module, the high score lists and the selection
// dialog's answer cleared. Installs `view` (nullptr: the silent view, until
// a window installs itself) and, beside it, the state dump's hook into the
// trace writer.
void ResetAllModules(GameView* view);
