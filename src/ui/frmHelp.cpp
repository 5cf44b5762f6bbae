#include "ui/frmHelp.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "access/helpaccessible.h"
#include "access/mapaccessible.h"
#include "host/language.h"

frmHelp::frmHelp(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(tr("Ombrix Help"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("txtHelp"));
    m_browser->setOpenExternalLinks(false);
    m_browser->document()->setDocumentMargin(12);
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
