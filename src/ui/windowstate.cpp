/*
 * Carries a window's placement between a widget, a WindowPlacement value and an INI file.
 * PlacementOf fills the value from a widget, SaveWindowPlacement writes it, and
 * LoadWindowPlacement reads it back under the same group and keys. Both file functions ask for the
 * path on each call, so an override must be set before them. LiesOnAScreen works on plain
 * rectangles, which ScreenAreas can supply.
 */
#include "ui/windowstate.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>

namespace {

// Returned by reference, so the setter writes the same string that WindowSettingsPath reads.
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
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/ombrix/window.conf");
}

void SetWindowSettingsPath(const QString& path)
{
    PathOverride() = path;
}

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
    // The two flags are filled in even when the numbers turn out damaged, so callers must check
    // valid before using normal.
    p.maximized = s.value(QStringLiteral("maximized"), false).toBool();
    p.fullScreen = s.value(QStringLiteral("fullScreen"), false).toBool();
    s.endGroup();
    // A size the window could never have is a damaged entry: forgotten.
    p.valid = okX && okY && okW && okH && w > 0 && h > 0 && w <= 32767 && h <= 32767;
    if (p.valid) p.normal = QRect(x, y, w, h);
    return p;
}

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
    // Writes now rather than in the destructor, which would run after the status below had been
    // read.
    s.sync();
    return s.status() == QSettings::NoError;
}

bool LiesOnAScreen(const QRect& area, const QList<QRect>& screens)
{
    // An area at (100, 50), 800 wide, gives the point (500, 50). With y = -10 over a single screen
    // starting at (0, 0) the answer is false, however much of the window shows.
    const QPoint grip(area.x() + area.width() / 2, area.y());
    for (const QRect& screen : screens)
        if (screen.contains(grip)) return true;
    return false;
}

QList<QRect> ScreenAreas()
{
    QList<QRect> areas;
    // geometry() includes the space under panels, so a top edge there still counts as on screen.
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
