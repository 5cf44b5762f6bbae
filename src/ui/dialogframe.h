// Dialogs framed as dialogs: a title bar with a close button only (no
// minimize, no maximize), a size of their own that the player cannot
// change, and at least the width their title needs in a window manager's
// title bar, so that no common window manager cuts the title short.
#pragma once

#include <QFont>
#include <QString>
#include <Qt>

class QDialog;

// The window flags of every dialog and message box.
constexpr Qt::WindowFlags kDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// The font window managers draw titles in: the system's title font, bold,
// and no smaller than the 11 points the common desktops use.
QFont TitleBarFont();

// The width in pixels a title needs in a title bar: the title in the bold
// title font, plus room for the close button on one side and, as the
// title may be centred, as much on the other (a window icon or the
// balance of the centred title).
int TitleBarWidthPx(const QString& title);

// Gives a dialog the dialog flags, and when it first shows (and whenever
// its title changes while it shows) fixes its size: the size its layout
// gives, at least TitleBarWidthPx(title) wide. Call it in the constructor.
void FrameAsDialog(QDialog* dialog);
