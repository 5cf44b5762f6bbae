#include "ui/frmHelp.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "access/helpaccessible.h"
#include "access/mapaccessible.h"
#include "host/language.h"
#include "widgets/cellpictures.h"

namespace {

// The pictures the map draws, in the help at the cell's size.
const QString kPicturesPath = QStringLiteral("/assets/pictures/");
constexpr QSize kHelpPictureSize(32, 32);

// Shows the help's <img src="qrc:/assets/pictures/....svg">, the pictures
// compiled into the game, drawn from their SVG files at the window's pixel
// density so that they stay sharp.
class HelpBrowser final : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override
    {
        if (type == QTextDocument::ImageResource && name.scheme() == QLatin1String("qrc") &&
            name.path().startsWith(kPicturesPath) && name.path().endsWith(QLatin1String(".svg"))) {
            const QPixmap picture =
                RenderSvg(QLatin1Char(':') + name.path(), kHelpPictureSize, devicePixelRatioF());
            if (!picture.isNull()) return picture;
        }
        return QTextBrowser::loadResource(type, name);
    }

protected:
    bool event(QEvent* e) override
    {
        // On a screen of another pixel density the pictures are drawn
        // again, where the reader was.
        if (e->type() == QEvent::ScreenChangeInternal && !source().isEmpty()) {
            const int at = verticalScrollBar()->value();
            reload();
            verticalScrollBar()->setValue(at);
        }
        return QTextBrowser::event(e);
    }
};

} // namespace

namespace {

// Every block of a page that declares no direction, right to left; a page
// with a right-to-left block of its own keeps its directions.
void ReadRightToLeft(QTextDocument* doc)
{
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        if (b.blockFormat().layoutDirection() == Qt::RightToLeft) return;
    QTextCursor all(doc);
    all.select(QTextCursor::Document);
    QTextBlockFormat rtl;
    rtl.setLayoutDirection(Qt::RightToLeft);
    all.mergeBlockFormat(rtl);
}

} // namespace

frmHelp::frmHelp(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(tr("Ombrix Help"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_browser = new HelpBrowser(this);
    m_browser->setObjectName(QStringLiteral("txtHelp"));
    m_browser->setOpenExternalLinks(false);
    m_browser->document()->setDocumentMargin(12);
    // A table as wide as the page can be laid out one pixel wider than it,
    // as the columns' widths are rounded; that pixel lies in the page's
    // margin, and a scroll bar for it would only hide the last line. A page
    // that is really wider than the window keeps its scroll bar.
    QTextBrowser* browser = m_browser;
    connect(browser->horizontalScrollBar(), &QScrollBar::rangeChanged, browser, [browser](int min, int max) {
        browser->setHorizontalScrollBarPolicy(max - min <= 1 ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    });
    // A caret that the arrow keys move line by line, so that a screen
    // reader reads the help as a document; H and Shift+H go to the next and
    // the previous heading.
    InstallAccessibleInterfaces();
    m_browser->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    m_browser->installEventFilter(this);
    layout->addWidget(m_browser);
    resize(680, 600);
}

bool frmHelp::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_browser && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (key->key() == Qt::Key_H && (mods == Qt::NoModifier || mods == Qt::ShiftModifier)) {
            MoveToHeading(m_browser, mods == Qt::NoModifier);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmHelp::ShowDefaultTopic()
{
    // The help in the game's language where it is there, else in English.
    const QString szFile = HelpFileFor(UiLanguage());
    const QFileInfo file(QDir::current().filePath(szFile));
    if (file.isFile() && file.isReadable()) {
        m_browser->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
        // The help reads in the game's direction. A right-to-left page says
        // so itself (dir="rtl"); one that says nothing is read right to
        // left all the same under Arabic and Hebrew.
        if (isRightToLeft()) ReadRightToLeft(m_browser->document());
        // A reload goes back to the top.
        m_browser->scrollToAnchor(QStringLiteral("top"));
        m_browser->moveCursor(QTextCursor::Start);
    } else {
        m_browser->setHtml(tr("<h2>Help file not found</h2>"
                              "<p>The help file <b>%1</b> should be in the game's folder, %2.</p>"
                              "<p>Starting the game with its launcher, <tt>ombrix</tt>, links it there.</p>")
                               .arg(kHelpFileName.toHtmlEscaped(), QDir::currentPath().toHtmlEscaped()));
    }
}
