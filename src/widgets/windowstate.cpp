/*
 * Reads and writes the window's placement and the speech verbosity through one settings file,
 * computes scales and rectangles that fit a window to a screen, and tracks the normal area while
 * the window runs. The tracking hangs on an event filter: moves and resizes feed a short history
 * of areas, and a state change uses that history to undo areas that came from maximizing.
 * SetNormal seeds the history, so it belongs before RestoreState. Placement then yields a value
 * that SaveWindowPlacement can store and LoadWindowPlacement checks when reading it back.
 */
#include "widgets/windowstate.h"

#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <cmath>

namespace {

// Returned by reference, so the setter writes straight into the one static string; it is built on
// the first call.
QString& PathOverride()
{
    static QString path;
    return path;
}

const QString kGroup = QStringLiteral("MainWindow");

} // namespace

QString WindowSettingsPath()
{
    if (!PathOverride().isEmpty()) return PathOverride();
    // The generic location carries no application name, so the path does not change with the name
    // set on the application.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/ombrix/window.conf");
}

void SetWindowSettingsPath(const QString& path)
{
    PathOverride() = path;
}

// Only the four numbers decide validity; a missing or non-numeric one clears its ok flag. The two
// state flags are filled in even when valid stays false, so check valid first. x and y may be
// negative, as on a screen left of the primary one.
WindowPlacement LoadWindowPlacement()
{
    WindowPlacement p;
    const QString path = WindowSettingsPath();
    if (!QFileInfo::exists(path)) return p;
    QSettings s(path, QSettings::IniFormat);
    s.beginGroup(kGroup);
    bool okX = false, okY = false, okW = false, okH = false;
    const int x = s.value(QStringLiteral("x")).toInt(&okX);
    const int y = s.value(QStringLiteral("y")).toInt(&okY);
    const int w = s.value(QStringLiteral("width")).toInt(&okW);
    const int h = s.value(QStringLiteral("height")).toInt(&okH);
    p.maximized = s.value(QStringLiteral("maximized"), false).toBool();
    p.fullScreen = s.value(QStringLiteral("fullScreen"), false).toBool();
    s.endGroup();
    // A size the window could never have is a damaged entry: forgotten.
    p.valid = okX && okY && okW && okH && w > 0 && h > 0 && w <= 32767 && h <= 32767;
    if (p.valid) p.normal = QRect(x, y, w, h);
    return p;
}

// Writes the placement without looking at its valid flag. A null rectangle is stored with width
// and height 0, which the loader then rejects.
bool SaveWindowPlacement(const WindowPlacement& placement)
{
    const QString path = WindowSettingsPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings s(path, QSettings::IniFormat);
    s.beginGroup(kGroup);
    s.setValue(QStringLiteral("x"), placement.normal.x());
    s.setValue(QStringLiteral("y"), placement.normal.y());
    s.setValue(QStringLiteral("width"), placement.normal.width());
    s.setValue(QStringLiteral("height"), placement.normal.height());
    s.setValue(QStringLiteral("maximized"), placement.maximized);
    s.setValue(QStringLiteral("fullScreen"), placement.fullScreen);
    s.endGroup();
    // The write is forced here, since the status read next could not otherwise tell of a failed
    // one.
    s.sync();
    return s.status() == QSettings::NoError;
}

int LoadSpeechVerbosity()
{
    const QString path = WindowSettingsPath();
    if (!QFileInfo::exists(path)) return 0;
    QSettings s(path, QSettings::IniFormat);
    bool ok = false;
    const int v = s.value(QStringLiteral("speech/verbosity")).toInt(&ok);
    // The saver stores any number unchecked, so the range is enforced here: a stored 3 reads as 0.
    return ok && v >= 0 && v <= 2 ? v : 0;
}

bool SaveSpeechVerbosity(int verbosity)
{
    const QString path = WindowSettingsPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings s(path, QSettings::IniFormat);
    s.setValue(QStringLiteral("speech/verbosity"), verbosity);
    s.sync();
    return s.status() == QSettings::NoError;
}

bool LiesOnAScreen(const QRect& area, const QList<QRect>& screens)
{
    // An area at x = -300, 800 wide, has its grip at x = 100 and so counts as lying on a screen
    // that starts at 0.
    const QPoint grip(area.x() + area.width() / 2, area.y());
    for (const QRect& screen : screens)
        if (screen.contains(grip)) return true;
    return false;
}

QList<QRect> ScreenAreas()
{
    QList<QRect> areas;
    for (const QScreen* s : QGuiApplication::screens()) areas.append(s->geometry());
    return areas;
}

WindowPlacement PlacementOf(const QWidget* window)
{
    WindowPlacement p;
    const Qt::WindowStates st = window->windowState();
    p.maximized = st.testFlag(Qt::WindowMaximized);
    p.fullScreen = st.testFlag(Qt::WindowFullScreen);
    // While maximized or full screen Qt keeps the area the window had
    // before, which is where it goes back to.
    p.normal = (p.maximized || p.fullScreen) ? window->normalGeometry() : window->geometry();
    p.valid = p.normal.isValid();
    return p;
}

