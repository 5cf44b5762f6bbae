/*
 * Runs the modules' own resets in one fixed sequence, beginning with the debug log and installing
 * the view and the state dump before the options, engine and score are reset.
 */
#include "modulereset.h"

#include "trace/tracelog.h"
#include "options/optionsfile.h"
#include "score/highscores.h"
#include "score/score.h"
#include "screen/view.h"
#include "session/session.h"
#include "session/statedump.h"
#include "state/gamestate.h"
#include "state/profiles.h"
#include "ui/frmSelect.h"

void ResetAllModules(GameView* view)
{
    DebugResetForTests();
    InstallView(view);
    InstallStateDump();
    ResetOptionsModule();
    ResetEngineState();
    ResetSession();
    ResetScoreModule();
    ResetHighScores();
    ResetSelectResults();
    ForgetOwedOptionsCopy();
}
