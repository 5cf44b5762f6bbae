/*
 * The setters keep 0 <= minimum < maximum and the value between the two, in whatever order they
 * are called, and then trigger the redraw hooks.
 */
#include "screen/progbarmodel.h"

void ProgBarModel::SetBackColor(const QColor& c)
{
    m_backColor = c;
    Redraw();
}

void ProgBarModel::SetBarColor(const QColor& c)
{
    m_barColor = c;
    Redraw();
}

void ProgBarModel::SetVertical(bool v)
{
    m_vertical = v;
    Relayout();
}

void ProgBarModel::SetMax(int32_t v)
{
    if (v < 1) v = 1;
    if (v <= m_min) v = m_min + 1;
    m_max = v;
    // The new limit is stored first because SetValue clamps against it: a value of 50 under a new
    // maximum of 30 becomes 30.
    if (m_value > v) SetValue(v);
    Relayout();
}

void ProgBarModel::SetMin(int32_t v)
{
    if (v >= m_max) v = m_max - 1;
    if (v < 0) v = 0;
    m_min = v;
    if (m_value < v) SetValue(v);
    Relayout();
}

void ProgBarModel::SetValue(int32_t v)
{
    if (v > m_max) v = m_max;
    if (v < m_min) v = m_min;
    m_value = v;
    Redraw();
}

void ProgBarModel::SetBorderStyle(int32_t v)
{
    if (v < 0) v = 0;
    if (v > 1) v = 1;
    m_borderStyle = v;
    Relayout();
}
