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
    const Message text = Message(MsgId::GameName)
                             .Line(MsgId::Version, {kProgramVersion})
                             .Paragraph(MsgId::AboutWrittenBy)
                             .Paragraph(MsgId::AboutSource)
                             .Paragraph(MsgId::AboutThanksMakers)
                             .Line(MsgId::AboutThanksPlayers);
    ShowMsg(text, MsgButtons::Ok, MsgId::TitleAbout, QStringLiteral("comp-program start.mp3"));
}

void frmMain::menCredits_Click()
{
    const Message text = Message(MsgId::CreditsDevelopment)
                             .Line(MsgId::CreditsDesign)
                             .Line(MsgId::CreditsBasedOn)
                             .Line(MsgId::CreditsHelpFile)
                             .Line(MsgId::CreditsCipher)
                             .Line(MsgId::CreditsProgBar)
                             .Paragraph(MsgId::CreditsArt)
                             .Line(MsgId::CreditsTansy)
                             .Line(MsgId::CreditsVirus)
                             .Paragraph(MsgId::CreditsSound)
                             .Line(MsgId::CreditsVoice);
    ShowMsg(text, MsgButtons::Ok, MsgId::TitleCredits, QStringLiteral("jad0025a3.mp3"));
}
