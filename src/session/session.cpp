// Start-up, the Game menu's New Game, Webmaster Lists and Quit, the close
// request, and the settings commands of the Options menu, over the view.
#include "session/session.h"

#include <QFileInfo>
#include <exception>

#include "debuglog/debuglog.h"
#include "engine/engine.h"
#include "options/optionsfile.h"
#include "state/profiles.h"
#include "platform/textformat.h"
#include "score/highscores.h"
#include "score/score.h"
#include "screen/progbarmodel.h"
#include "screen/seam.h"
#include "screen/soundoutput.h"
#include "screen/view.h"

namespace {

// A Quit is under way (its question is open, or it is ending the program):
// a second Quit or a close request does nothing.
bool gbQuitting = false;

// New Game, Webmaster Lists, Quit, difficulty and starting site refuse
// while a Wait or a pause runs: only the alert sounds.
bool RefusedDuringPause()
{
    if (!gbWaitOn && !gbSleep) return false;
    PlaySound(QStringLiteral("powerup2.mp3"));
    return true;
}

void SaveOptionsAtQuit()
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
            kMsgOk, QStringLiteral("Error: SaveOptions"), QStringLiteral("powerup2.mp3"));
}

} // namespace

void Form_Load()
{
    GameView& view = View();
    gbQuitting = false;

    // Settings commands apply stored values quietly until the end of
    // InitGameOptions.
    gbGameInit = true;

    // One option profile with the defaults, then the options file over it.
    ResetOptionsModule();
    LoadOptions();
    if (DebugOn()) DebugWrite(DebugRec(QStringLiteral("frmMain.Form_Load")));

    // The mouse faces nowhere; no game, wait or link is under way.
    gnPlayerDir = 5;
    gbGameOn = true;
    gbWaitOn = false;
    gbLinking = false;

    // The net lag bar's range.
    view.NetLagBar().SetMax(13);
    view.NetLagBar().SetMin(0);
    view.NetLagBar().SetValue(0);

    // The score events' points and messages.
    InitScore();

    // The map's size.
    gnMapWidth = 24;
    gnMapHeight = 14;

    // The counters and their displays.
    gnSitesHit = CurOpts().nStartSite;
    view.SetLabelText(StatusLabel::SitesHit, QString::number(gnSitesHit));
    gnReconnects = 2;
    view.SetLabelText(StatusLabel::Reconnects, QString::number(gnReconnects));
    glScore = 0;
    glNextLife = ExtraLifeOfDiff();
    ShowScore();
    gnVirusLive = 0;
    ShowVirusCount();
    gnGameNum = 0;
    gnMsgReturn = 0;

    // The Sound and Grid ticks. The media player needs no start-up flags.
    view.SetMenuChecked(MenuItem::Sound, 0, CurOpts().bSound);
    view.SetMenuChecked(MenuItem::Grid, 0, CurOpts().bGrid);

    // Menus and display from the profile; clears gbGameInit.
    InitGameOptions();
    // The first game, then the lists and the all-time top score of the
    // difficulty.
    StartGame();
    LoadHighScores();
    view.SetLabelText(StatusLabel::HighScore, FormatScore(TopScore(CurOpts().nDiff)));
}

void menNewGame_Click()
{
    if (RefusedDuringPause()) return;
    if (gbGameOn &&
        !AskYesNo(QStringLiteral("Starting a new game will end the game in progress.\n"
                                 "Do you want to end the current game?"),
                  QStringLiteral("Start New Game"), QStringLiteral("comp-abort game.mp3")))
        return;
    if (DebugOn()) DebugWrite(DebugRec(QStringLiteral("frmMain.menNewGame_Click")));
    // The score of the game being left is offered to the lists.
    CheckHighScore();
    StartGame();
}

void menHighScores_Click()
{
    if (RefusedDuringPause()) return;
    View().ShowWebmasterLists(true);
}

