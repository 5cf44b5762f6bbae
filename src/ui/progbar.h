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
    // The thin border's width in pixels: 1 at the window's design size,
    // wider when the window draws its layout larger.
    void SetBorderPx(int px);
    int BorderPx() const { return m_borderPx; }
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
    int m_borderPx = 1;
};
