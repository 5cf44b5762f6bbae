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

QString DeathMessage(int16_t nCause)
{
    switch (nCause) {
    case kDeathWalkedIntoVirus: return QStringLiteral("Poor little suicidal mouse! Lucky, lucky virus!");
    case kDeathVirusReached:
        return QStringLiteral(
            "You have been infected by an ombrix! Attempting to restore soul from backup.");
    case kDeathWalkedIntoInfected: return QStringLiteral("Walked right into that one, didn't you?");
    case kDeathLinkedIntoVirus:
        return QStringLiteral(
            "That was a trapped link set up by those nasty viruses!  You are dead!");
    case kDeathLinkedIntoInfected:
        return QStringLiteral("That link lead you right to an infected site!  You are dead!");
    case kDeathCaughtWaiting:
        return QStringLiteral("Sleeping mice make easy prey for those nasty little viruses!");
    default: return QStringLiteral("You are one dead little mouse!");
    }
}

} // namespace

// KillVirus calls this when gnVirusLive reaches 0, so it runs inside a virus phase, possibly from
// the loop of CheckVirusCrash. On return the virus list is already that of the next site.
void NewSite()
{
    AddPoints(kEventSiteHit);
    // The count goes up before InitMap, since PlaceVirus sizes the new site from it: hitting site
    // 5 gives 5 + 7 = 12 viruses.
    gnSitesHit = SatAdd<int16_t>(gnSitesHit, 1);
    WriteScoreMesg();
    if (DebugOn()) {
        DebugWrite(DebugRec(QStringLiteral("NewSite")).Var(1, QStringLiteral("gnSitesHit"), gnSitesHit),
                   true);
    }
    View().SetLabelText(StatusLabel::SitesHit, QString::number(gnSitesHit));
    ShowMsg(QStringLiteral("Congradulations!  You have eluded the viruses and hit site number ") +
                QString::number(gnSitesHit) +
                QStringLiteral("!\nGet ready for your next web search!"),
            kMsgOk, QStringLiteral("Site Hit"), QStringLiteral("comp-level complete.mp3"));
    InitMap();
}

void PlayerDead(int16_t nCause)
{
    WriteScoreMesg();
    // Makes VirusTurn stop after this phase. It is set here as well as in InitMap, because a game
    // over without another game does not reach InitMap.
    gbEndSite = true;

    GameView& view = View();
    // VirusPhase draws the viruses before it reports a death, so the mouse's cell is cleared and
    // repainted first and the death picture set last.
    view.SelectCell(gctPlayerPos);
    view.SetCellPicture(CellPic::None);
    view.Repaint();
    view.SetCellPicture(CellPic::Death);

    const QString szCause = DeathMessage(nCause);
    gnReconnects = SatAdd<int16_t>(gnReconnects, -1);

    // Zero still plays on: from the 2 that StartGame gives, and with none added, the first two
    // deaths leave 1 and 0, and the third gives -1 and ends the game.
    if (gnReconnects >= 0) {
        if (DebugOn()) {
            DebugWrite(DebugRec(QStringLiteral("PlayerDead"))
                           .In(1, QStringLiteral("nCause"), nCause)
                           .Var(1, QStringLiteral("gbEndSite"), gbEndSite)
                           .Var(2, QStringLiteral("gnReconnects"), gnReconnects),
                       true);
        }
        view.SetLabelText(StatusLabel::Reconnects, QString::number(gnReconnects));
        ShowMsg(szCause + QStringLiteral("\nLife program re-initialized. You now have ") +
                    QString::number(gnReconnects) +
                    QStringLiteral(" reconnects remaining. Get ready to try again!"),
                kMsgOk, QStringLiteral("Player Died"), QStringLiteral("comp-dead.mp3"));
        InitMap();
        return;
    }

    view.SetLabelText(StatusLabel::Reconnects, QStringLiteral("-"));
    ShowMsg(szCause + QStringLiteral("\nSoul file irretrievable! Game Over!"), kMsgOk,
            QStringLiteral("Player Died"), QStringLiteral("comp-game over.mp3"));
    // Must come before the offer of another game, because StartGame sets glScore back to 0.
    CheckHighScore();
    gbGameOn = false;
    // InitMap does not run on this path unless a new game starts, so waiting is ended here.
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
    // A new game starts inside this call, while VirusTurn may still be running; InitMap leaves
    // gbEndSite true, so that turn does not move the new viruses.
    if (AskYesNo(QStringLiteral("Would you like to play another game?"), QStringLiteral("Play again?"),
                 QStringLiteral("comp-new game.mp3")))
        StartGame();
}
