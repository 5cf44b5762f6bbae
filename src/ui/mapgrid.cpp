#include "ui/mapgrid.h"

#include <QPainter>
#include <QPaintEvent>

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

int MapGrid::CellSizePx() const
{
    return TwipsToPx(m_cellTw);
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
    return CellSizePx() + (m_lines ? 1 : 0);
}

QPoint MapGrid::Origin() const
{
    // The cells sit in the middle of the grid's area, inside a one-pixel
    // frame; with lines on, a line also runs before the first row and column.
    const int lead = m_lines ? 1 : 0;
    const int w = m_cols * Pitch() + lead;
    const int h = m_rows * Pitch() + lead;
    return QPoint(std::max(1, (width() - w) / 2) + lead, std::max(1, (height() - h) / 2) + lead);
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
    p.setPen(kFrameColor);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (m_cols == 0 || m_rows == 0) return;

    const QPoint o = Origin();
    const int pitch = Pitch();
    if (m_lines) {
        p.setPen(kLineColor);
        const int x0 = o.x() - 1, y0 = o.y() - 1;
        const int x1 = x0 + m_cols * pitch, y1 = y0 + m_rows * pitch;
        for (int c = 0; c <= m_cols; ++c) p.drawLine(x0 + c * pitch, y0, x0 + c * pitch, y1);
        for (int r = 0; r <= m_rows; ++r) p.drawLine(x0, y0 + r * pitch, x1, y0 + r * pitch);
    }
    for (int r = 0; r < m_rows; ++r) {
        for (int c = 0; c < m_cols; ++c) {
            const CellPic pic = m_cells[r * m_cols + c];
            if (pic == CellPic::None) continue;
            const QRect cell = CellRect(c, r);
            if (!cell.intersects(event->rect())) continue;
            // The 32 x 32 picture at the top left of its cell, as in a grid
            // control; a 33-pixel cell without lines keeps the same pitch.
            p.drawPixmap(cell.topLeft(), CellPicture(pic));
        }
    }
}
