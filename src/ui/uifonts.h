// The font of the game's windows: "MS Sans Serif" at 9.75 points, or a
// sans-serif font of the system where that is not installed.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QString>

inline QFont UiFont(bool bold, qreal pointSize = 9.75)
{
    QFont f;
    // Fonts of about the same width first, so that the texts fit the
    // places laid out for them.
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                   QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
                   QStringLiteral("Helvetica"), QStringLiteral("Nimbus Sans"),
                   QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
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

// The largest size up to 9.75 points, in quarter points, at which every
// text fits its width: a wider fallback font is set a little smaller.
inline qreal FittedPointSize(const QList<FitText>& texts)
{
    qreal size = 9.75;
    for (; size > 6.0; size -= 0.25) {
        bool fits = true;
        for (const FitText& t : texts) {
            if (QFontMetricsF(UiFont(t.bold, size)).horizontalAdvance(t.text) > t.widthPx) {
                fits = false;
                break;
            }
        }
        if (fits) break;
    }
    return size;
}
