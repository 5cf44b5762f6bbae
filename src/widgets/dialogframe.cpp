#include "widgets/dialogframe.h"
#include "widgets/windowstate.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QToolButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace {

constexpr qreal kMinTitlePointSize = 11.0;

// A title bar's likely height, for placing a window before the window
// manager has framed it.
int TitleBarHeight()
{
    return QFontMetrics(TitleBarFont()).height() + 6;
}

// Fixes the dialog's size when it shows: by then its layout has given it
// the size it wants.
class DialogFrame : public QObject {
public:
    explicit DialogFrame(QDialog* dialog) : QObject(dialog), m_dialog(dialog) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_dialog) {
            if (event->type() == QEvent::Show && !event->spontaneous()) Fix();
            else if (event->type() == QEvent::WindowTitleChange && m_dialog->isVisible()) Fix();
        }
        return false;
    }

private:
    void Fix()
    {
        QSize size = m_dialog->size();
        const int need = TitleBarWidthPx(m_dialog->windowTitle());
        QLayout* layout = m_dialog->layout();
        if (size.width() < need && layout && layout->sizeConstraint() == QLayout::SetFixedSize) {
            // The layout would shrink the dialog back to its own width.
            layout->setSizeConstraint(QLayout::SetDefaultConstraint);
        }
        size.setWidth(std::max(size.width(), need));
        // Never wider or taller than the screen's available area.
        const QRect area = DialogScreenArea(m_dialog);
        if (area.isValid()) size = size.boundedTo(area.size() - QSize(8, 8 + TitleBarHeight()));
        m_dialog->setFixedSize(size);
        PlaceOverMainWindow(m_dialog);
    }

    QDialog* m_dialog;
};

} // namespace

QFont TitleBarFont()
{
    QFont f = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    f.setBold(true);
    if (f.pointSizeF() > 0 && f.pointSizeF() < kMinTitlePointSize) f.setPointSizeF(kMinTitlePointSize);
    if (f.pointSizeF() <= 0 && f.pixelSize() > 0 && f.pixelSize() < 15) f.setPixelSize(15);
    return f;
}

int TitleBarWidthPx(const QString& title)
{
    const QFontMetrics fm(TitleBarFont());
    // A title bar is about twice the title's line high and its buttons are
    // square: a button's width with its spacing on each side of the title.
    const int button = 2 * fm.height() + 8;
    return fm.horizontalAdvance(title) + 2 * button;
}

namespace {

// The title bar a dialog draws itself: its title and a close button; the
// bar moves the window as a window manager's would.
class OwnTitleBar : public QWidget {
public:
    explicit OwnTitleBar(QDialog* dialog) : QWidget(dialog), m_dialog(dialog)
    {
        setObjectName(QStringLiteral("dialogTitleBar"));
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, pal.color(QPalette::Window).darker(112));
        setPalette(pal);
        m_title = new QLabel(dialog->windowTitle(), this);
        m_title->setFont(TitleBarFont());
        m_title->setAlignment(Qt::AlignCenter);
        m_title->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_close = new QToolButton(this);
        m_close->setObjectName(QStringLiteral("dialogClose"));
        m_close->setAutoRaise(true);
        m_close->setFocusPolicy(Qt::NoFocus);
        m_close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
        m_close->setToolTip(QStringLiteral("Close"));
        connect(m_close, &QToolButton::clicked, dialog, &QDialog::close);
        dialog->installEventFilter(this);
        Arrange();
    }

    static int Height() { return TitleBarHeight() + 4; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_dialog) {
            if (event->type() == QEvent::Resize) Arrange();
            else if (event->type() == QEvent::WindowTitleChange) m_title->setText(m_dialog->windowTitle());
        }
        return false;
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && m_dialog->windowHandle()) m_dialog->windowHandle()->startSystemMove();
    }

    void paintEvent(QPaintEvent* event) override
    {
        QWidget::paintEvent(event);
        QPainter p(this);
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(0, height() - 1, width(), height() - 1);
    }

private:
    void Arrange()
    {
        const int h = Height();
        setGeometry(0, 0, m_dialog->width(), h);
        m_close->setGeometry(width() - h, 2, h - 4, h - 4);
        m_title->setGeometry(h, 0, std::max(0, width() - 2 * h), h);
        raise();
    }

    QDialog* m_dialog;
    QLabel* m_title = nullptr;
    QToolButton* m_close = nullptr;
};

} // namespace

bool DrawsOwnDialogTitleBar()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
           qgetenv("QT_WAYLAND_DISABLE_WINDOWDECORATION") != "1";
}

void FrameAsDialog(QDialog* dialog)
{
    dialog->setWindowFlags(kDialogFlags);
    dialog->setSizeGripEnabled(false);
    if (DrawsOwnDialogTitleBar()) {
        // The frameless flag holds only without the title bar hints.
        dialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        new OwnTitleBar(dialog);
        // The layout keeps clear of the bar.
        dialog->setContentsMargins(0, OwnTitleBar::Height(), 0, 0);
    }
    dialog->installEventFilter(new DialogFrame(dialog));
    KeepWithOwner(dialog);
}

