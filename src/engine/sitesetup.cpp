// Game start and site setup: StartGame, InitBoard, InitMap and the random
// placement of the mouse and the viruses.
#include "debuglog/debuglog.h"
#include "engine/engine.h"
#include "state/profiles.h"
#include "platform/arith.h"
#include "platform/random.h"
#include "score/highscores.h"
#include "score/score.h"
#include "screen/progbarmodel.h"
#include "screen/seam.h"
#include "screen/view.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A random cell: column from the first draw, row from the second.
Coord RandomCell()
{
    // Two statements fix the order of the draws; as arguments of one call they could be evaluated
    // in either order. The cast drops the fraction: a draw of 0.37 on a width of 20 gives 7.4, so
    // column 7.
    const float r1 = gRandom.Draw();
    const float r2 = gRandom.Draw();
    return MakePos(static_cast<int16_t>(gnMapWidth * r1), static_cast<int16_t>(gnMapHeight * r2));
}

} // namespace

// Resets the score, sites and reconnects, then builds the first map. Besides a fresh start it is
// reached from PlayerDead when the player wants another game. gnSitesHit has to be set before
// InitBoard, because PlaceVirus reads it.
void StartGame()
{
    if (gbGameInit) return;

    gnGameNum = SatAdd<int16_t>(gnGameNum, 1);
    // With debugging on, this acts at game 50, 100, 150 and so on.
    if (DebugOn() && gnGameNum % 50 == 0) DebugReopenAppend();

    gbGameOn = true;
    GameView& view = View();
    gnSitesHit = CurOpts().nStartSite;
    view.SetLabelText(StatusLabel::SitesHit, QString::number(gnSitesHit));
    glScore = 0;
    glNextLife = ExtraLifeOfDiff();
    ShowScore();
    gnReconnects = 2;
    view.SetLabelText(StatusLabel::Reconnects, QString::number(gnReconnects));
    ShowHighScore();
    // Comes before InitBoard so that the draws for the mouse and the viruses follow the new seed.
    RandomizeFromClock();

    if (DebugOn()) {
        DebugWrite(DebugRec(QStringLiteral("StartGame"))
                       .Var(1, QStringLiteral("gbGameOn"), gbGameOn)
                       .Var(2, QStringLiteral("gnSitesHit"), gnSitesHit)
                       .Var(3, QStringLiteral("gnReconnects"), gnReconnects)
                       .Comment(QStringLiteral("score is also reset to 0.  gnGameNum=") +
                                QString::number(gnGameNum)),
                   true);
    }

    InitBoard();
    PlaySound(QStringLiteral("comp-program start.mp3"));
}

// Size and grid are set once per game; NewSite and PlayerDead go straight to InitMap and keep the
// board as it is.
void InitBoard()
{
    SetSize();
    SetGrid();
    InitMap();
    View().Repaint();
}

// Builds a site for a new game, the next site or another try at the same one. The mouse is placed
// after ResetObjects has emptied the virus and infected lists, and the viruses come last, so that
// their cells are chosen with the mouse already standing.
void InitMap()
{
    if (DebugOn()) DebugWrite(DebugRec(QStringLiteral("InitMap"), true));

    gbWaitOn = false;
    ResetObjects();
    PlacePlayer();
    PlaceVirus();
    View().Repaint();

    gbScoreNoLinkSite = true;
    gnMoveCount = 0;
    gbScoreMinLag = LagBand::Blue;
    // Tells a turn still in progress that its map is gone: VirusTurn and Form_KeyPress test this
    // flag before letting viruses move. Move, Wait, Pause and Link clear it when they begin.
    gbEndSite = true;

    if (DebugOn()) {
        DebugWrite(DebugRec(QStringLiteral("InitMap"))
                       .Var(1, QStringLiteral("gbWaitOn"), gbWaitOn)
                       .Var(2, QStringLiteral("gbEndSite"), gbEndSite)
                       .Comment(QStringLiteral("reset scoring bonus variables (gnMoveCount, "
                                               "gbScoreNoLinkSite, & gbScoreMinLag)")));
    }
}

