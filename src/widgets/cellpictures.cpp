/*
 * Turns a cell picture's enum value into a pixmap by way of its SVG resource path. Two separate
 * caches, indexed by that value, share one renderer and draw again only when the requested size or
 * pixel ratio differs from the slot's last one. Slot 0 is never filled, so it serves as the null
 * result for None and for out-of-range requests.
 */
#include "widgets/cellpictures.h"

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
    // Player pictures are numbered from 1 by their distance from Player1: two values after it
    // gives player3.svg.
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
    // Set only after painting, since the target rectangle above is in device pixels: 32 logical at
    // 1.5 makes a 48-pixel pixmap.
    pm.setDevicePixelRatio(dpr);
    return pm;
}

const QPixmap& CellPicture(CellPic pic, int sizePx)
{
    // Each picture is rendered when it is first drawn, so start-up renders
    // only those the first site shows.
    static std::array<QPixmap, 13> pictures;
    static std::array<int, 13> renderedPx{};
    static std::array<qreal, 13> renderedDpr{};
    const size_t i = static_cast<size_t>(pic);
    if (i == 0 || i >= pictures.size() || sizePx <= 0) return pictures[0];
    // The highest ratio of the screens, so that no screen scales the
    // pictures up.
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    if (renderedPx[i] != sizePx || renderedDpr[i] != dpr) {
        pictures[i] = RenderSvg(CellPictureResource(pic), QSize(sizePx, sizePx), dpr);
        // Recorded even when rendering failed, so a null pixmap stays until the size or ratio
        // changes.
        renderedPx[i] = sizePx;
        renderedDpr[i] = dpr;
    }
    return pictures[i];
}

const QPixmap& CellDevicePicture(CellPic pic, int devicePx)
{
    static std::array<QPixmap, 13> pictures;
    static std::array<int, 13> renderedPx{};
    const size_t i = static_cast<size_t>(pic);
    if (i == 0 || i >= pictures.size() || devicePx <= 0) return pictures[0];
    if (renderedPx[i] != devicePx) {
        pictures[i] = RenderSvg(CellPictureResource(pic), QSize(devicePx, devicePx), 1.0);
        renderedPx[i] = devicePx;
    }
    return pictures[i];
}
