// The accessible interfaces of the game's own widgets, as a screen reader
// reads them through Qt's accessibility (AT-SPI on Linux):
//   - the map grid as a table of its rows and columns, each cell named by
//     what stands there and by its place ("virus, row 3, column 17");
//   - the lag bar as a progress bar named "Net lag" whose value carries the
//     lag and its band;
//   - the message box as a dialog that exposes only the controls it shows
//     (its unused buttons and its hidden title label stay out).
#pragma once

#include <QString>

#include "screen/view.h"

class MapGrid;
class QAccessibleEvent;
class QAccessibleInterface;
class QWidget;

// Installs the interfaces' factory; once per program, later calls do
// nothing.
void InstallAccessibleInterfaces();

// Assistive technology is active: a platform bridge (AT-SPI) serves a screen
// reader, or QAccessible::setActive(true) said so. On a platform without a
// bridge (offscreen) only the latter can, and QAccessible::isActive() stays
// false there.
bool AccessibilityOn();
// Sends an accessibility event: through Qt to the platform bridge, or, on a
// platform without one while AccessibilityOn(), to the installed update
// handler (which Qt itself would not call).
void SendAccessibleEvent(QAccessibleEvent* event);

// What a cell's picture shows, in words: "Tansy", "virus", "infected cell",
// "dead Tansy", "empty".
QString CellWord(CellPic pic);

// Tells a screen reader that a cell's picture (its name) has changed.
void NotifyCellChanged(MapGrid* grid, int row, int col);

// Speaks text for the map: a notification in a status bar inside the map
// shows with it, the event a screen reader speaks without the focus moving
// (Qt 6.4 has no announcement event, and its name and description change
// events carry no text for the screen reader); in a status bar the
// notification is spoken by its text alone, with no role word before it.
void SetMapAnnouncement(MapGrid* grid, const QString& text);
// The same for any other widget of the game (a window that speaks a
// result, such as a name stored in the lists).
void Announce(QWidget* owner, const QString& text);
// The last text spoken for the map.
QString MapAnnouncement(MapGrid* grid);

// Back in the main window from one of the game's own windows (a box, the
// lists, the help), a screen reader starts over as if the player came from
// another program: the window, then the focused map with its size ("Ombrix
// frame. Map. table with 14 rows 24 columns."), some four seconds before
// the turn's own text. QuietReturn moves the reader's point of regard from
// the map to a place inside it that says nothing: the reader stops what it
// has begun to say and says nothing for the place. Send it when the map
// has the focus again and before anything it is to speak; while the map has
// no focus the screen reader ignores it.
void QuietReturn(MapGrid* grid);
// The place QuietReturn moves to (for tests), made the first time.
QAccessibleInterface* QuietPlace(MapGrid* grid);

// Where the active descendant's change goes: the AT-SPI bus, Qt's own
// bridge leaving the event out; or, given here, a function (for tests).
// nullptr puts the bus back.
using ActiveDescendantSink = void (*)(QAccessibleInterface* owner, QAccessibleInterface* descendant);
void SetActiveDescendantSink(ActiveDescendantSink sink);
