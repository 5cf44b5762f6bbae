#include "widgets/progbar.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "widgets/windowstate.h"

ProgBar::ProgBar(QWidget* parent) : QWidget(parent)
{
    // A new control runs every setter once with its default, in the order
    // of its interface, so that the widget reflects each of them.
    SetBackColor(BackColor());
    SetBarColor(BarColor());
    SetVertical(Vertical());
    SetMax(Max());
    SetMin(Min());
    SetValue(Value());
    SetBorderStyle(BorderStyle());
}

ProgBar::Fill ProgBar::FillRects(const ProgBarModel& m, const QRectF& inner)
{
    // The inner drawing scale measures Max - Min units along each side.
    const double range = static_cast<double>(m.Max()) - m.Min();
    const double d = static_cast<double>(m.Value()) - m.Min();
    const double sx = inner.width() / range;
    const double sy = inner.height() / range;
    const double W = range, H = range;

    Fill f;
    f.hasBar = d >= 1;
    if (!m.Vertical()) {
        // Background from (d, 0) to (W, H); bar from (0, 0) to (d, H).
        f.back = QRectF(QPointF(d * sx, 0), QPointF(W * sx, H * sy));
        if (f.hasBar) f.bar = QRectF(QPointF(0, 0), QPointF(d * sx, H * sy));
    } else {
        // Background from (0, 0) to (W, H - d); bar from (0, H) up to (W, H - d).
        f.back = QRectF(QPointF(0, 0), QPointF(W * sx, (H - d) * sy));
        if (f.hasBar) f.bar = QRectF(QPointF(0, (H - d) * sy), QPointF(W * sx, H * sy));
    }
    return f;
}

QRectF ProgBar::InnerRect() const
{
    const double dpr = devicePixelRatioF();
    const double b = BorderStyle() == 1 ? BorderDevicePx(dpr) / dpr : 0;
    return QRectF(rect()).adjusted(b, b, -b, -b);
}

void ProgBar::SetBorderScale(double scale)
{
    if (scale <= 0 || scale == m_borderScale) return;
    m_borderScale = scale;
    update();
}

int ProgBar::BorderDevicePx(double dpr) const
{
    return LineDevicePx(m_borderScale, dpr);
}

QColor ProgBar::EffectiveBackColor() const
{
    return BackColor().isValid() ? BackColor() : palette().color(QPalette::Button);
}

QColor ProgBar::EffectiveBarColor() const
{
    return BarColor().isValid() ? BarColor() : palette().color(QPalette::Highlight);
}

void ProgBar::Redraw()
{
    update();
}

void ProgBar::Relayout()
{
    // The scale follows the widget's size at paint time, so a relayout is a
    // redraw.
    update();
}

void ProgBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRectF inner = InnerRect();
    const Fill f = FillRects(*this, inner);
    p.translate(inner.topLeft());
    p.fillRect(f.back, EffectiveBackColor());
    if (f.hasBar) p.fillRect(f.bar, EffectiveBarColor());
    p.resetTransform();
    if (BorderStyle() == 1) {
        // In whole device pixels from the first whole device pixel inside
        // the control, so all four sides are equally wide at any ratio.
        const QTransform device = p.deviceTransform();
        const double dpr = device.m11() > 0 ? device.m11() : 1.0;
        const QPointF origin = device.map(QPointF(0, 0));
        const QPointF start(std::ceil(origin.x() - 1e-6), std::ceil(origin.y() - 1e-6));
        const int w = int(std::floor(origin.x() + width() * dpr + 1e-6) - start.x());
        const int h = int(std::floor(origin.y() + height() * dpr + 1e-6) - start.y());
        p.setWorldTransform(QTransform(1 / dpr, 0, 0, 1 / dpr, (start.x() - origin.x()) / dpr,
                                       (start.y() - origin.y()) / dpr));
        const int b = BorderDevicePx(dpr);
        const QColor c = palette().color(QPalette::Shadow);
        p.fillRect(QRect(0, 0, w, b), c);
        p.fillRect(QRect(0, h - b, w, b), c);
        p.fillRect(QRect(0, 0, b, h), c);
        p.fillRect(QRect(w - b, 0, b, h), c);
    }
}

void ProgBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Click();
    QWidget::mouseReleaseEvent(event);
}
