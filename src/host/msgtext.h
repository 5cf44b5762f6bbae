// The message boxes in the player's language. A rule hands ShowMsg its
// message as ids with values (screen/messages.h); the box renders the same
// ids through the loaded translations and puts the values into the
// translated texts: a count picks the translation's plural form, a fixed
// value (a file error's description) is translated too, and a text (a name,
// a path, a number as the game formats it) stays as it is. Without a
// translation (English) each line is its English text.
#pragma once

#include <QString>

#include "screen/messages.h"

// One line, with its values, translated.
QString TranslatedMsgLine(MsgId id, const QList<MsgArg>& args = {});
// A message's lines translated, each ended by a line feed as the box shows
// them (a carriage return the rule asked for included).
QString TranslatedMsgText(const Message& msg);
// The title of a box, translated.
QString TranslatedMsgTitle(MsgId title);
