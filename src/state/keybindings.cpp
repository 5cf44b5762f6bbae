// The key binding table: every binding of a control profile with its file
// key, dump label, command, key box and built-in keys. Kept out of
// profiles.h so that a change to a binding recompiles this file alone.
#include <algorithm>
#include <string_view>

#include "state/profiles.h"

// The options file writes the bindings alphabetically by key
// (kBindingFileOrder below), not in this order.
constexpr KeyBinding kKeyBindings[] = {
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

constexpr const char* const kBuiltInProfileNames[4] = {
    "Number Pad (Default)", "Keyboard Left", "Keyboard Right", "Old School (larn)",
};

constexpr std::array<int, kBindingCount> kBindingFileOrder = [] {
    std::array<int, kBindingCount> order{};
    for (int i = 0; i < kBindingCount; ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [](int a, int b) {
        return std::string_view(kKeyBindings[a].szFileKey) < std::string_view(kKeyBindings[b].szFileKey);
    });
    return order;
}();

namespace {

// Every row names its own field, file key and key box, and every key box
// shows one of them.
constexpr bool BindingRowsDistinct()
{
    for (int a = 0; a < kBindingCount; ++a) {
        for (int b = a + 1; b < kBindingCount; ++b) {
            const KeyBinding& x = kKeyBindings[a];
            const KeyBinding& y = kKeyBindings[b];
            if (x.field == y.field) return false;
            if (std::string_view(x.szFileKey) == std::string_view(y.szFileKey)) return false;
            if (x.nBox >= 0 && x.nBox == y.nBox) return false;
        }
    }
    return true;
}
static_assert(BindingRowsDistinct());

constexpr bool EveryKeyBoxShown()
{
    for (int box = 0; box < kKeyBoxCount; ++box) {
        if (std::none_of(std::begin(kKeyBindings), std::end(kKeyBindings),
                         [box](const KeyBinding& b) { return b.nBox == box; }))
            return false;
    }
    return std::all_of(std::begin(kKeyBindings), std::end(kKeyBindings),
                       [](const KeyBinding& b) { return b.nBox < kKeyBoxCount; });
}
static_assert(EveryKeyBoxShown(), "every key box shows a binding");

} // namespace