// Each direction gives its own scale and the smaller wins. With a 1000 x 700 client, 990 x 740
// pixels of room give 0.99 and about 1.057, so the result is just under 0.99.
double FittingScale(QSize designClient, const QRect& available, int menuBarHeight, const QMargins& frame,
                    double ceiling)
{
    if (designClient.isEmpty() || available.isEmpty()) return std::max(kMinDisplayScale, std::min(1.0, ceiling));
    const double roomW = available.width() - frame.left() - frame.right();
    const double roomH = available.height() - frame.top() - frame.bottom() - menuBarHeight;
    // Client sizes are whole pixels rounded from the scale: the scale is
    // taken a hair lower so that the rounded size still fits.
    const double fit = std::min(std::floor(roomW) / designClient.width(), std::floor(roomH) / designClient.height());
    return std::max(kMinDisplayScale, std::min(ceiling, fit - 1e-9));
}

QRect FitToArea(const QRect& normal, const QRect& available, const QMargins& frame, QSize smallest)
{
    const int roomW = available.width() - frame.left() - frame.right();
    const int roomH = available.height() - frame.top() - frame.bottom();
    // The lower bound comes last, so `smallest` wins even where it exceeds the room.
    QSize size = normal.size().boundedTo(QSize(roomW, roomH)).expandedTo(smallest);
    QRect r(normal.topLeft(), size);
    // The frame's area, kept inside the available area; where the window
    // cannot be smaller than the area, its top left corner (the title bar
    // and its buttons) stays on it.
    const int minX = available.left() + frame.left();
    const int minY = available.top() + frame.top();
    // QRect::right() is left + width - 1, hence the + 1. On a 1920 wide area without side frames,
    // an 800 wide window at x = 1800 moves back to 1120.
    const int maxX = available.right() + 1 - frame.right() - size.width();
    const int maxY = available.bottom() + 1 - frame.bottom() - size.height();
    // The outer max must stay outermost: for a window too large for the area maxX falls below
    // minX, and minX has to win.
    r.moveLeft(std::max(minX, std::min(r.left(), maxX)));
    r.moveTop(std::max(minY, std::min(r.top(), maxY)));
    return r;
}

QRect UsableArea(const QRect& available, const QRect& geometry, const QString& platformName)
{
    // An available area that differs from the geometry shows that the platform does report its
    // panels, so nothing more is taken off.
    if (!platformName.startsWith(QLatin1String("wayland")) || available != geometry) return available;
    // A screen at most 96 pixels high keeps its whole area, as the allowance would take half of it
    // or more.
    if (available.height() <= 2 * kShellPanelAllowance) return available;
    return available.adjusted(0, kShellPanelAllowance, 0, 0);
}

QRect UsableArea(const QScreen* screen)
{
    if (!screen) return QRect();
    return UsableArea(screen->availableGeometry(), screen->geometry(), QGuiApplication::platformName());
}

QScreen* ScreenFor(const QRect& area)
{
    for (QScreen* s : QGuiApplication::screens()) {
        // Bounding the size first moves the grip: an area 4000 wide at x = 0 has it at 2000, off a
        // 1920 wide screen, but at 960 once bounded.
        const QRect fitted(area.topLeft(), area.size().boundedTo(s->availableGeometry().size()));
        if (LiesOnAScreen(fitted, {s->geometry()})) return s;
    }
    return nullptr;
}

// Rounds down: scale 1.5 at ratio 1.5 gives 2.25 and so 2, while 0.6 at ratio 1 gives 0 and is
// raised to 1. The small addend keeps a product a hair under a whole number from losing a pixel.
int LineDevicePx(double scale, double dpr)
{
    return std::max(1, static_cast<int>(std::floor(scale * dpr + 1e-6)));
}

namespace {
constexpr Qt::WindowStates kBig = Qt::WindowMaximized | Qt::WindowFullScreen;
constexpr Qt::WindowStates kNotNormal = kBig | Qt::WindowMinimized;
} // namespace

// The window is also the parent, so the keeper is deleted with it. Both callbacks are stored and
// asked again at each change into a large state.
WindowStateKeeper::WindowStateKeeper(QWidget* window, std::function<QRect()> screenArea,
                                     std::function<QMargins()> frame)
    : QObject(window), m_window(window), m_screenArea(std::move(screenArea)), m_frame(std::move(frame))
{
    window->installEventFilter(this);
}

void WindowStateKeeper::SetNormal(const QRect& normal)
{
    m_normal = normal;
    m_history = {normal};
}

