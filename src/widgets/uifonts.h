// The font of the game's windows: "MS Sans Serif" at 9.75 points, or a
// sans-serif font of the system where that is not installed.
#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QFontMetricsF>
#include <QPair>
#include <QList>
#include <QRawFont>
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
// size, so the size is estimated from one measurement and then checked.
// Each size and weight is a font of its own to load and set up, and every
// glyph of the texts is loaded again at each size, which for a CJK font is
// most of the cost of starting. So the texts in the Latin script are
// measured first, at `probe` points (best a size that is loaded anyway: at
// start-up the system font's, which the menus use), the others at the size
// those give when that is larger, which is most often the size the strip is
// then drawn at; and a size is measured again only when the estimate cannot
// vouch for it.
inline qreal FittedPointSize(const QList<FitText>& given, qreal full = 9.75, qreal probe = 0)
{
    // A text asked for twice (a caption and its design text alike, a
    // difficulty name and its shown form) is measured once, against the
    // narrower width.
    QList<FitText> texts;
    for (const FitText& t : given) {
        auto same = std::find_if(texts.begin(), texts.end(),
                                 [&t](const FitText& u) { return u.bold == t.bold && u.text == t.text; });
        if (same == texts.end()) texts.append(t);
        else same->widthPx = std::min(same->widthPx, t.widthPx);
    }
    // Each text's width at the size it was last measured at.
    struct Measured {
        qreal at = 0;
        qreal width = 0;
    };
    QList<Measured> m(texts.size());
    auto measureAt = [&](qreal size, auto pick) {
        const QFontMetricsF regular(UiFont(false, size));
        const QFontMetricsF bold(UiFont(true, size));
        bool fits = true;
        for (int i = 0; i < texts.size(); ++i) {
            if (!pick(i)) continue;
            m[i] = {size, (texts[i].bold ? bold : regular).horizontalAdvance(texts[i].text)};
            fits = fits && m[i].width <= texts[i].widthPx;
        }
        return fits;
    };
    // The largest quarter point, up to `upTo`, at which the picked texts'
    // widths in proportion fit.
    auto estimate = [&](qreal upTo, auto pick) {
        qreal size = upTo;
        for (int i = 0; i < texts.size(); ++i) {
            if (pick(i) && m[i].width > 0) size = std::min(size, m[i].at * texts[i].widthPx / m[i].width);
        }
        return std::min(upTo, std::max(6.0, std::floor(size * 4.0) / 4.0));
    };
    QList<bool> latin(texts.size());
    bool bOthers = false;
    for (int i = 0; i < texts.size(); ++i) {
        latin[i] = std::all_of(texts[i].text.cbegin(), texts[i].text.cend(), [](QChar c) {
            const QChar::Script sc = c.script();
            return sc == QChar::Script_Latin || sc == QChar::Script_Common || sc == QChar::Script_Inherited;
        });
        bOthers = bOthers || !latin[i];
    }
    const qreal first = probe > 0 && probe < full ? probe : full;
    measureAt(first, [&](int i) { return latin[i]; });
    qreal size = estimate(full, [&](int i) { return latin[i]; });
    if (bOthers) {
        // Where the Latin texts leave room to grow, the others are measured
        // at the larger size; otherwise at the probe's, as the Latin ones.
        const qreal at = size > first ? size : first;
        measureAt(at, [&](int i) { return !latin[i]; });
        size = std::min(size, estimate(at, [&](int i) { return !latin[i]; }));
    }

    // The widths follow the pixel size the font is set at, which need not
    // be the point size in proportion (it may be rounded to whole pixels).
    // A hinted font also rounds each glyph's advance to whole pixels, half
    // a pixel at most either way, at the size measured and at the size
    // estimated; an unhinted or lightly hinted one (a width with a fraction
    // of a pixel) scales its advances with the pixel size, to a 64th of a
    // pixel. A text whose estimate leaves that much to spare for every
    // character (a character is at least one glyph) fits without being
    // measured again; finding the pixel size loads the font but none of
    // its glyphs.
    QList<QPair<qreal, qreal>> pixelSizes;
    auto pixelSizeAt = [&](qreal pt) {
        for (const auto& [p, px] : std::as_const(pixelSizes))
            if (p == pt) return px;
        const qreal px = QRawFont::fromFont(UiFont(false, pt)).pixelSize();
        pixelSizes.append({pt, px});
        return px;
    };
    auto surelyFitsAt = [&](qreal pt) {
        for (int i = 0; i < texts.size(); ++i) {
            const Measured& t = m[i];
            if (t.at == pt) {
                if (t.width > texts[i].widthPx) return false;
                continue;
            }
            const qreal from = pixelSizeAt(t.at);
            if (from <= 0) return false;
            const qreal k = pixelSizeAt(pt) / from;
            const bool bScaled = t.width != std::floor(t.width);
            const qreal perChar = bScaled ? 2.0 / 64.0 : 0.5 * (k + 1.0);
            const qreal slack = perChar * texts[i].text.size() + (bScaled ? 1.0 / 64.0 : 1.0);
            if (t.width * k + slack > texts[i].widthPx) return false;
        }
        return true;
    };
    while (size > 6.0 && !surelyFitsAt(size) && !measureAt(size, [](int) { return true; })) size -= 0.25;
    return size;
}
