/*
 * Builds the default option profile and the built-in control profiles inside it, and looks up the
 * control profile in use. Static initialisation and ResetOptionsModule both go through
 * InitOptionProfile, which calls InitControlProfiles first and then picks entry 1. The position of
 * each control profile is its identity, since nProfile stores an index.
 */
#include "options/profiles.h"

// Filled during static initialisation, because CurOpts and DebugOn index the list without a check
// and need an entry at gnOpt.
QList<OptionProfile> gopOpts = [] {
    QList<OptionProfile> list(1);
    InitOptionProfile(list[0]);
    return list;
}();
int16_t gnOpt = 0;
// The highest valid index, not a count: 0 goes with one entry.
int16_t gnOptMax = 0;

namespace {

constexpr int16_t kTab = 9;
constexpr int16_t kEnter = 13;
constexpr int16_t kSpace = 32;

// Keys in binding order: up, up-right, right, down-right, down, down-left,
// left, up-left, wait, pause, anti-virus, reboot, backup, restore,
// software upgrade, dedicated line, link.
ControlProfile Profile(const char* name, const char keys[17])
{
    ControlProfile cp;
    cp.szName = QString::fromLatin1(name);
    // The cast through unsigned char keeps a character above 127 positive; '8' becomes 56 and 'a'
    // becomes 97.
    auto code = [](char c) -> int16_t {
        switch (c) {
        case '\t': return kTab;
        case '\r': return kEnter;
        case ' ': return kSpace;
        case '\0': return 0;
        default: return static_cast<int16_t>(static_cast<unsigned char>(c));
        }
    };
    // Must stay in the same order as the key tables; keys[0] goes to nMoveUp, so 'k' in the larn
    // table stores 107 there.
    int16_t* fields[17] = {&cp.nMoveUp,     &cp.nMoveUpRight, &cp.nMoveRight, &cp.nMoveDownRight,
                           &cp.nMoveDown,   &cp.nMoveDownLeft, &cp.nMoveLeft, &cp.nMoveUpLeft,
                           &cp.nWait,       &cp.nPause,        &cp.nAntiVirus, &cp.nReboot,
                           &cp.nBackup,     &cp.nRestore,      &cp.nSoftUpgrade, &cp.nDedLine,
                           &cp.nLink};
    for (int i = 0; i < 17; ++i) *fields[i] = code(keys[i]);
    return cp;
}

} // namespace

const ControlProfile* ActiveControlProfile()
{
    const OptionProfile& op = CurOpts();
    // The pointer returned below points into the list and holds only until cpProfiles is changed.
    if (op.nProfile < 0 || op.nProfile >= op.cpProfiles.size()) return nullptr;
    return &op.cpProfiles[op.nProfile];
}

void InitControlProfiles(QList<ControlProfile>& list)
{
    list.clear();
    // Index 0, kTempProfile, starts with no name and all keys 0. The four named profiles take 1 to
    // 4, so the next append lands on kFirstCustomProfile.
    list.append(ControlProfile{});
    //                                        U    UR   R    DR   D    DL   L    UL   W     P    AV   Rb   Bk   Rs   SU   DL   Link
    const char numPad[17] = {'8', '9', '6', '3', '2', '1', '4', '7', '0', '5', 'a', 'e', 'b', 'r', 's', 'd', '+'};
    const char kbLeft[17] = {'e', 'r', 'f', 'c', 'x', 'z', 's', 'w', '\t', 'd', '1', '2', '3', '4', '5', '6', ' '};
    const char kbRight[17] = {'o', 'p', ';', '/', '.', ',', 'k', 'i', '\t', 'l', '1', '2', 'q', 'w', '3', 'e', '\r'};
    const char larn[17] = {'k', 'u', 'l', 'n', 'j', 'b', 'h', 'y', '/', '.', '6', '7', '8', '9', '0', '-', 'p'};
    list.append(Profile("Number Pad (Default)", numPad));
    list.append(Profile("Keyboard Left", kbLeft));
    list.append(Profile("Keyboard Right", kbRight));
    list.append(Profile("Old School (larn)", larn));
}

void InitOptionProfile(OptionProfile& entry)
{
    // Comes first because szProfile is copied from entry 1 below. szPassword is not assigned here,
    // so an entry that is reused keeps its own.
    InitControlProfiles(entry.cpProfiles);
    entry.szUserName = QStringLiteral("Guest");
    entry.nProfile = 1;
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
    // Ends every reference obtained earlier from CurOpts.
    gopOpts.clear();
    gopOpts.append(OptionProfile{});
    InitOptionProfile(gopOpts[0]);
}

QString DiffName(int16_t nDiff)
{
    // Covers the same 1 to 4 as ValidDiff; a new difficulty has to be added to both.
    switch (nDiff) {
    case kDiffEasy: return QStringLiteral("Easy");
    case kDiffNormal: return QStringLiteral("Normal");
    case kDiffHard: return QStringLiteral("Hard");
    case kDiffNightmare: return QStringLiteral("Nightmare");
    default: return QString();
    }
}
