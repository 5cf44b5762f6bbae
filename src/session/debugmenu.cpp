/*
 * Switches the debug log on and off and clears it, keeping the menu and the profile's flag in
 * step.
 */
#include "session/debugmenu.h"

#include "debuglog/debuglog.h"
#include "session/statedump.h"
#include "state/profiles.h"
#include "screen/seam.h"
#include "screen/view.h"

void menUseDL_Click()
{
    // The menu's tick always mirrors the profile's debug flag.
    if (CurOpts().bDebug) {
        View().SetDebugMenuOn(false);
        DebugEnd();
        CurOpts().bDebug = false;
        DebugSavePrompt();
        return;
    }
    View().SetDebugMenuOn(true);
    CurOpts().bDebug = true;
    DebugOpen(false, true);
    // Tested again after DebugOpen: the state dump and the sound follow only if the flag is still
    // set.
    if (CurOpts().bDebug) {
        DebugWriteAll();
        PlaySound(QStringLiteral("comp-option change.mp3"));
    }
}

void menClearDL_Click()
{
    DebugClear();
    PlaySound(QStringLiteral("powerup2.mp3"));
}
