#include "ui/frmHelp.h"

#include <QDir>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "host/language.h"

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
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("txtHelp"));
    m_browser->setOpenExternalLinks(false);
    m_browser->document()->setDocumentMargin(12);
    layout->addWidget(m_browser);
    resize(680, 600);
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
    } else {
        m_browser->setHtml(tr("<h2>Help file not found</h2>"
                              "<p>The help file <b>%1</b> should be in the game's folder, %2.</p>"
                              "<p>Starting the game with its launcher, <tt>ombrix</tt>, links it there.</p>")
                               .arg(kHelpFileName.toHtmlEscaped(), QDir::currentPath().toHtmlEscaped()));
    }
}
