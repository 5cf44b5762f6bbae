/*
 * Turns cell picture values into pixmaps. The first CellPicture call sends each index through
 * CellPictureResource and RenderSvg and keeps the results; later calls only look up the value's
 * number in that array, so a pixel ratio that changes afterwards has no effect.
 */
#include "ui/cellpictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <array>

QString CellPictureResource(CellPic pic)
{
    const QString base = QStringLiteral(":/assets/pictures/");
    switch (pic) {
    case CellPic::None: return {};
    case CellPic::Virus: return base + QStringLiteral("virus.svg");
    case CellPic::Infected: return base + QStringLiteral("infected.svg");
    case CellPic::Death: return base + QStringLiteral("death.svg");
    default: break;
    }
    // Relies on the player values being consecutive: Player1 gives player1.svg, and the value
    // seven above it player8.svg.
    const int nDir = static_cast<int>(pic) - static_cast<int>(CellPic::Player1) + 1;
    return base + QStringLiteral("player%1.svg").arg(nDir);
}

QPixmap RenderSvg(const QString& resource, QSize logicalSize, qreal dpr)
{
    QSvgRenderer renderer(resource);
    if (!renderer.isValid()) return {};
    QPixmap pm(logicalSize * dpr);
    pm.fill(Qt::transparent);
    {
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(pm.size())));
    }
    // Set only after painting, so the painter worked in device pixels: 32 by 32 at ratio 1.5 is
    // drawn as 48 by 48.
    pm.setDevicePixelRatio(dpr);
    return pm;
}

const QPixmap& CellPicture(CellPic pic)
{
    static const std::array<QPixmap, 13> pictures = [] {
        std::array<QPixmap, 13> all;
        // The highest ratio of the screens, so that no screen scales the
        // pictures up.
        const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
        for (size_t i = 1; i < all.size(); ++i) {
            all[i] = RenderSvg(CellPictureResource(static_cast<CellPic>(i)),
                               QSize(kCellPicturePx, kCellPicturePx), dpr);
        }
        return all;
    }();
    const size_t i = static_cast<size_t>(pic);
    // Index 0 was never rendered, so a value outside the array gets a null pixmap.
    return i < pictures.size() ? pictures[i] : pictures[0];
}
