// The main window's own size, position and maximized or full-screen state,
// kept between runs in a small settings file of the program's own under the
// user's configuration folder
// (${XDG_CONFIG_HOME:-~/.config}/ombrix/window.conf). It lives apart from
// the options file: it is the window's, not the game's.
#pragma once

#include <QList>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

class QScreen;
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

// How much the screen reader's announcements say (0 terse, 1 normal, 2
// full), kept in the same file; 0 when nothing is kept.
int LoadSpeechVerbosity();
bool SaveSpeechVerbosity(int verbosity);

// A remembered area lies on a screen when the middle of its top edge, where
// the title bar is grabbed, lies on one of the screens.
bool LiesOnAScreen(const QRect& area, const QList<QRect>& screens);
QList<QRect> ScreenAreas();

// Reads the window's placement from a visible or hidden top-level widget.
WindowPlacement PlacementOf(const QWidget* window);

// ---- Fitting the window to its screen ----

// Below this display scale the strip's text is no longer readable; the
// window is never drawn smaller.
constexpr double kMinDisplayScale = 0.6;

// A Wayland compositor tells its clients nothing of the panels and bars it
// draws: the available area is the whole output. There the area a window
// can have leaves room for one shell panel (weston's and GNOME's bar at the
// top, Plasma's panel, all at most kShellPanelAllowance high). Where the
// platform tells the work area (X11), or on any other platform, the
// available area is used as it is.
constexpr int kShellPanelAllowance = 48;
QRect UsableArea(const QRect& available, const QRect& geometry, const QString& platformName);
// The same for a screen, on the running platform.
class QScreen;
QRect UsableArea(const QScreen* screen);

// The largest display scale, at most `ceiling`, at which a client area of
// designClient pixels at scale 1 fits the available area of a screen
// together with what does not scale: the menu bar's height and the window
// manager's frame. Never below kMinDisplayScale. All sizes are in Qt's
// device-independent pixels, as QScreen::availableGeometry gives them.
double FittingScale(QSize designClient, const QRect& available, int menuBarHeight, const QMargins& frame,
                    double ceiling = 1.0);

// The window's own area (frame excluded) fitted to a screen's available
// area: never larger than the area, never smaller than `smallest`, and
// moved so that the frame, title bar included, lies on the area. An area
// that fits already stays where it is.
QRect FitToArea(const QRect& normal, const QRect& available, const QMargins& frame, QSize smallest);

// The screen a remembered area belongs on: the one that holds the middle of
// its top edge once the area is no larger than the screen (where the title
// bar will be grabbed); nullptr when it lies off every screen.
QScreen* ScreenFor(const QRect& area);

// The width in device pixels of a map line, the map's frame and the lag
// bar's border: one pixel of the design at the display scale, a whole
// number of device pixels at the screen's device pixel ratio, at least 1.
int LineDevicePx(double scale, double dpr);

// Keeps a top-level window's normal area and its full screen state the way
// the player sees them, under any window manager: maximizing and full
// screen never become the normal area (some window managers resize the
// window before they report the new state), full screen entered from the
// maximized window returns to it, and a window manager that leaves the
// window large on its way back to the normal state gets the normal area
// back.
class WindowStateKeeper : public QObject {
public:
    // screenArea and frame: the available area of the window's screen and
    // the window manager's frame, as the window knows them.
    WindowStateKeeper(QWidget* window, std::function<QRect()> screenArea, std::function<QMargins()> frame);

    // The normal area the window has been given (at its first show).
    void SetNormal(const QRect& normal);
    // Makes the window full screen, or back to what it was before (F11).
    void ToggleFullScreen();
    // A remembered maximized or full-screen state, asked for once the
    // window shows at its normal area, so that the window manager knows
    // where it returns to.
    void RestoreState(bool bMaximized, bool bFullScreen);
    // What is kept for the next run.
    WindowPlacement Placement() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void NoteGeometry();
    void StateChanged(Qt::WindowStates old);

    QWidget* m_window;
    std::function<QRect()> m_screenArea;
    std::function<QMargins()> m_frame;
    QRect m_normal;
    QList<QRect> m_history;  // the latest normal-state areas, newest last
    bool m_bFullFromMaximized = false;
    // F11 asks the window manager for a state; some (openbox) pass through
    // the normal state on the way, which is not the player's.
    Qt::WindowStates m_asked = Qt::WindowNoState;
    qint64 m_askedUntilMs = 0;
};
