// The program's life as the main window runs it: start-up, the commands of
// the Game and Help menus, and Quit, the only way the program ends.
#include <QApplication>
#include <exception>

#include "debuglog/debuglog.h"
#include "engine/engine.h"
#include "options/frmCommandList.h"
#include "options/optionsfile.h"
#include "options/profiles.h"
#include "platform/textformat.h"
#include "score/frmHighScore.h"
#include "score/highscores.h"
#include "score/score.h"
#include "ui/frmHelp.h"
#include "ui/frmMain.h"
#include "ui/progbar.h"
#include "ui/screen/seam.h"
#include "ui/soundplayer.h"

void frmMain::Form_Load()
{
    // 1. Settings commands apply stored values quietly until the end of
    // InitGameOptions.
    gbGameInit = true;

    // 2. One option profile with the defaults, then the options file over it.
    gnOpt = 0;
    gnOptMax = 0;
    gopOpts = QList<OptionProfile>{OptionProfile{}};
    InitOptionProfile(gopOpts[0]);
    // 3.
    LoadOptions();
    // 4.
    if (DebugOn()) DebugWrite(DebugRec(QStringLiteral("frmMain.Form_Load")));

    // 5.
    gnPlayerDir = 5;
    gbGameOn = true;
    gbWaitOn = false;
    gbLinking = false;

    // 6. The net lag bar's range.
    m_pbrNetLag->SetMax(13);
    m_pbrNetLag->SetMin(0);
    m_pbrNetLag->SetValue(0);

    // 7.
    InitScore();

    // 8.
    gnMapWidth = 24;
    gnMapHeight = 14;

    // 9. The counters and their displays.
    gnSitesHit = CurOpts().nStartSite;
    SetLabelText(StatusLabel::SitesHit, QString::number(gnSitesHit));
    gnReconnects = 2;
    SetLabelText(StatusLabel::Reconnects, QString::number(gnReconnects));
    glScore = 0;
    glNextLife = ExtraLifeOfDiff();
    ShowScore();
    gnVirusLive = 0;
    ShowVirusCount();
    gnGameNum = 0;
    gnMsgReturn = 0;

    // 10.
    m_menSound->setChecked(CurOpts().bSound);
    m_menGrid->setChecked(CurOpts().bGrid);

    // 11. The media player needs no start-up flags.

    // 12. Menus and display from the profile; clears gbGameInit.
    InitGameOptions();
    // 13. The first game.
    StartGame();
    // 14.
    LoadHighScores();
    // 15.
    SetLabelText(StatusLabel::HighScore, FormatScore(TopScore(CurOpts().nDiff)));
}

bool frmMain::RefusedDuringPause()
{
    if (!gbWaitOn && !gbSleep) return false;
    PlaySound(QStringLiteral("powerup2.mp3"));
    return true;
}

void frmMain::menNewGame_Click()
{
    if (RefusedDuringPause()) return;
    if (gbGameOn) {
        ShowMsg(QStringLiteral("Starting a new game will end the game in progress.\n"
                               "Do you want to end the current game?"),
                4, QStringLiteral("Start New Game"), QStringLiteral("comp-abort game.mp3"));
        if (gnMsgReturn == 7) return;
    }
    if (DebugOn()) DebugWrite(DebugRec(QStringLiteral("frmMain.menNewGame_Click")));
    // The score of the game being left is offered to the lists.
    CheckHighScore();
    StartGame();
}

void frmMain::menHighScores_Click()
{
    if (RefusedDuringPause()) return;
    ShowHighScoreWindow(this);
}

void frmMain::menControls_Click()
{
    ShowControlsWindow(this);
}

void frmMain::SaveOptionsAtQuit()
{
    // The options writer reports a failure to its caller. The program ends
    // all the same; the player learns that the settings were not kept.
    QString reason;
    try {
        if (SaveOptions(&reason)) return;
    } catch (const std::exception& e) {
        reason = QString::fromLocal8Bit(e.what());
    } catch (...) {
        reason = QStringLiteral("unknown error");
    }
    ShowMsg(QStringLiteral("Error saving the options file (") + kOptionsFileName +
                QStringLiteral(").  Your settings of this session could not be kept.\n\nError: ") + reason,
            0, QStringLiteral("Error: SaveOptions"), QStringLiteral("powerup2.mp3"));
}

void frmMain::menQuit_Click()
{
    if (RefusedDuringPause()) return;
    if (m_bQuitting) return;
    m_bQuitting = true;
    if (gbGameOn) {
        ShowMsg(QStringLiteral("Are you sure you want to quit and loose your game in progress?"), 4,
                QStringLiteral("Quit Ombrix"), QStringLiteral("comp-abort game.mp3"));
        if (gnMsgReturn != 6) {
            m_bQuitting = false;
            return;
        }
    }
    CheckHighScore();
    // Saved before the log is closed, so the log stays on for the next start.
    SaveOptionsAtQuit();
    if (DebugOn()) {
        DebugWrite(DebugRec(QStringLiteral("frmMain.menQuit_Click")), true);
        DebugEnd();
        CurOpts().bDebug = false;
        DebugSavePrompt();
    }
    if (CurOpts().bSound) {
        PlaySound(QStringLiteral("comp-goodbye.mp3"));
        Delay(2000);
    }
    EndProgram();
}

void frmMain::EndProgram()
{
    m_bEnded = true;
    MediaClose();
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
    ShowMsg(text, 0, QStringLiteral("About Ombrix"), QStringLiteral("comp-program start.mp3"));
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
    ShowMsg(text, 0, QStringLiteral("Credits for Ombrix"), QStringLiteral("jad0025a3.mp3"));
}
