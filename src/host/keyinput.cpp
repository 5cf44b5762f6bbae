#include "host/keyinput.h"

#include <QKeyEvent>

namespace {

// The keypad's keys with Num Lock off still stand for their digits, so the
// default key set plays whatever the lock's state.
int KeypadDigit(int key)
{
    switch (key) {
    case Qt::Key_Insert: return '0';
    case Qt::Key_End: return '1';
    case Qt::Key_Down: return '2';
    case Qt::Key_PageDown: return '3';
    case Qt::Key_Left: return '4';
    case Qt::Key_Clear: return '5';
    case Qt::Key_Right: return '6';
    case Qt::Key_Home: return '7';
    case Qt::Key_Up: return '8';
    case Qt::Key_PageUp: return '9';
    case Qt::Key_Delete: return '.';
    default: return -1;
    }
}

// The characters of the US layout's typing keys by their place, the X
// keycode (the kernel's key number + 8) that Qt reports as the native scan
// code on X11 and Wayland: unshifted, then with Shift.
struct UsKey {
    quint32 keycode;
    char plain, shifted;
};
constexpr UsKey kUsLayout[] = {
    {10, '1', '!'},  {11, '2', '@'},  {12, '3', '#'},  {13, '4', '$'},  {14, '5', '%'},  {15, '6', '^'},
    {16, '7', '&'},  {17, '8', '*'},  {18, '9', '('},  {19, '0', ')'},  {20, '-', '_'},  {21, '=', '+'},
    {24, 'q', 'Q'},  {25, 'w', 'W'},  {26, 'e', 'E'},  {27, 'r', 'R'},  {28, 't', 'T'},  {29, 'y', 'Y'},
    {30, 'u', 'U'},  {31, 'i', 'I'},  {32, 'o', 'O'},  {33, 'p', 'P'},  {34, '[', '{'},  {35, ']', '}'},
    {38, 'a', 'A'},  {39, 's', 'S'},  {40, 'd', 'D'},  {41, 'f', 'F'},  {42, 'g', 'G'},  {43, 'h', 'H'},
    {44, 'j', 'J'},  {45, 'k', 'K'},  {46, 'l', 'L'},  {47, ';', ':'},  {48, '\'', '"'}, {49, '`', '~'},
    {51, '\\', '|'}, {52, 'z', 'Z'},  {53, 'x', 'X'},  {54, 'c', 'C'},  {55, 'v', 'V'},  {56, 'b', 'B'},
    {57, 'n', 'N'},  {58, 'm', 'M'},  {59, ',', '<'},  {60, '.', '>'},  {61, '/', '?'},
};

// The US layout's character for the key at that place, or -1.
int UsLayoutChar(quint32 keycode, bool shift)
{
    for (const UsKey& k : kUsLayout)
        if (k.keycode == keycode) return shift ? k.shifted : k.plain;
    return -1;
}

} // namespace

int KeyAsciiOf(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers mods = event.modifiers();
    if (mods & (Qt::AltModifier | Qt::MetaModifier)) return -1;

    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Space: return 32;
    default: break;
    }

    if (mods & Qt::KeypadModifier) {
        if (event.key() >= Qt::Key_0 && event.key() <= Qt::Key_9) return '0' + (event.key() - Qt::Key_0);
        switch (event.key()) {
        case Qt::Key_Plus: return '+';
        case Qt::Key_Minus: return '-';
        case Qt::Key_Asterisk: return '*';
        case Qt::Key_Slash: return '/';
        case Qt::Key_Period: return '.';
        default: break;
        }
        const int digit = KeypadDigit(event.key());
        if (digit >= 0) return digit;
    }

    const QString text = event.text();
    if (text.size() != 1) return -1;
    const char16_t c = text.at(0).unicode();
    // The game's keys are single-byte characters. A character beyond them
    // (a Cyrillic, Greek, Arabic or Hebrew letter) can have no binding: the
    // key is matched by its place on the US layout, so the letter profiles
    // play under any layout. Latin layouts type bindable characters and
    // keep them (an AZERTY "a" stays "a").
    if (c > 0xFF && !QChar::isSurrogate(c))
        return UsLayoutChar(event.nativeScanCode(), mods & Qt::ShiftModifier);
    if (c == 0 || c > 0xFF || c == 0x7F) return -1;
    return c;
}
