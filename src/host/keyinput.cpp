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
    // The game's keys are single-byte characters.
    if (c == 0 || c > 0xFF || c == 0x7F) return -1;
    return c;
}
