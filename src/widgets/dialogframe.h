// Dialogs framed as dialogs: a title bar with a close button only (no
// minimize, no maximize), a size of their own that the player cannot
// change, and at least the width their title needs in a window manager's
// title bar, so that no common window manager cuts the title short.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <Qt>

class QDialog;
class QWidget;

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

// The game's main window, when it shows: every dialog and box is placed
// over it, also those that have no owner.
QWidget* MainWindowOf(const QWidget* dialog);

// The available area of the screen a dialog opens on: its owner's, else the
// main window's, else the primary screen's.
QRect DialogScreenArea(const QWidget* dialog);

// The largest client size a dialog can have on the screen it opens on:
// the available area less the frame and title bar a window manager adds.
QSize DialogRoom(const QWidget* dialog);

// Centres a dialog over the main window (or the screen, before the main
// window shows) and keeps it, frame and title bar included, inside the
// screen's available area; a dialog taller or wider than the area is made
// to fit it. Call it when the dialog shows.
void PlaceOverMainWindow(QWidget* dialog);

// A modal dialog is never left minimized on its own: minimized with its
// main window, it comes back with it; minimized alone, it comes back.
void KeepWithOwner(QDialog* dialog);

// True where the toolkit itself draws the windows' title bars (Wayland with
// client-side decorations), whose title bar would offer minimize and
// maximize on every dialog. There the game's dialogs draw a title bar of
// their own, with the title and a close button only.
bool DrawsOwnDialogTitleBar();

// For a box laid out by hand (the message box), after its size is fixed:
// KeepWithOwner, and where DrawsOwnDialogTitleBar, its own title bar above
// its controls.
void FrameFixedBox(QDialog* box);
