#include "widgets/mapgrid.h"

#include <QPainter>
#include <QPaintEvent>
#include <cmath>

#include "widgets/cellpictures.h"
#include "widgets/twips.h"
#include "widgets/windowstate.h"

namespace {
const QColor kLineColor(192, 192, 192);
const QColor kFrameColor(128, 128, 128);
} // namespace

MapGrid::MapGrid(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    // The map never mirrors: row 1, column 1 stays at the top left under a
    // right-to-left language too.
    setLayoutDirection(Qt::LeftToRight);
}

void MapGrid::SetCols(int cols)
{
    Resize(cols, m_rows);
}

void MapGrid::SetRows(int rows)
{
    Resize(m_cols, rows);
}

void MapGrid::Resize(int cols, int rows)
{
    cols = std::max(cols, 0);
    rows = std::max(rows, 0);
    if (cols == m_cols && rows == m_rows) return;
    QVector<CellPic> cells(cols * rows, CellPic::None);
    for (int c = 0; c < std::min(cols, m_cols); ++c)
        for (int r = 0; r < std::min(rows, m_rows); ++r) cells[r * cols + c] = m_cells[r * m_cols + c];
    m_cells = std::move(cells);
    m_cols = cols;
    m_rows = rows;
    update();
}

void MapGrid::SetCellSizeTwips(int cellTw)
{
    m_cellTw = cellTw;
    update();
}

void MapGrid::SetScale(double scale)
{
    if (scale <= 0 || scale == m_scale) return;
    m_scale = scale;
    update();
}

int MapGrid::PicturePx() const
{
    return PictureDevicePx(1.0);
}

int MapGrid::LinePx() const
{
    return LineDevicePx(1.0);
}

int MapGrid::PictureDevicePx(double dpr) const
{
    // Rounded down, so that the cells with their lines always fit the
    // grid's scaled area: 24 pitches of 33 pixels need 793 of 798 at the
    // design size. Below the design size a line stays a whole pixel while
    // the picture shrinks, so the picture is made smaller still where the
    // framed map would not fit the grid's area.
    int picture = std::max(1, static_cast<int>(std::floor(kCellPicturePx * m_scale * dpr + 1e-6)));
    if (m_cols > 0 && m_rows > 0 && !size().isEmpty()) {
        const int line = LineDevicePx(dpr);
        const int roomW = static_cast<int>(std::floor(width() * dpr + 1e-6)) - 3 * line - 1;
        const int roomH = static_cast<int>(std::floor(height() * dpr + 1e-6)) - 3 * line - 1;
        picture = std::max(1, std::min({picture, roomW / m_cols - line, roomH / m_rows - line}));
    }
    return picture;
}

int MapGrid::LineDevicePx(double dpr) const
{
    return ::LineDevicePx(m_scale, dpr);
}

int MapGrid::CellSizePx() const
{
    // 480 twips are the 32-pixel picture; 490 the whole 33-pixel pitch.
    return m_cellTw >= 490 ? Pitch() : PicturePx();
}

void MapGrid::SetGridLines(bool bOn)
{
    m_lines = bOn;
    update();
}

void MapGrid::SetCellPicture(CellPic pic)
{
    if (m_col < 0 || m_col >= m_cols || m_row < 0 || m_row >= m_rows) return;
    CellPic& cell = m_cells[m_row * m_cols + m_col];
    if (cell == pic) return;
    cell = pic;
    update(CellRect(m_col, m_row).adjusted(-1, -1, 1, 1));
}

CellPic MapGrid::Picture(int col, int row) const
{
    if (col < 0 || col >= m_cols || row < 0 || row >= m_rows) return CellPic::None;
    return m_cells[row * m_cols + col];
}

int MapGrid::Pitch() const
{
    // The same with lines on or off, so the pictures stay where they are.
    return PicturePx() + LinePx();
}

