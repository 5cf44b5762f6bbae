#include "ui/appsetup.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>
#include <memory>

#include "host/folderlock.h"
#include "platform/version.h"
#include "screen/seam.h"
#include "widgets/framestyle.h"
#include "ui/frmMsgBox.h"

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
    UseCrispFrames();
}

bool TakeFolderLockOrTell(FolderLock& lock)
{
    if (lock.Take() != FolderLock::State::HeldElsewhere) return true;
    // The game's own message box, as every other message of the game; no
    // window of the game shows yet, so it has no owner. It wraps at the main
    // window's width at its design size.
    constexpr double kFirstWindowWidthTw = 11976;
    frmMsgBox box(nullptr, kFirstWindowWidthTw, AlreadyRunningMessage(lock.OtherPid()), MsgButtons::Ok,
                  MsgId::GameName);
    box.Run();
    return false;
}
