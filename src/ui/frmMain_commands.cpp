// What only the main window does of the program's life: the Controls window
// and the Help menu's commands, and the end of the program when Quit has
// done its work. The rules of start-up, New Game, Webmaster Lists and Quit
// are the session's (session.cpp).
#include <QApplication>

#include "platform/version.h"
#include "widgets/dialogframe.h"
#include "ui/frmCommandList.h"
#include "ui/frmHelp.h"
#include "ui/frmMain.h"
#include "screen/seam.h"

void frmMain::menControls_Click()
{
    ShowControlsWindow(this);
}

void frmMain::EndProgram()
{
    m_bEnded = true;
    m_mmcSound->Close();
    // Every window goes at once, without further events.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != this && w->isVisible()) w->hide();
    }
    hide();
    if (m_endAction) m_endAction();
}

void frmMain::menHelpFile_Click()
{
    if (!m_help) {
        m_help = new frmHelp(this);
        m_help->setAttribute(Qt::WA_DeleteOnClose);
        // Over the main window, and no taller than the screen.
        PlaceOverMainWindow(m_help);
    }
    m_help->ShowDefaultTopic();
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

void frmMain::menAbout_Click()
{
    const QString text = QStringList{
        QStringLiteral("Ombrix"),
        QStringLiteral("Version ") + kProgramVersion,
        QString(),
        QStringLiteral("Written by: the Ombrix developers"),
        QString(),
        QStringLiteral("The source and the latest version come with the Ombrix project's source tree."),
        QString(),
        QStringLiteral("        Thanks to the makers of Qt, eSpeak NG, SoX, LAME and libmpg123,"),
        QStringLiteral("        and to everyone who plays Tansy's game."),
    }.join(QLatin1Char('\n'));
    ShowMsg(text, kMsgOk, QStringLiteral("About Ombrix"), QStringLiteral("comp-program start.mp3"));
}

void frmMain::menCredits_Click()
{
    const QString dots = QStringLiteral(" . . . . . . ");
    const QString text = QStringList{
        QStringLiteral("--Game Development--"),
        QStringLiteral("Design and Programming") + dots + QStringLiteral("the Ombrix developers"),
        QStringLiteral("Based on") + dots + QStringLiteral("the classic terminal chase games by their many authors"),
        QStringLiteral("Help file") + dots + QStringLiteral("the Ombrix developers"),
        QStringLiteral("Cipher code") + dots + QStringLiteral("the Ombrix developers"),
        QStringLiteral("ProgBar object") + dots + QStringLiteral("the Ombrix developers, on Qt Widgets"),
        QString(),
        QStringLiteral("--Art--"),
        QStringLiteral("Tansy, Dead Tansy & Infected Server") + dots + QStringLiteral("the Ombrix developers"),
        QStringLiteral("Virus") + dots + QStringLiteral("the Ombrix developers"),
        QString(),
        QStringLiteral("--Sound--"),
        QStringLiteral("Computer Voice") + dots +
            QStringLiteral("eSpeak NG, with effects by SoX, encoded by LAME, played by libmpg123 and Qt"),
    }.join(QLatin1Char('\n'));
    ShowMsg(text, kMsgOk, QStringLiteral("Credits for Ombrix"), QStringLiteral("jad0025a3.mp3"));
}
