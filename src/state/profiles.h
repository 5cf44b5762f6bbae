// Option profiles (the player's settings) and control profiles (named sets
// of 17 key bindings), with the process-wide profile list.
#pragma once

#include <QList>
#include <QString>
#include <array>
#include <cstdint>

struct ControlProfile {
    QString szName;
    int16_t nMoveUp = 0;
    int16_t nMoveUpRight = 0;
    int16_t nMoveRight = 0;
    int16_t nMoveDownRight = 0;
    int16_t nMoveDown = 0;
    int16_t nMoveDownLeft = 0;
    int16_t nMoveLeft = 0;
    int16_t nMoveUpLeft = 0;
    int16_t nWait = 0;
    int16_t nPause = 0;
    int16_t nAntiVirus = 0;
    int16_t nReboot = 0;
    int16_t nBackup = 0;
    int16_t nRestore = 0;
    int16_t nSoftUpgrade = 0;
    int16_t nDedLine = 0;
    int16_t nLink = 0;

    bool operator==(const ControlProfile&) const = default;
};

// What a key bound in a control profile makes the mouse do.
enum class KeyCommand : uint8_t {
    None, Move, Wait, Pause, AntiVirus, Reboot, Backup, Restore, SoftUpgrade, Link
};

// One key binding of a control profile, with every name it goes by.
struct KeyBinding {
    int16_t ControlProfile::*field;
    const char* szFileKey;   // its key in the options file
    const char* szDumpLabel; // its label in the state dump
    KeyCommand cmd;          // None: stored, but no key press consults it
    int16_t nDir;            // the direction of a move; 5 (none) for the others
    int16_t nBox;            // its key box in the Controls window, -1 for none
    int16_t nBuiltIn[4];     // its key in built-in profiles 1 to 4
};

constexpr int16_t kKeyTab = 9;
constexpr int16_t kKeyEnter = 13;
constexpr int16_t kKeySpace = 32;

// The 17 bindings in the order of the record (keybindings.cpp). A key
// press compares its code with them in this order and the first equal
// binding decides; the state dump lists them in this order too.
constexpr int kBindingCount = 17;
extern const KeyBinding kKeyBindings[kBindingCount];

// The names of built-in profiles 1 to 4, whose keys are kKeyBindings' nBuiltIn.
extern const char* const kBuiltInProfileNames[4];

// The rows of kKeyBindings in the order the options file writes them:
// alphabetical by key.
extern const std::array<int, kBindingCount> kBindingFileOrder;

// The Controls window's key boxes, numbered 0 to kKeyBoxCount - 1; each
// shows the binding whose nBox it is.
constexpr int kKeyBoxCount = 11;

// The difficulties (nDiff).
constexpr int16_t kDiffEasy = 1;
constexpr int16_t kDiffNormal = 2;
constexpr int16_t kDiffHard = 3;
constexpr int16_t kDiffNightmare = 4;
constexpr bool ValidDiff(int16_t nDiff)
{
    return nDiff >= kDiffEasy && nDiff <= kDiffNightmare;
}
// "Easy", "Normal", "Hard", "Nightmare"; empty for any other number.
QString DiffName(int16_t nDiff);

// The unused entry 0 and built-in profiles 1 to 4.
QList<ControlProfile> DefaultControlProfiles();

// Every setting of an option profile once: its type, its name, its default
// and its label in the state dump (empty when the dump has no line for it;
// nProfile's label goes inside szProfile's line). A new profile has the
// defaults: built-in control profile 1 in use.
#define OMBRIX_OPTION_PROFILE(X)                                                            \
    X(QString, szUserName, QStringLiteral("Guest"), "Player Name=")                         \
    X(QString, szPassword, QString(), "Password=")                                          \
    X(int16_t, nProfile, 1, " [Profile #")                                                  \
    X(QString, szProfile, QString::fromLatin1(kBuiltInProfileNames[0]), "Control Profile=") \
    X(QList<ControlProfile>, cpProfiles, DefaultControlProfiles(), "")                      \
    X(bool, bDebug, false, "")                                                              \
    X(int16_t, nDiff, kDiffNormal, "Difficulty=")                                           \
    X(bool, bGrid, true, "Grid=")                                                           \
    X(bool, bSound, true, "Sound=")                                                         \
    X(int16_t, nStartSite, 0, "Starting Site=")                                             \
    X(int16_t, nMapSize, 3, "Map Size=")                                                    \
    X(bool, bDownServers, false, "Down Servers=")                                           \
    X(bool, bSafe, false, "Safe Mode=")

struct OptionProfile {
#define OMBRIX_MEMBER(type, name, start, label) type name = start;
    OMBRIX_OPTION_PROFILE(OMBRIX_MEMBER)
#undef OMBRIX_MEMBER

    bool operator==(const OptionProfile&) const = default;
};

// Index of the temporary profile and the first custom profile.
constexpr int16_t kTempProfile = 0;
constexpr int16_t kFirstCustomProfile = 5;
inline const QString kTemporaryProfileName = QStringLiteral("(Temporary)");

// The list of option profiles, indexed 0 to gnOptMax, and the current
// index, declared like the settings above; at program start, and after
// ResetOptionsModule, one profile with the defaults.
#define OMBRIX_PROFILE_LIST(X)                               \
    X(QList<OptionProfile>, gopOpts, {OptionProfile{}}, "") \
    X(int16_t, gnOpt, 0, "Option Profile=")                 \
    X(int16_t, gnOptMax, 0, " (max=")

struct ProfileList {
#define OMBRIX_MEMBER(type, name, start, label) type name = start;
    OMBRIX_PROFILE_LIST(OMBRIX_MEMBER)
#undef OMBRIX_MEMBER
};
extern ProfileList gProfiles;

#define OMBRIX_ALIAS(type, name, start, label) inline type& name = gProfiles.name;
OMBRIX_PROFILE_LIST(OMBRIX_ALIAS)
#undef OMBRIX_ALIAS

// The current option profile, gopOpts(gnOpt).
inline OptionProfile& CurOpts() { return gopOpts[gnOpt]; }
// The debug log is in use.
inline bool DebugOn() { return gopOpts.constData()[gnOpt].bDebug; }

// The active control profile, or nullptr when nProfile names no entry.
const ControlProfile* ActiveControlProfile();

void InitControlProfiles(QList<ControlProfile>& list);
// Puts the defaults in the entry.
void InitOptionProfile(OptionProfile& entry);

// One profile, index 0, with the defaults: the program-start state, and
// what a failed options load leaves.
void ResetOptionsModule();
