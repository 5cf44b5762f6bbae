// How a key binding is named on screen and read back from a key box, and the
// names reserved for the built-in control profiles.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

#include "state/profiles.h"

// The five keys that are chosen by name from a key box's list, in list
// order: "Enter", "Backspace", "Space", "Escape", "Tab".
const QStringList& NamedKeyList();
// Their codes, in the same order: 13, 8, 32, 27, 9.
int16_t NamedKeyCode(int nListIndex);
// The list position of a named key's code, or -1 for any other code.
int NamedKeyIndex(int16_t nCode);
// The list position of a key name, compared exactly, or -1.
int NamedKeyListIndex(const QString& szName);

// The on-screen name of a binding: one of the five names, otherwise the
// character of the code in upper case. An unbound key (0) has no name.
QString KeyName(int16_t nCode);
// The binding a key box's text stands for: a list name gives its code, any
// other text the code of its first character in lower case; an empty text
// gives 0 (no key).
int16_t KeyCodeOfText(const QString& szText);

// A profile name is reserved when it equals the name of a built-in profile
// (1 to 4 of the current option profile) without regard to letter case.
bool IsReservedProfileName(const QString& szName);
