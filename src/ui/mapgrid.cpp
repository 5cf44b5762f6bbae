#include "ui/mapgrid.h"

#include <QPainter>
#include <QPaintEvent>
#include <cmath>

#include "ui/cellpictures.h"
#include "ui/twips.h"

namespace {
const QColor kLineColor(192, 192, 192);
const QColor kFrameColor(128, 128, 128);
} // namespace

MapGrid::MapGrid(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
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
    // Rounded down, so that the cells with their lines always fit the
    // grid's scaled area: 24 pitches of 33 pixels need 793 of 798 at the
    // design size, and the margin grows with the scale.
    return std::max(1, static_cast<int>(std::floor(kCellPicturePx * m_scale + 1e-9)));
}

int MapGrid::LinePx() const
{
    return std::max(1, static_cast<int>(std::floor(m_scale + 1e-9)));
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
    update(CellRect(m_col, m_row));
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

QPoint MapGrid::Origin() const
{
    // The cells sit in the middle of the grid's area, inside the frame;
    // a line runs before the first row and column, and after each cell.
    // Without lines a cell takes its line's place too, so the cells stay
    // where they are.
    const int line = LinePx();
    const int w = m_cols * Pitch() + line;
    const int h = m_rows * Pitch() + line;
    return QPoint(std::max(line, (width() - w) / 2) + line, std::max(line, (height() - h) / 2) + line);
}

QRect MapGrid::CellRect(int col, int row) const
{
    const QPoint o = Origin();
    const int cell = CellSizePx();
    return QRect(o.x() + col * Pitch(), o.y() + row * Pitch(), cell, cell);
}

void MapGrid::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.fillRect(event->rect(), Qt::white);
    // The frame, as wide as a line.
    const int line = LinePx();
    const QRect all = rect();
    p.fillRect(QRect(all.left(), all.top(), all.width(), line), kFrameColor);
    p.fillRect(QRect(all.left(), all.bottom() - line + 1, all.width(), line), kFrameColor);
    p.fillRect(QRect(all.left(), all.top(), line, all.height()), kFrameColor);
    p.fillRect(QRect(all.right() - line + 1, all.top(), line, all.height()), kFrameColor);
    if (m_cols == 0 || m_rows == 0) return;

    const QPoint o = Origin();
    const int pitch = Pitch();
    if (m_lines) {
        const int x0 = o.x() - line, y0 = o.y() - line;
        const int w = m_cols * pitch + line, h = m_rows * pitch + line;
        for (int c = 0; c <= m_cols; ++c) p.fillRect(QRect(x0 + c * pitch, y0, line, h), kLineColor);
        for (int r = 0; r <= m_rows; ++r) p.fillRect(QRect(x0, y0 + r * pitch, w, line), kLineColor);
    }
    const int picPx = PicturePx();
    for (int r = 0; r < m_rows; ++r) {
        for (int c = 0; c < m_cols; ++c) {
            const CellPic pic = m_cells[r * m_cols + c];
            if (pic == CellPic::None) continue;
            const QRect cell = CellRect(c, r);
            if (!cell.intersects(event->rect())) continue;
            // The picture at the top left of its cell, as in a grid control;
            // a cell without lines keeps the same pitch. It is rendered from
            // its SVG at the size drawn, never stretched.
            p.drawPixmap(cell.topLeft(), CellPicture(pic, picPx));
        }
    }
}
