/*
 * Holds the option profiles and fills each one, control profiles included, with its defaults. Key
 * assignments are copied from kKeyBindings through member pointers, so changing a built-in key
 * means editing that table, not this code. The list gets its first entry during static
 * initialisation, so CurOpts has an entry to return while gnOpt is 0.
 */
#include "state/profiles.h"

QList<OptionProfile> gopOpts = [] {
    QList<OptionProfile> list(1);
    InitOptionProfile(list[0]);
    return list;
}();
int16_t gnOpt = 0;
int16_t gnOptMax = 0;

namespace {

// Every row names its own field, file key and key box.
constexpr bool BindingRowsDistinct()
{
    for (int a = 0; a < kBindingCount; ++a) {
        for (int b = a + 1; b < kBindingCount; ++b) {
            const KeyBinding& x = kKeyBindings[a];
            const KeyBinding& y = kKeyBindings[b];
            if (x.field == y.field) return false;
            if (std::string_view(x.szFileKey) == std::string_view(y.szFileKey)) return false;
            // Rows without a key box share -1, so the box is compared only when x has one.
            if (x.nBox >= 0 && x.nBox == y.nBox) return false;
        }
    }
    return true;
}
static_assert(BindingRowsDistinct());

// Built-in profile n (1 to 4) with its keys from the binding table.
ControlProfile BuiltInProfile(int n)
{
    ControlProfile cp;
    cp.szName = QString::fromLatin1(kBuiltInProfileNames[n - 1]);
    // n counts from 1 and the arrays from 0: for n = 2, nMoveUp takes nBuiltIn[1], which is 'e'.
    for (const KeyBinding& b : kKeyBindings) cp.*b.field = b.nBuiltIn[n - 1];
    return cp;
}

} // namespace

const ControlProfile* ActiveControlProfile()
{
    const OptionProfile& op = CurOpts();
    // Index 0, the temporary profile, is valid; callers must be ready for nullptr on any index
    // outside the list.
    if (op.nProfile < 0 || op.nProfile >= op.cpProfiles.size()) return nullptr;
    return &op.cpProfiles[op.nProfile];
}

void InitControlProfiles(QList<ControlProfile>& list)
{
    list.clear();
    // The blank entry takes index 0 (kTempProfile), so built-in profile n sits at index n and the
    // next one appended lands at 5, kFirstCustomProfile.
    list.append(ControlProfile{});
    for (int n = 1; n <= 4; ++n) list.append(BuiltInProfile(n));
}

void InitOptionProfile(OptionProfile& entry)
{
    InitControlProfiles(entry.cpProfiles);
    entry.szUserName = QStringLiteral("Guest");
    entry.nProfile = 1;
    // Read from the list, so InitControlProfiles must have run first.
    entry.szProfile = entry.cpProfiles[1].szName;
    entry.bDebug = false;
    entry.nDiff = kDiffNormal;
    entry.bGrid = true;
    entry.bSound = true;
    entry.nStartSite = 0;
    entry.nMapSize = 3;
    entry.bDownServers = false;
    entry.bSafe = false;
}

void ResetOptionsModule()
{
    gnOpt = 0;
    gnOptMax = 0;
    gopOpts.clear();
    // A fresh entry is needed because InitOptionProfile leaves szPassword as it finds it.
    gopOpts.append(OptionProfile{});
    InitOptionProfile(gopOpts[0]);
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
