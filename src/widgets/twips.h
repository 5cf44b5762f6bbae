// Window geometry is kept in twips (1/1440 inch) wherever a number can be
// seen; it becomes pixels only here, at the widget boundary. 15 twips make
// one pixel at 96 dpi; Qt scales the pixels for high-dpi screens.
#pragma once

#include <QRect>
#include <QRectF>
#include <QString>
#include <Qt>
#include <cmath>

constexpr double kTwipsPerPixel = 15.0;

inline int TwipsToPx(double twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

inline double PxToTwips(double px)
{
    return px * kTwipsPerPixel;
}

// A control's Left, Top, Width, Height in twips as a pixel rectangle.
inline QRect TwipsRect(double left, double top, double width, double height)
{
    return QRect(TwipsToPx(left), TwipsToPx(top), TwipsToPx(width), TwipsToPx(height));
}

// The same at a display scale: the main window draws its layout larger when
// the player makes the window larger. Scale 1 gives exactly TwipsRect.
inline QRect ScaledTwipsRect(const QRectF& twips, double scale)
{
    return TwipsRect(twips.x() * scale, twips.y() * scale, twips.width() * scale, twips.height() * scale);
}

// A rectangle laid out from the left edge of a parent `parentWidth` wide,
// as it stands in a window of that direction: mirrored (x' = width - x - w)
// right to left, as it is left to right. The twips stay the design's.
inline QRect ForDirection(const QRect& rect, int parentWidth, Qt::LayoutDirection direction)
{
    if (direction != Qt::RightToLeft) return rect;
    return QRect(parentWidth - rect.x() - rect.width(), rect.y(), rect.width(), rect.height());
}

// A label's or a text box's alignment as it stands in a window of that
// direction. A plain text is aligned by the direction of its own first
// letter, so a number, a name or a line that begins in Latin letters would
// keep its left-to-right side in a mirrored window, away from the caption
// or the edge it belongs to. Right to left the alignment is therefore made
// absolute and mirrored (left becomes right); left to right it stays as it
// is.
inline Qt::Alignment AlignForDirection(Qt::Alignment align, Qt::LayoutDirection direction)
{
    if (direction != Qt::RightToLeft || (align & Qt::AlignAbsolute)) return align;
    Qt::Alignment horizontal = align & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify);
    if (horizontal == Qt::AlignRight) horizontal = Qt::AlignLeft;
    else if (horizontal == Qt::AlignLeft || horizontal == Qt::Alignment()) horizontal = Qt::AlignRight;
    return (align & Qt::AlignVertical_Mask) | horizontal | Qt::AlignAbsolute;
}

// A plain text as it reads in a window of that direction: right to left, a
// text that does not begin in a right-to-left script (a number, a name, a
// Latin word) is led by a right-to-left mark, so that it too reads from the
// right, its punctuation on the left; left to right it stays as it is.
inline QString ReadInDirection(const QString& text, Qt::LayoutDirection direction)
{
    if (direction != Qt::RightToLeft || text.isRightToLeft()) return text;
    return QChar(0x200F) + text;
}
