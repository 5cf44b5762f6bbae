// The character code a key press gives the game, as the key dispatcher
// expects it: Enter 13, Backspace 8, Escape 27, Tab 9, Space 32, the
// numeric keypad's digits and "+" their characters, every other key the
// code of the character it types (so letters are case-sensitive).
#pragma once

#include <cstdint>

class QKeyEvent;

// -1 when the key types no character (function keys, arrows, modifiers)
// or is meant for the menus (Alt held).
int KeyAsciiOf(const QKeyEvent& event);
