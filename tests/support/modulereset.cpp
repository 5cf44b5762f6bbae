#include "modulereset.h"

#include "trace/tracelog.h"
#include "options/optionsfile.h"
#include "score/highscorefile.h"
#include "score/highscores.h"
#include "score/score.h"
#include "screen/view.h"
#include "session/session.h"
#include "session/statedump.h"
#include "state/gamestate.h"
#include "state/profiles.h"

void ResetAllModules(GameView* view)
{
    DebugResetForTests();
    InstallView(view);
    InstallStateDump();
    ResetOptionsModule();
    ResetEngineState();  // after the options: it reads the starting site
    ResetSession();
    ResetScoreModule();
    ResetHighScores();
    ForgetUncopiedDamage();
    ForgetOwedOptionsCopy();
}
