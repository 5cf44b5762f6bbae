/*
 * Saving settles a name and a target index in a loop first and touches the chosen profile only
 * afterwards, so cancelling leaves the list as it was. Both edits work directly on the current
 * option profile and hold a reference to it across the dialogs, so the callbacks must not resize
 * gopOpts. Dialog positions count custom profiles only and differ from cpProfiles indexes by
 * kFirstCustomProfile.
 */
#include "options/profileedits.h"

#include "trace/tracelog.h"
#include "options/keynames.h"
#include "screen/seam.h"

namespace {

const QString kSound = QStringLiteral("powerup2.mp3");

} // namespace

int16_t SaveControlProfileAs(int16_t nRemembered, const AskProfileName& askName,
                             const std::function<void(ControlProfile&)>& saveKeys)
{
    OptionProfile& op = CurOpts();
    QStringList names;
    for (int k = kFirstCustomProfile; k < op.cpProfiles.size(); ++k) names << op.cpProfiles[k].szName;
    // List position k stands for cpProfiles index k + 5: remembered profile 7 preselects position
    // 2, while built-in profile 1 gives -1.
    const int nPreselect = nRemembered >= kFirstCustomProfile ? nRemembered - kFirstCustomProfile : -1;

    int nTarget = -1;
    ChosenName chosen;
    while (nTarget < 0) {
        const std::optional<ChosenName> answer =
            askName(QStringLiteral("Save Control Profile As"), names, nPreselect);
        if (!answer) return -1;
        chosen = *answer;
        // Checked before the index, so a reserved name can neither be appended nor overwrite an
        // entry.
        if (IsReservedProfileName(chosen.szName)) {
            ShowMsg(QStringLiteral("You cannot use a profile name reserved for the default "
                                   "configurations.\rPlease select a different profile name."),
                    kMsgOk, QStringLiteral("Invalid Profile Name"), kSound);
            continue;
        }
        if (chosen.nIndex >= 0) {
            // Any answer but Yes leaves nTarget at -1, and the name dialog opens again.
            if (!AskYesNo(QStringLiteral("Are you sure you want to overwrite your existing ") + chosen.szName +
                              QStringLiteral(" profile?\r(Click 'No' to choose a different profile name "
                                             "to save as)"),
                          QStringLiteral("Confirm Profile Replace"), kSound))
                continue;
            nTarget = chosen.nIndex + kFirstCustomProfile;
        } else {
            op.cpProfiles.append(ControlProfile{});
            nTarget = static_cast<int>(op.cpProfiles.size()) - 1;
        }
    }

    // Taken only after the append, which may move the list's storage; for the same reason saveKeys
    // must not add or remove control profiles.
    ControlProfile& target = op.cpProfiles[nTarget];
    target.szName = chosen.szName;
    op.szProfile = chosen.szName;
    op.nProfile = static_cast<int16_t>(nTarget);
    saveKeys(target);

    PlaySound(kSound);
    if (DebugOn()) {
        DebugWrite(DebugRec(QStringLiteral("frmCommandList.cmdSaveProfile_Click"))
                       .Var(1, QStringLiteral("gszSelect"), chosen.szName)
                       .Var(2, QStringLiteral("gnSelIndex"), chosen.nIndex)
                       .Var(3, QStringLiteral("gopOpts(gnOpt).nProfile"), op.nProfile));
    }
    return op.nProfile;
}

bool DeleteControlProfile()
{
    OptionProfile& op = CurOpts();
    if (op.nProfile < kFirstCustomProfile || op.nProfile >= op.cpProfiles.size()) return false;
    if (!AskYesNo(QStringLiteral("Are you sure you want to delete the '") + op.szProfile +
                      QStringLiteral("' control profile?"),
                  QStringLiteral("Delete Control Profile"), kSound))
        return false;

    // Traced before the removal, while nProfile still holds the deleted index.
    if (DebugOn()) {
        DebugWrite(DebugRec(QStringLiteral("frmCommandList.cmdDelProfile_Click"))
                       .Var(1, QStringLiteral("gopOpts(gnOpt).nProfile"), op.nProfile)
                       .Var(2, QStringLiteral("gopOpts(gnOpt).szProfile"), op.szProfile));
    }
    // The profiles above move down one place each, whole, power-up keys
    // included.
    op.cpProfiles.removeAt(op.nProfile);
    // Set after removeAt, which needs the old index. With 5, 6 and 7 present and 6 in use, the old
    // 7 is now 6, so keeping the number would silently select another profile.
    op.nProfile = 1;
    return true;
}
