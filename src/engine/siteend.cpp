// The end of a site: the last virus died (NewSite) or the mouse died
// (PlayerDead), with game over and the offer of another game.
#include "trace/tracelog.h"
#include "engine/engine.h"
#include "state/profiles.h"
#include "platform/arith.h"
#include "score/highscores.h"
#include "score/score.h"
#include "screen/seam.h"
#include "screen/view.h"

namespace {

// The line of a cause of death; a number outside the causes has one of
// its own.
MsgId DeathMessage(DeathCause nCause)
{
    switch (nCause) {
    case DeathCause::WalkedIntoVirus: return MsgId::DeathWalkedIntoVirus;
    case DeathCause::VirusReached: return MsgId::DeathVirusReached;
    case DeathCause::WalkedIntoInfected: return MsgId::DeathWalkedIntoInfected;
    case DeathCause::LinkedIntoVirus: return MsgId::DeathLinkedIntoVirus;
    case DeathCause::LinkedIntoInfected: return MsgId::DeathLinkedIntoInfected;
    case DeathCause::CaughtWaiting: return MsgId::DeathCaughtWaiting;
    }
    return MsgId::DeathOther;
}

} // namespace

// Runs from KillVirus when the last live virus is gone. The points come first, because InitMap
// resets gnMoveCount, gbScoreNoLinkSite and gbScoreMinLag, the bonus variables. The site count
// must also rise before InitMap, since PlaceVirus derives the number of viruses from it.
void NewSite()
{
    AddPoints(ScoreEvent::SiteHit);
    gnSitesHit = SatAdd<int16_t>(gnSitesHit, 1);
    WriteScoreMesg();
    if (DebugOn()) {
        DebugWrite(DebugRec(QStringLiteral("NewSite")).Var(1, QStringLiteral("gnSitesHit"), gnSitesHit),
                   true);
    }
    View().SetLabelText(StatusLabel::SitesHit, QString::number(gnSitesHit));
    ShowMsg(Message(MsgId::SiteHitNumber, {QString::number(gnSitesHit)}).Line(MsgId::NextWebSearch), MsgButtons::Ok,
            MsgId::TitleSiteHit, QStringLiteral("comp-level complete.mp3"));
    // InitMap returns with gbEndSite true, so the VirusTurn that led here makes no further phase
    // on the new map.
    InitMap();
}

// Ends the site for MovePlayer and VirusPhase. Whichever branch is taken, gbEndSite is true on
// return, and that is how the callers know to stop the turn.
void PlayerDead(DeathCause nCause)
{
    WriteScoreMesg();
    gbEndSite = true;

    GameView& view = View();
    view.SelectCell(gctPlayerPos);
    view.SetCellPicture(CellPic::None);
    view.Repaint();
    // Goes to the cell selected above, which the repaint has just shown empty.
    view.SetCellPicture(CellPic::Death);

    const MsgId szCause = DeathMessage(nCause);
    // StartGame gives 2, so with none gained the first two deaths leave 1 and 0, and the third
    // gives -1, which is game over.
    gnReconnects = SatAdd<int16_t>(gnReconnects, -1);

    if (gnReconnects >= 0) {
        if (DebugOn()) {
            DebugWrite(DebugRec(QStringLiteral("PlayerDead"))
                           .In(1, QStringLiteral("nCause"), nCause)
                           .Var(1, QStringLiteral("gbEndSite"), gbEndSite)
                           .Var(2, QStringLiteral("gnReconnects"), gnReconnects),
                       true);
        }
        view.SetLabelText(StatusLabel::Reconnects, QString::number(gnReconnects));
        ShowMsg(Message(szCause).Line(MsgId::ReconnectsLeft, {MsgArg::Counted(gnReconnects)}), MsgButtons::Ok,
                MsgId::TitlePlayerDied, QStringLiteral("comp-dead.mp3"));
        // gnSitesHit and the score are left alone, so the site starts again with the same number
        // of viruses.
        InitMap();
        return;
    }

    // A dash stands in for the count, which is now -1.
    view.SetLabelText(StatusLabel::Reconnects, QStringLiteral("-"));
    ShowMsg(Message(szCause).Line(MsgId::GameOver), MsgButtons::Ok, MsgId::TitlePlayerDied,
            QStringLiteral("comp-game over.mp3"));
    // Must come before StartGame, which sets glScore back to 0.
    CheckHighScore();
    // With gbGameOn false, Form_KeyPress ignores every key. Both flags are cleared here because no
    // InitMap runs if the player declines another game.
    gbGameOn = false;
    gbWaitOn = false;
    if (DebugOn()) {
        DebugWrite(DebugRec(QStringLiteral("PlayerDead"))
                       .In(1, QStringLiteral("nCause"), nCause)
                       .Var(1, QStringLiteral("gbEndSite"), gbEndSite)
                       .Var(2, QStringLiteral("gnReconnects"), gnReconnects)
                       .Comment(QStringLiteral("game over: gbGameOn=") +
                                DebugValue(gbGameOn).ToText() + QStringLiteral(" gbWaitOn=") +
                                DebugValue(gbWaitOn).ToText()),
                   true);
    }
    // The new game is set up inside the call that killed the mouse. InitMap leaves gbEndSite true,
    // so the old turn does not go on in the new game.
    if (AskYesNo(MsgId::PlayAnother, MsgId::TitlePlayAgain, QStringLiteral("comp-new game.mp3")))
        StartGame();
}
