// The message boxes in the player's language. The rules hand their
// messages and titles to ShowMsg in English, and the debug log keeps them
// so; the box translates them as it shows them, line by line: a line is
// either one of the game's fixed texts or one of its templates with the
// numbers and names the rule put in, which go into the translated template.
#pragma once

#include <QString>

// The title of a box, translated.
QString TranslatedMsgTitle(const QString& szTitle);

// A message whose lines are separated by line feeds, translated line by
// line. A line the game does not know stays as it is.
QString TranslatedMsgText(const QString& szText);

// Every fixed text and template the boxes know, in English (for the tests
// that check a translation is complete).
QStringList KnownMsgTexts();
