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

#include "ui/screen/view.h"

class MapGrid;

// Installs the interfaces' factory; once per program, later calls do
// nothing.
void InstallAccessibleInterfaces();

// What a cell's picture shows, in words: "Tansy", "virus", "infected cell",
// "dead Tansy", "empty".
QString CellWord(CellPic pic);

// Tells a screen reader that a cell's picture (its name) has changed.
void NotifyCellChanged(MapGrid* grid, int row, int col);

// The map's accessible description becomes text, with the change event
// that a screen reader speaks for the focused map.
void SetMapAnnouncement(MapGrid* grid, const QString& text);
