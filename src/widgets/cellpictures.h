// The pictures the map is drawn with (imgPlayer(1) to imgPlayer(9),
// imgVirus, imgInfected, imgDeath), rendered from the compiled-in SVG files
// at the size the map draws them and the screen's device pixel ratio, so
// that they stay crisp at any window size.
#pragma once

#include <QPixmap>
#include <QString>

#include "screen/view.h"

// The logical size of a cell picture at the window's design size, in pixels.
constexpr int kCellPicturePx = 32;

// The resource path of a cell picture's SVG file (empty for None).
QString CellPictureResource(CellPic pic);

// The picture rendered sizePx x sizePx logical pixels (a null pixmap for
// None). Rendered when first asked for at that size; each picture keeps its
// latest size, so a larger window renders its pictures again once.
const QPixmap& CellPicture(CellPic pic, int sizePx = kCellPicturePx);

// The picture rendered devicePx x devicePx device pixels, for drawing in
// device pixels (its own ratio is 1). Kept apart from CellPicture, with the
// same rule: each picture keeps its latest size.
const QPixmap& CellDevicePicture(CellPic pic, int devicePx);

// Renders an SVG resource at a logical size and a device pixel ratio; a
// null pixmap when the file cannot be read.
QPixmap RenderSvg(const QString& resource, QSize logicalSize, qreal dpr);
