// ProgBar: the program's own progress bar control. It fills from one edge
// the share of its length that Value takes between Min and Max, in BarColor
// over BackColor, lying horizontal or standing vertical, with or without a
// thin border. The properties and their clamping live in ProgBarModel.
#pragma once

#include <QRectF>
#include <QWidget>

#include "screen/progbarmodel.h"

class ProgBar : public QWidget, public ProgBarModel {
    Q_OBJECT
public:
    explicit ProgBar(QWidget* parent = nullptr);

    // What a redraw paints inside the border, in the inner rectangle's
    // coordinates: the background part, and the bar part when Value - Min
    // is at least 1.
    struct Fill {
        QRectF back;
        QRectF bar;
        bool hasBar = false;
    };
    static Fill FillRects(const ProgBarModel& model, const QRectF& inner);

    // The area inside the border.
    QRectF InnerRect() const;
    // The thin border follows the window's display scale: a design pixel
    // at the scale, in whole device pixels (as the map's lines).
    void SetBorderScale(double scale);
    // The border's width in device pixels at a device pixel ratio; BorderPx
    // at a ratio of 1.
    int BorderDevicePx(double dpr) const;
    int BorderPx() const { return BorderDevicePx(1.0); }
    // The colours actually painted (system colours for unset ones).
    QColor EffectiveBackColor() const;
    QColor EffectiveBarColor() const;

signals:
    void Click();

protected:
    void Redraw() override;
    void Relayout() override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    double m_borderScale = 1.0;
};
