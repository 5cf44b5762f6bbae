#include "ui/dialogframe.h"

#include <QDialog>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLayout>

namespace {

constexpr qreal kMinTitlePointSize = 11.0;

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
        m_dialog->setFixedSize(size);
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

void FrameAsDialog(QDialog* dialog)
{
    dialog->setWindowFlags(kDialogFlags);
    dialog->setSizeGripEnabled(false);
    dialog->installEventFilter(new DialogFrame(dialog));
}
