// The help window's text as a screen reader reads it: one document whose
// text is the help's plain text (tables and frames become line breaks, no
// private characters), read by character, word, line, sentence and
// paragraph at the caret, so that the arrow keys move through it line by
// line and a heading key can put the caret on the next heading.
#pragma once

class QAccessibleInterface;
class QTextEdit;

// The interface for a read-only text view; made by the factory for the
// help's browser (object name "txtHelp").
QAccessibleInterface* MakeHelpTextAccessible(QTextEdit* edit);

// Moves the caret to the start of the next (forward) or the previous
// heading and shows it; false when there is none that way.
bool MoveToHeading(QTextEdit* edit, bool forward);
