// The pictures the map is drawn with (imgPlayer(1) to imgPlayer(9),
// imgVirus, imgInfected, imgDeath), rendered once from the compiled-in SVG
// files at the screen's device pixel ratio so that they stay crisp.
#pragma once

#include <QPixmap>
#include <QString>

#include "ui/screen/view.h"

// The logical size of a cell picture, in pixels.
constexpr int kCellPicturePx = 32;

// The resource path of a cell picture's SVG file (empty for None).
QString CellPictureResource(CellPic pic);

// The rendered picture (a null pixmap for None). Rendered on first use.
const QPixmap& CellPicture(CellPic pic);

// Renders an SVG resource at a logical size and a device pixel ratio; a
// null pixmap when the file cannot be read.
QPixmap RenderSvg(const QString& resource, QSize logicalSize, qreal dpr);
