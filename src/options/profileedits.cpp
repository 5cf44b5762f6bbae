/*
 * Changes the current option profile's list of control profiles in place, by saving or deleting
 * one custom entry. Saving loops over the name dialog and message boxes until a target index is
 * settled, and only then writes name, selection and keys. Deleting checks the index, asks, traces
 * and removes. Both work directly on the reference from CurOpts, so edits take effect at once.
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
    // Dialog rows leave out the built-in profiles: remembered index 7 preselects row 2, while 0 to
    // 4 preselect nothing.
    const int nPreselect = nRemembered >= kFirstCustomProfile ? nRemembered - kFirstCustomProfile : -1;

    int nTarget = -1;
    ChosenName chosen;
    while (nTarget < 0) {
        const std::optional<ChosenName> answer =
            askName(QStringLiteral("Save Control Profile As"), names, nPreselect);
        if (!answer) return -1;
        chosen = *answer;
        if (IsReservedProfileName(chosen.szName)) {
            ShowMsg(Message(MsgId::ReservedProfileName).Line(MsgId::SelectDifferentName).WithCarriageReturns(),
                    MsgButtons::Ok, MsgId::TitleInvalidProfileName, kSound);
            continue;
        }
        if (chosen.nIndex >= 0) {
            if (!AskYesNo(Message(MsgId::OverwriteProfile, {chosen.szName})
                              .Line(MsgId::ClickNoForOtherName)
                              .WithCarriageReturns(),
                          MsgId::TitleConfirmProfileReplace, kSound))
                continue;
            nTarget = chosen.nIndex + kFirstCustomProfile;
        } else {
            // Appended only once the name has passed, and the loop then ends, so a cancel can't
            // leave an empty entry behind.
            op.cpProfiles.append(ControlProfile{});
            nTarget = static_cast<int>(op.cpProfiles.size()) - 1;
        }
    }

    // Bound after the append, which may move the list's elements and would leave an earlier
    // reference dangling.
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
    // Also keeps removeAt below within the list.
    if (op.nProfile < kFirstCustomProfile || op.nProfile >= op.cpProfiles.size()) return false;
    if (!AskYesNo(Message(MsgId::DeleteProfile, {op.szProfile}), MsgId::TitleDeleteControlProfile, kSound))
        return false;

    // Traced before the removal, while nProfile still holds the deleted index rather than 1.
    if (DebugOn()) {
        DebugWrite(DebugRec(QStringLiteral("frmCommandList.cmdDelProfile_Click"))
                       .Var(1, QStringLiteral("gopOpts(gnOpt).nProfile"), op.nProfile)
                       .Var(2, QStringLiteral("gopOpts(gnOpt).szProfile"), op.szProfile));
    }
    // The profiles above move down one place each, whole, power-up keys
    // included.
    op.cpProfiles.removeAt(op.nProfile);
    op.nProfile = 1;
    return true;
}
