#include "ui/progbar.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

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
    const int b = BorderStyle() == 1 ? m_borderPx : 0;
    return QRectF(rect()).adjusted(b, b, -b, -b);
}

void ProgBar::SetBorderPx(int px)
{
    px = std::max(1, px);
    if (px == m_borderPx) return;
    m_borderPx = px;
    update();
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
        const double half = m_borderPx / 2.0;
        p.setPen(QPen(palette().color(QPalette::Shadow), m_borderPx, Qt::SolidLine, Qt::SquareCap,
                      Qt::MiterJoin));
        p.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
    }
}

void ProgBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Click();
    QWidget::mouseReleaseEvent(event);
}