void WindowStateKeeper::RestoreState(bool bMaximized, bool bFullScreen)
{
    if (!bMaximized && !bFullScreen) return;
    QTimer::singleShot(0, this, [this, bMaximized, bFullScreen] {
        if (bFullScreen) {
            // Set by hand, because a change straight from normal to full screen has no maximized
            // old state for StateChanged to notice.
            m_bFullFromMaximized = bMaximized;
            m_window->setWindowState(Qt::WindowFullScreen | (bMaximized ? Qt::WindowMaximized : Qt::WindowNoState));
        } else {
            m_window->setWindowState(Qt::WindowMaximized);
        }
    });
}

// The request and its 1.5 second deadline are stored before setWindowState, since the change event
// may arrive during that call and StateChanged reads both.
void WindowStateKeeper::ToggleFullScreen()
{
    // Leaving full screen returns to the maximized or normal window it came
    // from.
    m_askedUntilMs = QDateTime::currentMSecsSinceEpoch() + 1500;
    if (m_window->isFullScreen()) {
        m_asked = m_bFullFromMaximized ? Qt::WindowMaximized : Qt::WindowNoState;
    } else {
        m_bFullFromMaximized = m_window->isMaximized();
        m_asked = m_window->windowState() | Qt::WindowFullScreen;
    }
    m_window->setWindowState(m_asked);
}

WindowPlacement WindowStateKeeper::Placement() const
{
    WindowPlacement p;
    const Qt::WindowStates st = m_window->windowState();
    p.fullScreen = st.testFlag(Qt::WindowFullScreen);
    // Full screen entered from the maximized window returns to it, also in
    // the next run.
    p.maximized = st.testFlag(Qt::WindowMaximized) || (p.fullScreen && m_bFullFromMaximized);
    // A minimized window also takes the remembered area; Qt's own normal geometry serves only
    // while none has been noted.
    if (st & kNotNormal)
        p.normal = m_normal.isValid() ? m_normal : m_window->normalGeometry();
    else
        p.normal = m_window->geometry();
    p.valid = p.normal.isValid();
    return p;
}

bool WindowStateKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize) NoteGeometry();
        else if (event->type() == QEvent::WindowStateChange)
            StateChanged(static_cast<QWindowStateChangeEvent*>(event)->oldState());
    }
    // Events are only observed; returning false lets the window handle them as usual.
    return false;
}

// May record an area that is already the maximized one, when the resize arrives before the new
// state. StateChanged removes it later, which is why several areas are kept and not just the last.
void WindowStateKeeper::NoteGeometry()
{
    if (!m_window->isVisible() || (m_window->windowState() & kNotNormal)) return;
    const QRect now = m_window->geometry();
    if (now == m_normal) return;
    m_normal = now;
    m_history.append(now);
    if (m_history.size() > 8) m_history.removeFirst();
}

void WindowStateKeeper::StateChanged(Qt::WindowStates old)
{
    const Qt::WindowStates now = m_window->windowState();
    // On the way to a state F11 asked for, and just after reaching it
    // (openbox sets full screen, then drops the maximized state), the
    // normal state between is passed by.
    if (!(now & kNotNormal) && (m_asked & kBig) && QDateTime::currentMSecsSinceEpoch() < m_askedUntilMs) return;
    // Only the step from a small to a large state trims the history; going between maximized and
    // full screen leaves it alone.
    if ((now & kBig) && !(old & kBig)) {
        // The areas as large as the screen came with the maximize itself.
        const QRect area = m_screenArea();
        const QMargins f = m_frame();
        // Both sides must come within 2 pixels of the room. On a 1920 x 1080 area with a 30 pixel
        // title bar that means at least 1918 x 1048, so a window filling half the screen stays in
        // the history.
        auto looksBig = [&](const QRect& r) {
            return r.width() >= area.width() - f.left() - f.right() - 2 &&
                   r.height() >= area.height() - f.top() - f.bottom() - 2;
        };
        while (m_history.size() > 1 && looksBig(m_history.last())) m_history.removeLast();
        if (!m_history.isEmpty()) m_normal = m_history.last();
    }
    // Catches full screen entered without ToggleFullScreen, which sets the flag itself.
    if ((now & Qt::WindowFullScreen) && !(old & Qt::WindowFullScreen) && (old & Qt::WindowMaximized))
        m_bFullFromMaximized = true;
    if (!(now & Qt::WindowFullScreen) && (now & Qt::WindowMaximized)) m_bFullFromMaximized = false;
    if ((old & kBig) && !(now & kNotNormal) && m_normal.isValid()) {
        m_bFullFromMaximized = false;
        // Back to the normal window: a window manager that leaves it at the
        // large size (icewm after a start in full screen) gets the normal
        // size and place back.
        QTimer::singleShot(100, this, [this] {
            // State and area are checked again when the timer fires. m_normal is read then too, so
            // an area noted in the meantime is kept and not overwritten.
            if (!(m_window->windowState() & kNotNormal) && m_window->geometry() != m_normal)
                m_window->setGeometry(m_normal);
        });
    }
}