MapGrid::DeviceLayout MapGrid::LayoutAt(double dpr, QSizeF deviceSize) const
{
    // The frame, as wide as a line, runs right around the outer lines, so
    // it stays close to the cells at every scale; the framed map sits in
    // the middle of the grid's area (deviceSize: the whole device pixels
    // the grid covers). Without lines a cell takes its line's
    // place too, so the cells stay where they are.
    DeviceLayout l;
    l.dpr = dpr;
    l.line = LineDevicePx(dpr);
    l.picture = PictureDevicePx(dpr);
    l.pitch = l.picture + l.line;
    const int w = m_cols * l.pitch + 3 * l.line;
    const int h = m_rows * l.pitch + 3 * l.line;
    const int left = std::max(0, (static_cast<int>(std::floor(deviceSize.width() + 1e-6)) - w) / 2);
    const int top = std::max(0, (static_cast<int>(std::floor(deviceSize.height() + 1e-6)) - h) / 2);
    l.frame = QRect(left, top, w, h);
    l.cells = QPoint(left + 2 * l.line, top + 2 * l.line);
    return l;
}

QRect MapGrid::CellRect(int col, int row) const
{
    // In the widget's pixels, from the device layout at the widget's ratio
    // (the widget is taken to start on a whole device pixel).
    const double dpr = devicePixelRatioF();
    const DeviceLayout l = LayoutAt(dpr, QSizeF(size()) * dpr);
    const int cell = m_cellTw >= 490 ? l.pitch : l.picture;
    const QPointF tl(l.cells.x() + col * l.pitch, l.cells.y() + row * l.pitch);
    const QPointF br(tl.x() + cell, tl.y() + cell);
    return QRect(QPoint(int(std::floor(tl.x() / dpr + 1e-6)), int(std::floor(tl.y() / dpr + 1e-6))),
                 QPoint(int(std::ceil(br.x() / dpr - 1e-6)) - 1, int(std::ceil(br.y() / dpr - 1e-6)) - 1));
}

void MapGrid::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.fillRect(event->rect(), Qt::white);
    if (m_cols == 0 || m_rows == 0) return;

    // Everything below is drawn in whole device pixels, from the first
    // whole device pixel inside the widget: at a fractional ratio a widget
    // may start inside a device pixel, and lines a design pixel wide would
    // come out one and two pixels wide by turns.
    const QTransform device = p.deviceTransform();
    const double dpr = device.m11() > 0 ? device.m11() : 1.0;
    const QPointF origin = device.map(QPointF(0, 0));
    const QPointF start(std::ceil(origin.x() - 1e-6), std::ceil(origin.y() - 1e-6));
    const QSizeF room(std::floor(origin.x() + width() * dpr + 1e-6) - start.x(),
                      std::floor(origin.y() + height() * dpr + 1e-6) - start.y());
    p.setWorldTransform(QTransform(1 / dpr, 0, 0, 1 / dpr, (start.x() - origin.x()) / dpr,
                                   (start.y() - origin.y()) / dpr));
    const DeviceLayout l = LayoutAt(dpr, room);
    const int line = l.line;
    const QRect& f = l.frame;
    p.fillRect(QRect(f.left(), f.top(), f.width(), line), kFrameColor);
    p.fillRect(QRect(f.left(), f.bottom() - line + 1, f.width(), line), kFrameColor);
    p.fillRect(QRect(f.left(), f.top(), line, f.height()), kFrameColor);
    p.fillRect(QRect(f.right() - line + 1, f.top(), line, f.height()), kFrameColor);

    const int pitch = l.pitch;
    if (m_lines) {
        const int x0 = l.cells.x() - line, y0 = l.cells.y() - line;
        const int w = m_cols * pitch + line, h = m_rows * pitch + line;
        for (int c = 0; c <= m_cols; ++c) p.fillRect(QRect(x0 + c * pitch, y0, line, h), kLineColor);
        for (int r = 0; r <= m_rows; ++r) p.fillRect(QRect(x0, y0 + r * pitch, w, line), kLineColor);
    }
    // The area to repaint, in the same device pixels.
    const QRect dirty = p.worldTransform().inverted().mapRect(QRectF(event->rect())).toAlignedRect();
    for (int r = 0; r < m_rows; ++r) {
        for (int c = 0; c < m_cols; ++c) {
            const CellPic pic = m_cells[r * m_cols + c];
            if (pic == CellPic::None) continue;
            const QRect cell(l.cells.x() + c * pitch, l.cells.y() + r * pitch, l.picture, l.picture);
            if (!cell.intersects(dirty)) continue;
            // The picture at the top left of its cell, as in a grid control;
            // a cell without lines keeps the same pitch. It is rendered from
            // its SVG at the device pixels drawn, never stretched.
            p.drawPixmap(cell.topLeft(), CellDevicePicture(pic, l.picture));
        }
    }
}
