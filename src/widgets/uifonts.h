// The font of the game's windows: "MS Sans Serif" at 9.75 points, or a
// sans-serif font of the system where that is not installed.
#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QFontMetricsF>
#include <QList>
#include <QString>
#include <algorithm>
#include <cmath>

inline QFont UiFont(bool bold, qreal pointSize = 9.75)
{
    // "MS Sans Serif" where it is installed; elsewhere the system's own
    // window font, whose regular face the menus have loaded already (a font
    // asked for by another name, or with another style hint, is loaded and
    // set up again even when it comes out the same face). The status strip
    // shrinks the size if that font runs wider.
    static const bool bMsSansSerif = QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif"));
    QFont f = QGuiApplication::font();
    if (bMsSansSerif) {
        f.setFamilies({QStringLiteral("MS Sans Serif")});
        f.setStyleHint(QFont::SansSerif);
    }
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
// size, so the size is estimated from one measurement at `probe` points
// and then checked. Each size and weight is a font of its own to load and
// set up, so the probe is best a size that is loaded anyway: at start-up
// the system font's, which the menus use.
inline qreal FittedPointSize(const QList<FitText>& texts, qreal full = 9.75, qreal probe = 0)
{
    auto fitsAt = [&texts](qreal size) {
        const QFontMetricsF regular(UiFont(false, size));
        const QFontMetricsF bold(UiFont(true, size));
        for (const FitText& t : texts) {
            if ((t.bold ? bold : regular).horizontalAdvance(t.text) > t.widthPx) return false;
        }
        return true;
    };
    const qreal first = probe > 0 && probe < full ? probe : full;
    qreal ratio = full / first;
    {
        const QFontMetricsF regular(UiFont(false, first));
        const QFontMetricsF bold(UiFont(true, first));
        for (const FitText& t : texts) {
            const qreal w = (t.bold ? bold : regular).horizontalAdvance(t.text);
            if (w > 0) ratio = std::min(ratio, t.widthPx / w);
        }
    }
    qreal size = std::min(full, std::max(6.0, std::floor(first * ratio * 4.0) / 4.0));
    // The size measured fits as measured; any other is checked.
    if (size == full && first != full && !fitsAt(full)) size -= 0.25;
    while (size > 6.0 && size != first && !fitsAt(size)) size -= 0.25;
    return size;
}
