// The webmaster lists' commands that the Webmaster Lists window triggers:
// the name entry of a new entry and the two clear commands.
#pragma once

#include <QString>
#include <cstdint>

// The name box of slot nIndex accepts typing while the list of kind nType
// (0 personal, 1 all-time) at difficulty nDiff is shown: only when nDiff is
// the current difficulty and nIndex is the open slot of that kind.
bool IsOpenNameBox(int16_t nType, int16_t nDiff, int16_t nIndex);

// The player left the name box of slot nIndex while the list (nType, nDiff)
// was shown. For the open box the slot is closed (negated), the text
// becomes the entry's name and the file is written; any other box changes
// nothing. Returns whether the name was taken.
bool NameEntered(int16_t nType, int16_t nDiff, int16_t nIndex, const QString& szName);

// "Clear Current List": asks, and on Yes empties the list and writes the
// file. Returns whether it was cleared.
bool ClearCurrentList(int16_t nType, int16_t nDiff);

// "Clear All Webmaster Lists": asks, and on Yes empties all eight lists and
// writes the file. Returns whether they were cleared.
bool ClearAllLists();

// The texts of a kind and a difficulty in the clear question.
QString KindText(int16_t nType);
QString DiffText(int16_t nDiff);
