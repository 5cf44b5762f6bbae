// The progress bar's properties and their clamping rules, apart from any
// widget: the net lag bar's band is read back from BarColor, so the engine
// works with this model and the widget redraws when it changes.
#pragma once

#include <QColor>
#include <cstdint>

class ProgBarModel {
public:
    ProgBarModel() = default;
    virtual ~ProgBarModel() = default;

    // An invalid colour stands for the system colour named as the default
    // (button face for the background, highlight for the bar).
    QColor BackColor() const { return m_backColor; }
    void SetBackColor(const QColor& c);
    QColor BarColor() const { return m_barColor; }
    void SetBarColor(const QColor& c);
    bool Vertical() const { return m_vertical; }
    void SetVertical(bool v);
    int32_t Max() const { return m_max; }
    void SetMax(int32_t v);
    int32_t Min() const { return m_min; }
    void SetMin(int32_t v);
    int32_t Value() const { return m_value; }
    void SetValue(int32_t v);
    int32_t BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(int32_t v);

protected:
    virtual void Redraw() {}
    virtual void Relayout() { Redraw(); }

private:
    QColor m_backColor;
    QColor m_barColor;
    bool m_vertical = false;
    int32_t m_max = 100;
    int32_t m_min = 0;
    int32_t m_value = 50;
    int32_t m_borderStyle = 1;
};
