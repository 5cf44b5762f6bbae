// grdMap: the map grid, a widget of our own that paints equal cells, each
// with one picture or none, with switchable lines between them. One cell
// at a time is addressed (the current cell), as the engine draws. The main
// window gives it a display scale when the player makes the window larger:
// pictures, lines and frame grow with it, the sizes in twips stay.
#pragma once

#include <QVector>
#include <QWidget>

#include "screen/view.h"

class MapGrid : public QWidget {
    Q_OBJECT
public:
    explicit MapGrid(QWidget* parent = nullptr);

    // Column and row count; pictures of cells that remain are kept.
    void SetCols(int cols);
    void SetRows(int rows);
    int Cols() const { return m_cols; }
    int Rows() const { return m_rows; }

    // Every column's width and every row's height, in twips.
    void SetCellSizeTwips(int cellTw);
    int CellSizeTwips() const { return m_cellTw; }
    // A cell on the screen, in pixels: the picture's size with lines on; a
    // whole pitch (picture and line) with lines off, as 490 twips hold.
    int CellSizePx() const;

    // The display scale, 1 at the window's design size.
    void SetScale(double scale);
    double Scale() const { return m_scale; }
    // The size the cell pictures are drawn at, and the width of a line and
    // of the frame, in pixels at a device pixel ratio of 1.
    int PicturePx() const;
    int LinePx() const;
    // The same in device pixels at a device pixel ratio: whole pixels, so
    // every line is as wide as every other and every cell as large as every
    // other at any ratio (at 1.5 a design pixel is not a whole one).
    int PictureDevicePx(double dpr) const;
    int LineDevicePx(double dpr) const;

    // The lines between cells.
    void SetGridLines(bool bOn);
    bool GridLines() const { return m_lines; }

    // The current cell: column first, then row, as the grid's Col and Row.
    void SetCol(int col) { m_col = col; }
    void SetRow(int row) { m_row = row; }
    int Col() const { return m_col; }
    int Row() const { return m_row; }

    // The current cell's picture; None clears it.
    void SetCellPicture(CellPic pic);
    CellPic Picture(int col, int row) const;

    // The pixel rectangle of a cell inside the widget.
    QRect CellRect(int col, int row) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The map in device pixels: where the first cell starts, relative to the
    // first whole device pixel inside the widget, and the sizes.
    struct DeviceLayout {
        double dpr = 1;
        int line = 1, picture = 32, pitch = 33;
        QPoint cells;   // the first cell's top left
        QRect frame;    // the frame's outer edge
    };
    DeviceLayout LayoutAt(double dpr, QSizeF deviceSize) const;
    void Resize(int cols, int rows);
    int Pitch() const;

    int m_cols = 0;
    int m_rows = 0;
    int m_cellTw = 480;
    double m_scale = 1.0;
    bool m_lines = true;
    int m_col = 0;
    int m_row = 0;
    QVector<CellPic> m_cells;
};
