/*
 * Holds the process-wide option profile list and builds the default settings and control profiles.
 * Defaults come from the member initialisers in the header and from the built-in key columns of
 * the binding table.
 */
#include "state/profiles.h"

ProfileList gProfiles;

namespace {

// Built-in profile n (1 to 4) with its keys from the binding table.
ControlProfile BuiltInProfile(int n)
{
    ControlProfile cp;
    cp.szName = QString::fromLatin1(kBuiltInProfileNames[n - 1]);
    // Profile numbers start at 1 and columns at 0: profile 2 reads column 1, so its nMoveUp
    // becomes 'e'.
    for (const KeyBinding& b : kKeyBindings) cp.*b.field = b.nBuiltIn[n - 1];
    return cp;
}

} // namespace

const ControlProfile* ActiveControlProfile()
{
    const OptionProfile& op = CurOpts();
    if (op.nProfile < 0 || op.nProfile >= op.cpProfiles.size()) return nullptr;
    return &op.cpProfiles[op.nProfile];
}

QList<ControlProfile> DefaultControlProfiles()
{
    QList<ControlProfile> list{ControlProfile{}};
    for (int n = 1; n <= 4; ++n) list.append(BuiltInProfile(n));
    return list;
}

void InitControlProfiles(QList<ControlProfile>& list)
{
    list = DefaultControlProfiles();
}

void InitOptionProfile(OptionProfile& entry)
{
    entry = OptionProfile{};
}

void ResetOptionsModule()
{
    // This replaces the list, so a reference taken from CurOpts() earlier must not be used
    // afterwards.
    gProfiles = ProfileList{};
}

QString DiffName(int16_t nDiff)
{
    switch (nDiff) {
    case kDiffEasy: return QStringLiteral("Easy");
    case kDiffNormal: return QStringLiteral("Normal");
    case kDiffHard: return QStringLiteral("Hard");
    case kDiffNightmare: return QStringLiteral("Nightmare");
    default: return QString();
    }
}
