// The viruses' answer to a command: every live virus steps straight at the
// mouse, crashes and infected cells destroy viruses, and a virus on the
// mouse kills it.
#include "trace/tracelog.h"
#include "engine/engine.h"
#include "state/profiles.h"
#include "platform/arith.h"
#include "score/score.h"
#include "screen/seam.h"
#include "screen/view.h"

// Runs one phase, a second on Nightmare unless the mouse linked, and then further phases for as
// long as Wait is on. Each phase may end the site through PlayerDead or NewSite, so gbEndSite is
// tested before every one.
void VirusTurn()
{
    GameView& view = View();
    if (!gbEndSite) {
        if (DebugOn()) DebugWrite(DebugRec(QStringLiteral("VirusTurn"), true));
        VirusPhase();
    }
    if (CurOpts().nDiff == kDiffNightmare && !gbEndSite && !gbLinking) {
        view.Repaint();
        Delay(300);
        LagDown();
        VirusPhase();
    }
    // Wait takes no further key: the loop ends when the site does, since both PlayerDead and
    // InitMap set gbEndSite. The caller has done LagDown for the first phase; the later ones do
    // their own here.
    while (!gbEndSite && gbWaitOn) {
        view.Repaint();
        Delay(200);
        LagDown();
        VirusPhase();
    }
}

// The order matters. Viruses are erased at their old cells before they move, and crashes come
// before the infected check because a crash infects its cell. If three viruses meet, two die in
// the crash and the third dies on the cell they infected.
void VirusPhase()
{
    if (DebugOn()) DebugWrite(DebugRec(QStringLiteral("VirusPhase"), true));
    EraseViruses();
    MoveVirus();
    CheckVirusCrash();
    CheckVirusInfected();
    // If the last virus has just died, NewSite has already run, and this looks at the new site's
    // mouse and viruses.
    const int16_t n = CheckVirus(gctPlayerPos, 0);
    DrawViruses();
    if (n != 0) {
        // Comes after DrawViruses, so that the death picture is not drawn over. The cause is
        // chosen before the call, as PlayerDead clears gbWaitOn.
        PlayerDead(gbWaitOn ? DeathCause::CaughtWaiting : DeathCause::VirusReached);
    } else {
        WriteScoreMesg();
    }
}

void MoveVirus()
{
    if (DebugOn()) {
        DebugWrite(DebugRec(QStringLiteral("MoveVirus"), true)
                       .Var(1, QStringLiteral("gnVirusLive"), gnVirusLive));
    }
    // Direction numbers by vertical step (up, none, down) and horizontal
    // step (left, none, right).
    static constexpr int16_t kDir[3][3] = {{7, 8, 9}, {4, 5, 6}, {1, 2, 3}};
    for (int16_t i = 1; i <= gnVirusLive; ++i) {
        const Coord v = gctVirusPos.at(i);
        // Row numbers grow downwards. A virus at (3,7) with the mouse at (5,4) gets h 2 and vert
        // 0, so direction 9, up and right. On the mouse's own cell both are 1, giving 5, no step.
        const int h = v.nX < gctPlayerPos.nX ? 2 : (v.nX > gctPlayerPos.nX ? 0 : 1);
        const int vert = v.nY > gctPlayerPos.nY ? 0 : (v.nY < gctPlayerPos.nY ? 2 : 1);
        Coord next = v;
        MoveNumDir(next, kDir[vert][h]);
        // A virus whose cell is refused stays where it is for this phase; no way round is tried.
        if (IsCellFree(next, false)) gctVirusPos[i] = next;
    }
}

// Finds viruses sharing a cell, infects the cell and kills them in pairs. Those on the mouse's
// cell are passed over and left for VirusPhase to find.
void CheckVirusCrash()
{
    GameView& view = View();
    bool bFirst = true;
    int16_t i = 1;
    while (i <= gnVirusLive) {
        bool bCrash = false;
        int16_t j = 0;
        // Every virus below i has been found alone on its cell or removed, so
        // the lowest other virus on i's cell can only stand above i.
        if (!PosEqual(gctVirusPos.at(i), gctPlayerPos))
            j = CheckVirusFrom(gctVirusPos.at(i), i, static_cast<int16_t>(i + 1));
        if (j != 0) {
            bCrash = true;
            const Coord cell = gctVirusPos.at(i);
            gnInfectedCount = SatAdd<int16_t>(gnInfectedCount, 1);
            // Slot 0 is a filler, so the appended cell gets the index gnInfectedCount has just
            // reached: the first crash of a site goes to slot 1.
            gctInfectedPos.append(cell);
            view.SelectCell(cell);
            view.SetCellPicture(CellPic::Infected);
            if (DebugOn()) {
                DebugWrite(DebugRec(QStringLiteral("CheckVirusCrash"), bFirst)
                               .Var(1, QStringLiteral("bCrash (virus indexes)"),
                                    QStringLiteral("True (") + QString::number(i) +
                                        QStringLiteral(" & ") + QString::number(j) +
                                        QLatin1Char(')'))
                               .Var(2, QStringLiteral("gnInfectedCount"), gnInfectedCount)
                               .Var(3, QStringLiteral("gnInfectedPos(") +
                                           QString::number(gnInfectedCount) + QLatin1Char(')'),
                                    PosText(cell))
                               .Comment(QStringLiteral("Start flag is being used to mark multiple "
                                                       "crashes in same function call")));
            }
            bFirst = false;
            // The higher index goes first. Removing i first would move j down by one, and the
            // second kill would hit the wrong virus. As virus i is still alive here, only the kill
            // of i can end the site.
            KillVirus(j, ScoreEvent::VirusDied);
        }
        if (bCrash) {
            KillVirus(i, ScoreEvent::VirusDied);
        } else {
            ++i;
        }
    }
}

void CheckVirusInfected()
{
    bool bFirst = true;
    int16_t i = 1;
    while (i <= gnVirusLive) {
        const int16_t n = CheckInfected(gctVirusPos.at(i));
        if (n != 0) {
            if (DebugOn()) {
                DebugWrite(DebugRec(QStringLiteral("CheckVirusInfected"), bFirst)
                               .Var(1, QStringLiteral("nInfected"), n)
                               .Var(2, QStringLiteral("virus index"), i)
                               .Comment(QStringLiteral("Start flag is being used to mark multiple "
                                                       "infected crashes in same function call")));
            }
            bFirst = false;
            // The next virus slides into slot i, so i stays put; stepping on would skip it.
            KillVirus(i, ScoreEvent::VirusDied);
        } else {
            ++i;
        }
    }
}

void KillVirus(int16_t nVirus, ScoreEvent nEvent)
{
    // Index 0 must be kept out, because removing the filler would shift every virus down by one.
    if (nVirus < 1 || nVirus > gnVirusLive) return;
    gctVirusPos.remove(nVirus);
    gnVirusLive = static_cast<int16_t>(gnVirusLive - 1);
    ShowVirusCount();
    if (DebugOn()) {
        DebugWrite(DebugRec(QStringLiteral("KillVirus"))
                       .In(1, QStringLiteral("nVirus"), nVirus)
                       .In(2, QStringLiteral("nEvent"), nEvent)
                       .Var(1, QStringLiteral("gnVirusLive"), gnVirusLive));
    }
    AddPoints(nEvent);
    // NewSite refills the virus list before this returns, so callers must read gnVirusLive and
    // gctVirusPos afresh after a kill, as both checking loops do.
    if (gnVirusLive == 0) NewSite();
}
