// The high-score file's two formats, without the files: the plain list text
// (80 lines of score, sites and quoted name) and its scrambled form.
#pragma once

#include <QByteArray>

#include "platform/textfields.h"
#include "score/highscores.h"

// The 80 lines in file order: kind 0 then 1, difficulty 1 to 4, slot 1 to
// 10; each "score,sites,"name"" and CR LF. Names are Latin-1 ("?" for any
// other character) with a double quote written doubled.
QByteArray HighScoreListText(const HighScoreTable& table);

// Reads the 80 entries of a plain list text into the table, in file order.
// On an error the entries before it keep their new values and the others
// their old ones. Everything after the 80th entry is ignored.
bool ParseHighScoreList(const QByteArray& plain, HighScoreTable& table, FileError& err);

// The plain text scrambled with the built-in key (without the line end),
// and a stored file's content back to the plain text (a final line end is
// dropped first).
QByteArray ScrambleHighScores(const QByteArray& plain);
QByteArray UnscrambleHighScores(const QByteArray& stored);

// Drops the copy of a damaged stored file that a failed load still owes
// (for tests, with ResetHighScores).
void ForgetUncopiedDamage();
