// The settings commands of the Options menu: difficulty (also by a right
// click on the difficulty display), starting site, grid lines and sound.
// While gbGameInit is set they apply the loaded profile quietly.
#include <QAction>
#include <QLabel>

#include "debuglog/debuglog.h"
#include "engine/engine.h"
#include "options/profiles.h"
#include "platform/textformat.h"
#include "score/highscores.h"
#include "score/score.h"
#include "ui/frmMain.h"
#include "ui/mapgrid.h"
#include "ui/screen/seam.h"

namespace {

// Gives a null text for a number outside 1 to 4. ShownDiffName in language.cpp matches these exact
// words, so a word changed here alone would no longer be translated there.
QString DiffName(int16_t nDiff)
{
    switch (nDiff) {
    case 1: return QStringLiteral("Easy");
    case 2: return QStringLiteral("Normal");
    case 3: return QStringLiteral("Hard");
    case 4: return QStringLiteral("Nightmare");
    default: return QString();
    }
}

} // namespace

// Works in two modes. On a player's click it may ask, hands in the old score, applies the
// difficulty and starts a new game. While gbGameInit is set it only applies the value, even when
// it equals the stored one.
void frmMain::menDiffLevel_Click(int16_t Index)
{
    if (RefusedDuringPause()) return;
    if (Index < 1 || Index > 4) return;
    if (DebugOn()) DebugWrite(DebugRec(QStringLiteral("frmMain.menDiffLevel_Click")).In(1, QStringLiteral("Index"), Index));

    if (!gbGameInit) {
        if (Index == CurOpts().nDiff) return;
        if (gbGameOn) {
            ShowMsg(QStringLiteral("Changing the game difficulty to ") + DiffName(Index).toLower() +
                        QStringLiteral(" will start a new game.\n"
                                       "Are you sure you want to loose your game in progress?"),
                    4, QStringLiteral("Change Game Difficulty"), QStringLiteral("comp-abort game.mp3"));
            // Nothing has been changed up to here, so answer 7 leaves the difficulty, the menu and
            // the running game as they were. Any other answer goes on.
            if (gnMsgReturn == 7) return;
            PlaySound(QStringLiteral("comp-option change.mp3"));
        }
        // The score so far counts for the old difficulty's lists.
        CheckHighScore();
    }

    CurOpts().nDiff = Index;
    SetPoints();
    // Difficulty 1 is the only one that hides the net lag display.
    SetNetLagVisible(Index != 1);
    // The menu items are numbered from 1 like the difficulties. Going through all four leaves
    // exactly one checked.
    for (int i = 1; i <= 4; ++i) m_menDiffLevel[i]->setChecked(i == Index);
    SetLabelText(StatusLabel::Diff, DiffName(Index));
    SetLabelText(StatusLabel::HighScore, FormatScore(TopScore(Index)));

    // At start-up Form_Load starts the first game itself, after InitGameOptions has returned.
    if (!gbGameInit) StartGame();
}

// Steps to the next difficulty and wraps round: 2 gives 3, while 4 gives 5 and so 1. The change
// goes through menDiffLevel_Click, so the pause check and the question about a running game apply
// here too.
void frmMain::lblDiff_MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers, QPointF)
{
    if (Button != Qt::RightButton) return;
    int16_t next = static_cast<int16_t>(CurOpts().nDiff + 1);
    if (next > 4) next = 1;
    menDiffLevel_Click(next);
}

void frmMain::menStartSiteNum_Click(int16_t Index)
{
    if (RefusedDuringPause()) return;
    if (Index < 0 || Index > 9) return;
    bool bNewGame = false;
    if (!gbGameInit) {
        if (Index == CurOpts().nStartSite) return;
        if (gbGameOn) {
            ShowMsg(QStringLiteral("Would you like to abandon your current game and start a new one with ") +
                        QString::number(Index) + QStringLiteral(" sites already hit?"),
                    4, QStringLiteral("Change Starting Site Number"), QStringLiteral("comp-abort game.mp3"));
            // Only answer 6 ends the running game. After any other answer play goes on, with the
            // new site number stored for later.
            bNewGame = gnMsgReturn == 6;
            PlaySound(QStringLiteral("comp-option change.mp3"));
        } else {
            bNewGame = true;
        }
    }

    // The setting changes whatever the answer; it takes effect with the
    // next game.
    for (int i = 0; i <= 9; ++i) m_menStartSiteNum[i]->setChecked(false);
    m_menStartSiteNum[Index]->setChecked(true);
    CurOpts().nStartSite = Index;

    if (DebugOn()) {
        DebugWrite(DebugRec(QStringLiteral("frmMain.menStartSiteNum_Click"))
                       .In(1, QStringLiteral("Index"), Index)
                       .In(2, QStringLiteral("bNewGame"), bNewGame));
    }

    // The score has to be handed in before StartGame replaces the game it belongs to.
    if (!gbGameInit && bNewGame) {
        CheckHighScore();
        StartGame();
    }
}

void frmMain::menGrid_Click()
{
    if (!gbGameInit) {
        // The new value is the opposite of the check mark, so the mark must still show the old
        // state when this runs. At start-up the stored value is used as it is.
        CurOpts().bGrid = !m_menGrid->isChecked();
        PlaySound(QStringLiteral("comp-option change.mp3"));
    }
    m_menGrid->setChecked(CurOpts().bGrid);
    m_grdMap->SetGridLines(CurOpts().bGrid);
    SetGrid();
    Repaint();
    if (DebugOn()) {
        DebugWrite(DebugRec(QStringLiteral("frmMain.menGrid_Click"))
                       .Var(1, QStringLiteral("gopOpts(gnOpt).bGrid"), CurOpts().bGrid));
    }
}

void frmMain::menSound_Click()
{
    // At start-up the profile decides; on a click, the opposite of the check mark.
    const bool bOn = gbGameInit ? CurOpts().bSound : !m_menSound->isChecked();
    if (bOn) {
        m_menSound->setChecked(true);
        CurOpts().bSound = true;
        // Heard: the option is already on.
        PlaySound(QStringLiteral("comp-program start.mp3"));
    } else {
        m_menSound->setChecked(false);
        CurOpts().bSound = false;
    }
    if (DebugOn()) {
        DebugWrite(DebugRec(QStringLiteral("frmMain.menSound_Click"))
                       .Var(1, QStringLiteral("gopOpts(gnOpt).bSound"), CurOpts().bSound));
    }
}

// Needs gbGameInit still set: otherwise menDiffLevel_Click and menStartSiteNum_Click would see
// their own stored value as no change and return before setting the menus and labels.
void frmMain::InitGameOptions()
{
    // A value out of range in the options file would address no menu item
    // and no points table: such a profile plays Normal from site 0.
    if (CurOpts().nDiff < 1 || CurOpts().nDiff > 4) CurOpts().nDiff = 2;
    if (CurOpts().nStartSite < 0 || CurOpts().nStartSite > 9) CurOpts().nStartSite = 0;
    menDiffLevel_Click(CurOpts().nDiff);
    menStartSiteNum_Click(CurOpts().nStartSite);
    if (!CurOpts().bGrid) menGrid_Click();
    // Run only for sound off, since the other branch of menSound_Click would play its sound at
    // every start.
    if (!CurOpts().bSound) menSound_Click();
    // Cleared last; from here on the same commands act as clicks of the player.
    gbGameInit = false;
}
