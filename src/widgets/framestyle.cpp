/*
 * Wraps a base style and nudges plain and group box frames while they are painted at a fractional
 * pixel ratio.
 */
#include "widgets/framestyle.h"

#include <QApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QStyleFactory>
#include <cmath>

// The default base is a fresh instance by name, because setStyle() deletes the application's old
// style.
CrispFrameStyle::CrispFrameStyle(QStyle* base)
    : QProxyStyle(base ? base : QStyleFactory::create(QApplication::style()->name()))
{
}

void CrispFrameStyle::drawPrimitive(PrimitiveElement pe, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const
{
    const bool bFrame = pe == PE_Frame || pe == PE_FrameGroupBox;
    const qreal dpr = painter && painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    if (!bFrame || dpr == std::floor(dpr)) {
        QProxyStyle::drawPrimitive(pe, option, painter, widget);
        return;
    }
    painter->save();
    // Painter units are logical: at 1.5 this moves 0.33, half a device pixel.
    painter->translate(0.5 / dpr, 0.5 / dpr);
    QProxyStyle::drawPrimitive(pe, option, painter, widget);
    painter->restore();
}

void UseCrispFrames()
{
    if (dynamic_cast<CrispFrameStyle*>(QApplication::style())) return;
    QApplication::setStyle(new CrispFrameStyle);
}
