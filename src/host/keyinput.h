// The character code a key press gives the game, as the key dispatcher
// expects it: Enter 13, Backspace 8, Escape 27, Tab 9, Space 32, the
// numeric keypad's digits and "+" their characters, every other key the
// code of the character it types (so letters are case-sensitive). A key
// that types a character no binding can hold (beyond the single-byte
// range: a Russian, Greek, Arabic or Hebrew letter) gives the character of
// the key at its place on the US layout.
#pragma once

#include <cstdint>

class QKeyEvent;

// -1 when the key types no character (function keys, arrows, modifiers)
// or is meant for the menus (Alt held).
int KeyAsciiOf(const QKeyEvent& event);
