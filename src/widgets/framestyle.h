// Frames that keep all four edges at any scale. At a fractional device
// pixel ratio (125%, 150%, 175%, 250%) a frame whose widget starts between
// two device pixels loses its top and left lines: the style draws them on
// the widget's first logical pixel, which falls half outside the widget's
// device area and is clipped. The frames are drawn half a device pixel
// further in there; at a whole ratio nothing changes.
#pragma once

#include <QProxyStyle>

class CrispFrameStyle : public QProxyStyle {
public:
    // Over the style given (owned), or the application's.
    explicit CrispFrameStyle(QStyle* base = nullptr);
    void drawPrimitive(PrimitiveElement pe, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

// Wraps the application's style in CrispFrameStyle.
void UseCrispFrames();