void FrameFixedBox(QDialog* box)
{
    KeepWithOwner(box);
    if (!DrawsOwnDialogTitleBar()) return;
    const int h = OwnTitleBar::Height();
    for (QWidget* child : box->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->move(child->x(), child->y() + h);
    box->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    box->setFixedSize(box->width(), box->height() + h);
    new OwnTitleBar(box);
}

QWidget* MainWindowOf(const QWidget* dialog)
{
    for (QWidget* w = dialog ? dialog->parentWidget() : nullptr; w; w = w->parentWidget())
        if (w->isWindow() && w->isVisible() && !w->isMinimized()) return w->window();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmMain") && w->isVisible()) return w;
    return nullptr;
}

QRect DialogScreenArea(const QWidget* dialog)
{
    const QWidget* main = MainWindowOf(dialog);
    if (!main && dialog && dialog->parentWidget()) main = dialog->parentWidget()->window();
    const QScreen* s = main ? main->screen() : nullptr;
    if (!s) s = QGuiApplication::primaryScreen();
    return UsableArea(s);
}

QSize DialogRoom(const QWidget* dialog)
{
    const QRect area = DialogScreenArea(dialog);
    if (!area.isValid()) return {};
    QMargins frame(4, TitleBarHeight(), 4, 4);
    if (const QWindow* w = dialog ? dialog->windowHandle() : nullptr;
        w && w->isVisible() && !w->frameMargins().isNull())
        frame = w->frameMargins();
    // Wayland's title bars are the toolkit's own, drawn inside the window.
    if (DrawsOwnDialogTitleBar()) frame.setTop(std::max(frame.top(), TitleBarHeight() + 4));
    return QSize(area.width() - frame.left() - frame.right(), area.height() - frame.top() - frame.bottom());
}

void PlaceOverMainWindow(QWidget* dialog)
{
    const QRect area = DialogScreenArea(dialog);
    const QWidget* main = MainWindowOf(dialog);
    const QRect over = main ? main->frameGeometry() : area;
    if (!over.isValid()) return;
    // The frame the window manager adds: the real one once the dialog has
    // shown with it, else a likely one.
    QMargins frame(4, TitleBarHeight(), 4, 4);
    if (const QWindow* w = dialog->windowHandle(); w && w->isVisible() && !w->frameMargins().isNull())
        frame = w->frameMargins();
    QSize size = dialog->size();
    if (area.isValid()) {
        const QSize room(area.width() - frame.left() - frame.right(), area.height() - frame.top() - frame.bottom());
        if (size.width() > room.width() || size.height() > room.height()) {
            size = size.boundedTo(room);
            if (dialog->minimumSize() == dialog->maximumSize()) dialog->setFixedSize(size);
            else dialog->resize(size);
        }
    }
    const QSize outer(size.width() + frame.left() + frame.right(), size.height() + frame.top() + frame.bottom());
    QPoint topLeft = over.center() - QPoint(outer.width() / 2, outer.height() / 2);
    if (area.isValid()) {
        topLeft.setX(std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - outer.width())));
        topLeft.setY(std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - outer.height())));
    }
    // move() places the frame's top left corner.
    dialog->move(topLeft);
}

namespace {

// Brings a minimized modal dialog back, or keeps it with its main window.
class OwnerKeeper : public QObject {
public:
    explicit OwnerKeeper(QDialog* dialog) : QObject(dialog), m_dialog(dialog) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::WindowStateChange) return false;
        if (watched == m_dialog && m_dialog->isModal() && m_dialog->isMinimized()) {
            // The window manager may minimize the main window with it a
            // moment later; if not, the dialog comes back.
            QTimer::singleShot(250, this, [this] {
                if (!m_dialog || !m_dialog->isVisible() || !m_dialog->isMinimized()) return;
                QWidget* main = MainWindowOrHidden();
                if (main && main->isMinimized()) {
                    if (m_main != main) {
                        m_main = main;
                        main->installEventFilter(this);
                    }
                    return;
                }
                Restore();
            });
        } else if (watched == m_main && m_dialog && !m_main->isMinimized() && m_dialog->isMinimized()) {
            // The main window is back: its box comes back with it.
            QTimer::singleShot(0, this, [this] { Restore(); });
        }
        return false;
    }

private:
    QWidget* MainWindowOrHidden() const
    {
        if (QWidget* owner = m_dialog->parentWidget()) return owner->window();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmMain")) return w;
        return nullptr;
    }

    void Restore()
    {
        if (!m_dialog || !m_dialog->isMinimized()) return;
        m_dialog->setWindowState(m_dialog->windowState() & ~Qt::WindowMinimized);
        m_dialog->show();
        m_dialog->raise();
        m_dialog->activateWindow();
    }

    QPointer<QDialog> m_dialog;
    QPointer<QWidget> m_main;
};

} // namespace

void KeepWithOwner(QDialog* dialog)
{
    dialog->installEventFilter(new OwnerKeeper(dialog));
}
