#include "ui/appsetup.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>
#include <memory>

#include "platform/version.h"

namespace {

// The window icon, drawn from its SVG when the window system asks for it,
// at the sizes title bars and task bars use. Offering sizes of its own
// spares loading Qt's SVG icon plugin at start-up and rendering four sizes
// up to 128 pixels while the window first opens; a platform without icons
// renders nothing.
class WindowIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        Renderer().render(painter, QRectF(rect));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        return pm;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(32, 32), QSize(64, 64)};
    }

    QIconEngine* clone() const override { return new WindowIconEngine; }

private:
    QSvgRenderer& Renderer()
    {
        if (!m_svg) m_svg = std::make_unique<QSvgRenderer>(QStringLiteral(":/assets/pictures/ombrix.svg"));
        return *m_svg;
    }

    std::unique_ptr<QSvgRenderer> m_svg;
};

} // namespace

void SetUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("Ombrix"));
    QApplication::setApplicationVersion(kProgramVersion);
    QApplication::setDesktopFileName(QStringLiteral("ombrix"));
    QApplication::setWindowIcon(QIcon(new WindowIconEngine));
    QApplication::setQuitOnLastWindowClosed(false);
}
