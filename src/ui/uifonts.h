// The font of the game's windows: "MS Sans Serif" at 9.75 points, or a
// sans-serif font of the system where that is not installed.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QString>
#include <algorithm>
#include <cmath>

inline QFont UiFont(bool bold, qreal pointSize = 9.75)
{
    QFont f;
    // One family and a style hint: where it is missing the system's font
    // configuration picks its sans-serif font in a single lookup (a list of
    // fallback families costs a lookup each at start-up), and the status
    // strip shrinks the size if that font runs wider.
    f.setFamilies({QStringLiteral("MS Sans Serif")});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(pointSize);
    f.setWeight(bold ? QFont::Bold : QFont::Normal);
    return f;
}

// A text that has to fit a width in pixels, in the regular or bold font.
struct FitText {
    QString text;
    bool bold = false;
    int widthPx = 0;
};

// The largest size up to `full` points (9.75 at the window's design size),
// in quarter points, at which every text fits its width: a wider fallback
// font is set a little smaller. Widths grow nearly in proportion to the
// size, so the size is estimated from one measurement at `full` points and
// then checked, which loads only a font or two instead of one per quarter
// point.
inline qreal FittedPointSize(const QList<FitText>& texts, qreal full = 9.75)
{
    auto fitsAt = [&texts](qreal size) {
        const QFontMetricsF regular(UiFont(false, size));
        const QFontMetricsF bold(UiFont(true, size));
        for (const FitText& t : texts) {
            if ((t.bold ? bold : regular).horizontalAdvance(t.text) > t.widthPx) return false;
        }
        return true;
    };
    qreal ratio = 1.0;
    {
        const QFontMetricsF regular(UiFont(false, full));
        const QFontMetricsF bold(UiFont(true, full));
        for (const FitText& t : texts) {
            const qreal w = (t.bold ? bold : regular).horizontalAdvance(t.text);
            if (w > t.widthPx && w > 0) ratio = std::min(ratio, t.widthPx / w);
        }
    }
    if (ratio >= 1.0) return full;
    qreal size = std::max(6.0, std::floor(full * ratio * 4.0) / 4.0);
    while (size > 6.0 && !fitsAt(size)) size -= 0.25;
    return size;
}
