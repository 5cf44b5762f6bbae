/*
 * Switches the debug log on and off from the menu, clears it and opens the mark dialog.
 */
#include "debuglog/debugmenu.h"

#include "debuglog/debuglog.h"
#include "debuglog/frmDebugMark.h"
#include "options/profiles.h"
#include "ui/screen/seam.h"
#include "ui/screen/view.h"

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
    // The flag goes on before DebugOpen, because a failed open turns it off again, and the test
    // below then skips the records and the sound.
    CurOpts().bDebug = true;
    DebugOpen(false, true);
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

void menMarkDL_Click(QWidget* owner)
{
    frmDebugMark dlg(owner);
    dlg.exec();
}