// Pictures are cleared while the old positions are still known; only then are the positions and
// counts dropped. In the other order the old pictures would stay on the board.
void ResetObjects()
{
    GameView& view = View();
    if (gctPlayerPos.nX != -1 && gctPlayerPos.nY != -1) {
        view.SelectCell(gctPlayerPos);
        view.SetCellPicture(CellPic::None);
    }
    gctPlayerPos = kOffMap;

    EraseViruses();
    gnVirusLive = 0;
    // Slot 0 is a filler, so that viruses, like infected cells, are numbered from 1.
    gctVirusPos = {kOffMap};

    for (int16_t i = 1; i <= gnInfectedCount; ++i) {
        view.SelectCell(gctInfectedPos[i]);
        view.SetCellPicture(CellPic::None);
    }
    gnInfectedCount = 0;
    gctInfectedPos = {kOffMap};

    if (CurOpts().nDiff != kDiffEasy) ResetLagDisplay();

    if (DebugOn()) {
        DebugWrite(DebugRec(QStringLiteral("ResetObjects"))
                       .Var(1, QStringLiteral("gctPlayerPos"), PosText(gctPlayerPos))
                       .Var(2, QStringLiteral("gnLag & gnColorLag"),
                            QString::number(gnLag) + QStringLiteral("/Blue"))
                       .Comment(QStringLiteral("0 = gnVirusLive = gnInfectedCount")));
    }
}

// Serves both InitMap and the Link command; gbLinking makes the difference. Cells are drawn until
// MovePlayer accepts one, with no limit on the tries.
void PlacePlayer()
{
    if (DebugOn()) {
        DebugWrite(DebugRec(QStringLiteral("PlacePlayer"), true)
                       .Var(1, QStringLiteral("gctPlayerPos(original)"), PosText(gctPlayerPos)));
    }

    gnPlayerDir = 5;
    const Coord old = gctPlayerPos;
    for (;;) {
        const Coord cand = RandomCell();
        // A link must land at least two cells away in some direction: from (5,5) a draw of (6,4)
        // is refused and (7,5) passes.
        if (gbLinking && std::abs(cand.nX - old.nX) <= 1 && std::abs(cand.nY - old.nY) <= 1) continue;
        if (PosEqual(cand, old)) continue;
        // False means a cell that was refused, with gctPlayerPos unchanged, so another is drawn. A
        // deadly cell returns true: PlayerDead has then already dealt with the site, and a further
        // draw would move the mouse again.
        if (MovePlayer(cand)) break;
    }

    if (DebugOn()) {
        DebugWrite(DebugRec(QStringLiteral("PlacePlayer"))
                       .Var(1, QStringLiteral("gctPlayerPos(new)"), PosText(gctPlayerPos))
                       .Var(2, QStringLiteral("gnPlayerDir"), gnPlayerDir));
    }
}

// The count is seven more than gnSitesHit, held between 1 and 30: site count 0 gives 7 viruses, 3
// gives 10, and 23 or more gives 30.
void PlaceVirus()
{
    // A starting site read from a hand-edited file may be negative; a site
    // always holds at least one virus, so that it can end.
    gnVirusMax = std::clamp<int16_t>(SatAdd<int16_t>(gnSitesHit, 7), 1, 30);
    gnVirusLive = gnVirusMax;
    ShowVirusCount();

    // One entry more than there are viruses, because slot 0 is unused. Entries not yet placed are
    // off the map and so claim no cell.
    gctVirusPos = QList<Coord>(gnVirusMax + 1, kOffMap);
    for (int16_t i = 1; i <= gnVirusMax; ++i) {
        Coord cand;
        do {
            cand = RandomCell();
        } while (!IsCellFree(cand, true));
        // Stored at once, so that the list already holds this virus when the next cell is tested.
        gctVirusPos[i] = cand;
    }
    DrawViruses();

    if (DebugOn()) {
        QString list = QStringLiteral("{ ");
        for (int16_t i = 1; i <= gnVirusLive; ++i) {
            list += QString::number(i) + QLatin1Char(':') + PosText(gctVirusPos[i]) +
                    QStringLiteral(" - ");
        }
        list += QLatin1Char('}');
        DebugWrite(DebugRec(QStringLiteral("PlaceVirus"))
                       .Var(1, QStringLiteral("gnVirusLive"), gnVirusLive)
                       .Var(2, QStringLiteral("gctVirusPos"), list));
    }
}