void menQuit_Click()
{
    if (RefusedDuringPause()) return;
    if (gbQuitting) return;
    gbQuitting = true;
    if (gbGameOn &&
        !AskYesNo(QStringLiteral("Are you sure you want to quit and loose your game in progress?"),
                  QStringLiteral("Quit Ombrix"), QStringLiteral("comp-abort game.mp3"))) {
        gbQuitting = false;
        return;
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
    // Every window goes at once, without further events.
    View().EndProgram();
}

bool WriteDefaultOptions()
{
    const QFileInfo existing(kOptionsFileName);
    if (existing.exists() || existing.isSymLink()) return true;
    ResetOptionsModule();
    return SaveOptions();
}

void CloseRequested()
{
    if (gbQuitting) return;
    View().Sound().Close();
    menQuit_Click();
}

void menDiffLevel_Click(int16_t Index)
{
    if (RefusedDuringPause()) return;
    if (!ValidDiff(Index)) return;
    if (DebugOn())
        DebugWrite(DebugRec(QStringLiteral("frmMain.menDiffLevel_Click")).In(1, QStringLiteral("Index"), Index));

    if (!gbGameInit) {
        if (Index == CurOpts().nDiff) return;
        if (gbGameOn) {
            if (!AskYesNo(QStringLiteral("Changing the game difficulty to ") + DiffName(Index).toLower() +
                              QStringLiteral(" will start a new game.\n"
                                             "Are you sure you want to loose your game in progress?"),
                          QStringLiteral("Change Game Difficulty"), QStringLiteral("comp-abort game.mp3")))
                return;
            PlaySound(QStringLiteral("comp-option change.mp3"));
        }
        // The score so far counts for the old difficulty's lists.
        CheckHighScore();
    }

    GameView& view = View();
    CurOpts().nDiff = Index;
    SetPoints();
    view.SetNetLagVisible(Index != kDiffEasy);
    for (int16_t i = kDiffEasy; i <= kDiffNightmare; ++i)
        view.SetMenuChecked(MenuItem::DiffLevel, i, i == Index);
    view.SetLabelText(StatusLabel::Diff, DiffName(Index));
    view.SetLabelText(StatusLabel::HighScore, FormatScore(TopScore(Index)));

    if (!gbGameInit) StartGame();
}

void lblDiff_MouseDown(Qt::MouseButton Button)
{
    if (Button != Qt::RightButton) return;
    int16_t next = static_cast<int16_t>(CurOpts().nDiff + 1);
    if (next > kDiffNightmare) next = kDiffEasy;
    menDiffLevel_Click(next);
}

void menStartSiteNum_Click(int16_t Index)
{
    if (RefusedDuringPause()) return;
    if (Index < 0 || Index > 9) return;
    bool bNewGame = false;
    if (!gbGameInit) {
        if (Index == CurOpts().nStartSite) return;
        if (gbGameOn) {
            bNewGame = AskYesNo(
                QStringLiteral("Would you like to abandon your current game and start a new one with ") +
                    QString::number(Index) + QStringLiteral(" sites already hit?"),
                QStringLiteral("Change Starting Site Number"), QStringLiteral("comp-abort game.mp3"));
            PlaySound(QStringLiteral("comp-option change.mp3"));
        } else {
            bNewGame = true;
        }
    }

    // The setting changes whatever the answer; it takes effect with the
    // next game.
    GameView& view = View();
    for (int16_t i = 0; i <= 9; ++i) view.SetMenuChecked(MenuItem::StartSiteNum, i, false);
    view.SetMenuChecked(MenuItem::StartSiteNum, Index, true);
    CurOpts().nStartSite = Index;

    if (DebugOn()) {
        DebugWrite(DebugRec(QStringLiteral("frmMain.menStartSiteNum_Click"))
                       .In(1, QStringLiteral("Index"), Index)
                       .In(2, QStringLiteral("bNewGame"), bNewGame));
    }

    if (!gbGameInit && bNewGame) {
        CheckHighScore();
        StartGame();
    }
}

void menGrid_Click()
{
    GameView& view = View();
    if (!gbGameInit) {
        CurOpts().bGrid = !view.MenuChecked(MenuItem::Grid, 0);
        PlaySound(QStringLiteral("comp-option change.mp3"));
    }
    view.SetMenuChecked(MenuItem::Grid, 0, CurOpts().bGrid);
    view.SetGridLines(CurOpts().bGrid);
    SetGrid();
    view.Repaint();
    if (DebugOn()) {
        DebugWrite(DebugRec(QStringLiteral("frmMain.menGrid_Click"))
                       .Var(1, QStringLiteral("gopOpts(gnOpt).bGrid"), CurOpts().bGrid));
    }
}

void menSound_Click()
{
    GameView& view = View();
    const bool bOn = gbGameInit ? CurOpts().bSound : !view.MenuChecked(MenuItem::Sound, 0);
    view.SetMenuChecked(MenuItem::Sound, 0, bOn);
    CurOpts().bSound = bOn;
    // Heard when switched on: the option is already on.
    if (bOn) PlaySound(QStringLiteral("comp-program start.mp3"));
    if (DebugOn()) {
        DebugWrite(DebugRec(QStringLiteral("frmMain.menSound_Click"))
                       .Var(1, QStringLiteral("gopOpts(gnOpt).bSound"), CurOpts().bSound));
    }
}

void InitGameOptions()
{
    // A value out of range in the options file would address no menu item
    // and no points table: such a profile plays Normal from site 0.
    if (!ValidDiff(CurOpts().nDiff)) CurOpts().nDiff = kDiffNormal;
    if (CurOpts().nStartSite < 0 || CurOpts().nStartSite > 9) CurOpts().nStartSite = 0;
    menDiffLevel_Click(CurOpts().nDiff);
    menStartSiteNum_Click(CurOpts().nStartSite);
    if (!CurOpts().bGrid) menGrid_Click();
    if (!CurOpts().bSound) menSound_Click();
    gbGameInit = false;
}

void ResetSession()
{
    gbQuitting = false;
}
