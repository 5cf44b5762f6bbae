// The main window's own size, position and maximized or full-screen state,
// kept between runs in a small settings file of the program's own under the
// user's configuration folder
// (${XDG_CONFIG_HOME:-~/.config}/ombrix/window.conf). It lives apart from
// the options file: it is the window's, not the game's.
#pragma once

#include <QList>
#include <QRect>
#include <QString>

class QWidget;

struct WindowPlacement {
    QRect normal;            // the window's own area (frame excluded) when neither maximized nor full screen
    bool maximized = false;
    bool fullScreen = false;
    bool valid = false;      // false: nothing remembered yet, or an unreadable entry
};

// The settings file. Tests point it into their own folder, so that no test
// reads or writes the player's file; an empty path goes back to the default.
QString WindowSettingsPath();
void SetWindowSettingsPath(const QString& path);

WindowPlacement LoadWindowPlacement();
// False when the file could not be written (nothing is reported: the game
// goes on with the window as it is).
bool SaveWindowPlacement(const WindowPlacement& placement);

// A remembered area lies on a screen when the middle of its top edge, where
// the title bar is grabbed, lies on one of the screens.
bool LiesOnAScreen(const QRect& area, const QList<QRect>& screens);
QList<QRect> ScreenAreas();

// Reads the window's placement from a visible or hidden top-level widget.
WindowPlacement PlacementOf(const QWidget* window);
