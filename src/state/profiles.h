// Option profiles (the player's settings) and control profiles (named sets
// of 17 key bindings), with the process-wide profile list.
#pragma once

#include <QList>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string_view>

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

// The 17 bindings in the order of the record. A key press compares its code
// with them in this order and the first equal binding decides; the state
// dump lists them in this order too. The options file writes them
// alphabetically by key (kBindingFileOrder below).
inline constexpr KeyBinding kKeyBindings[] = {
    // field                          file key           dump label           command                  dir box  built-in profiles 1 to 4
    {&ControlProfile::nMoveUp,        "CPMoveUp",        "Move Up=",          KeyCommand::Move,        8,  8,  {'8', 'e',       'o',       'k'}},
    {&ControlProfile::nMoveUpRight,   "CPMoveUpRight",   "Move Up Right=",    KeyCommand::Move,        9,  9,  {'9', 'r',       'p',       'u'}},
    {&ControlProfile::nMoveRight,     "CPMoveRight",     "Move Right=",       KeyCommand::Move,        6,  6,  {'6', 'f',       ';',       'l'}},
    {&ControlProfile::nMoveDownRight, "CPMoveDownRight", "Move Down Right=",  KeyCommand::Move,        3,  3,  {'3', 'c',       '/',       'n'}},
    {&ControlProfile::nMoveDown,      "CPMoveDown",      "Move Down=",        KeyCommand::Move,        2,  2,  {'2', 'x',       '.',       'j'}},
    {&ControlProfile::nMoveDownLeft,  "CPMoveDownLeft",  "Move Down Left=",   KeyCommand::Move,        1,  1,  {'1', 'z',       ',',       'b'}},
    {&ControlProfile::nMoveLeft,      "CPMoveLeft",      "Move Left=",        KeyCommand::Move,        4,  4,  {'4', 's',       'k',       'h'}},
    {&ControlProfile::nMoveUpLeft,    "CPMoveUpLeft",    "Move Up Left=",     KeyCommand::Move,        7,  7,  {'7', 'w',       'i',       'y'}},
    {&ControlProfile::nWait,          "CPWait",          "Wait=",             KeyCommand::Wait,        5,  10, {'0', kKeyTab,   kKeyTab,   '/'}},
    {&ControlProfile::nPause,         "CPPause",         "Pause=",            KeyCommand::Pause,       5,  5,  {'5', 'd',       'l',       '.'}},
    {&ControlProfile::nAntiVirus,     "CPAntiVirus",     "Anti Virus=",       KeyCommand::AntiVirus,   5,  -1, {'a', '1',       '1',       '6'}},
    {&ControlProfile::nReboot,        "CPReboot",        "Reboot=",           KeyCommand::Reboot,      5,  -1, {'e', '2',       '2',       '7'}},
    {&ControlProfile::nBackup,        "CPBackup",        "Backup=",           KeyCommand::Backup,      5,  -1, {'b', '3',       'q',       '8'}},
    {&ControlProfile::nRestore,       "CPRestore",       "Restore=",          KeyCommand::Restore,     5,  -1, {'r', '4',       'w',       '9'}},
    {&ControlProfile::nSoftUpgrade,   "CPSoftUpgrade",   "Software Upgrade=", KeyCommand::SoftUpgrade, 5,  -1, {'s', '5',       '3',       '0'}},
    {&ControlProfile::nDedLine,       "CPDedLine",       "Dedicated Line=",   KeyCommand::None,        5,  -1, {'d', '6',       'e',       '-'}},
    {&ControlProfile::nLink,          "CPLink",          "Link=",             KeyCommand::Link,        5,  0,  {'+', kKeySpace, kKeyEnter, 'p'}},
};
constexpr int kBindingCount = static_cast<int>(std::size(kKeyBindings));

// The names of built-in profiles 1 to 4, whose keys are kKeyBindings' nBuiltIn.
inline constexpr const char* kBuiltInProfileNames[4] = {
    "Number Pad (Default)", "Keyboard Left", "Keyboard Right", "Old School (larn)",
};

// The rows of kKeyBindings in the order the options file writes them:
// alphabetical by key.
inline constexpr auto kBindingFileOrder = [] {
    std::array<int, kBindingCount> order{};
    for (int i = 0; i < kBindingCount; ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [](int a, int b) {
        return std::string_view(kKeyBindings[a].szFileKey) < std::string_view(kKeyBindings[b].szFileKey);
    });
    return order;
}();

struct OptionProfile {
    QString szUserName;
    QString szPassword;
    int16_t nProfile = 0;
    QString szProfile;
    QList<ControlProfile> cpProfiles;
    bool bDebug = false;
    int16_t nDiff = 0;
    bool bGrid = false;
    bool bSound = false;
    int16_t nStartSite = 0;
    int16_t nMapSize = 0;
    bool bDownServers = false;
    bool bSafe = false;

    bool operator==(const OptionProfile&) const = default;
};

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

// Index of the temporary profile and the first custom profile.
constexpr int16_t kTempProfile = 0;
constexpr int16_t kFirstCustomProfile = 5;
inline const QString kTemporaryProfileName = QStringLiteral("(Temporary)");

// The list of option profiles, indexed 0 to gnOptMax, and the current index.
extern QList<OptionProfile> gopOpts;
extern int16_t gnOpt;
extern int16_t gnOptMax;

// The current option profile, gopOpts(gnOpt).
inline OptionProfile& CurOpts() { return gopOpts[gnOpt]; }
// The debug log is in use.
inline bool DebugOn() { return gopOpts.constData()[gnOpt].bDebug; }

// The active control profile, or nullptr when nProfile names no entry.
const ControlProfile* ActiveControlProfile();

void InitControlProfiles(QList<ControlProfile>& list);
void InitOptionProfile(OptionProfile& entry);

// One profile, index 0, with the defaults: the program-start state, and
// what a failed options load leaves.
void ResetOptionsModule();
