// The rules of a turn, driven through the key dispatcher with a recording
// view: moves, crashes, infected cells, Wait, Nightmare, links and deaths.
#include <QTest>

#include "state/gamestate.h"

#include "engine/engine.h"
#include "gamefixture.h"
#include "state/profiles.h"
#include "score/score.h"
#include "screen/progbarmodel.h"

namespace {

// Drops the entries equal to 60 and keeps the rest in order, so {60, 200, 60, 200} becomes {200,
// 200}. A turn pause of exactly 60 would vanish too, so tests that use this helper can only check
// other lengths.
QList<int32_t> PausesWithoutSound(const QList<int32_t>& delays)
{
    QList<int32_t> out;
    for (int32_t d : delays)
        if (d != 60) out << d;
    return out;
}

} // namespace

// Qt Test runs the private slots as tests, in declaration order, and a slot ending in _data
// supplies the rows for the slot of the same name. The engine keeps its state in globals, so the
// tests build a GameFixture before touching them, and a value set by hand, such as gnLag, has to
// come after Start or Place.
class TestEngine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void geometry();
    void turnOrderIsLoggedLineByLine();
    void crashesOnOneCell_data();
    void crashesOnOneCell();
    void virusDiesOnInfectedCell();
    void moveIntoEdgeIsRefused();
    void bindingsFollowTheProfile_data();
    void bindingsFollowTheProfile();
    void powerUpKeysTickTheLagOnly();
    void waitLoopsUntilTheSiteEnds();
    void nightmareMoveHasTwoPhasesLinkOne();
    void linkOnHardGivesOnePhase();
    void causesOfDeath_data();
    void causesOfDeath();
    void threeLivesThenPlayAgain_data();
    void threeLivesThenPlayAgain();
    void siteSetup_data();
    void siteSetup();
    void startGameDuringStartUpDoesNothing();
    void countersSaturate();
    void keysDuringAPauseAreDropped_data();
    void keysDuringAPauseAreDropped();
    void keyInsideTheLinkPauseChangesNothing();
};

// Checks the position helpers directly, without a key press or a started game. A default Coord
// counts as off the map, and directions 5, 0 and 10 leave a position where it is.
void TestEngine::geometry()
{
    GameFixture f;
    QVERIFY(!IsOnMap(kOffMap));
    QVERIFY(PosEqual(kOffMap, Coord{}));
    Coord c{0, 0};
    for (int16_t dir : {5, 0, 10}) {
        MoveNumDir(c, dir);
        QVERIFY(PosEqual(c, MakePos(0, 0)));
    }
    // Direction 7 is up and to the left, as on a number pad, so from the corner (0,0) the result
    // compares equal to kOffMap.
    MoveNumDir(c, 7);
    QVERIFY(PosEqual(c, kOffMap));

    // Two viruses on one cell: the lower index first, the other when it is
    // skipped, nothing when the only one there is skipped.
    f.Place({10, 10}, {{3, 3}, {5, 5}, {5, 5}});
    // Virus indexes start at 1, so the second entry of the list is virus 2. The second argument
    // names an index to ignore, with 0 ignoring none, and a result of 0 means no other virus is on
    // the cell.
    QCOMPARE(CheckVirus({5, 5}, 0), int16_t(2));
    QCOMPARE(CheckVirus({5, 5}, 2), int16_t(3));
    QCOMPARE(CheckVirus({3, 3}, 1), int16_t(0));

    f.Place({10, 10}, {}, {{4, 4}});
    // An infected cell counts as free. The flag decides whether the mouse's own cell is taken:
    // (10,10) is refused with true and accepted with false.
    QVERIFY(IsCellFree({4, 4}, true));
    QVERIFY(!IsCellFree({10, 10}, true));
    QVERIFY(IsCellFree({10, 10}, false));
    // Columns run from 0 to 23, so x=24 is refused for being off the map, whatever the flag says.
    QVERIFY(!IsCellFree({24, 0}, false));

    // The warning colour starts at 30 live viruses. At 29 the label must go back to an invalid
    // QColor, meaning no colour of its own, and not merely keep the earlier red.
    gnVirusLive = 30;
    ShowVirusCount();
    QCOMPARE(f.view.Fore(StatusLabel::Virus), QColor(255, 0, 0));
    gnVirusLive = 29;
    ShowVirusCount();
    QVERIFY(!f.view.Fore(StatusLabel::Virus).isValid());
}

void TestEngine::turnOrderIsLoggedLineByLine()
{
    GameFixture f;
    f.Start();
    // Viruses 1 and 2 are one step above and below (7,5), on the way to the mouse's new cell
    // (6,5), so they crash there. Virus 3 is far off and keeps the site from ending.
    f.Place({5, 5}, {{8, 4}, {8, 6}, {20, 12}});
    gnLag = 2;
    f.EnableLog();
    // Turning the log on writes header lines. Their count is taken before the key press so that
    // the comparison below covers the turn's records alone.
    const int header = f.LogLines().size();

    Form_KeyPress('6');

    // The order is the point of this list: the mouse moves first, then all viruses move, then
    // crashes are looked for, and the lag ticks last. Virus 2 is killed before virus 1, each for
    // 15 points, which takes the score from 0 to 15 to 30.
    const QStringList expected = {
        "{{ frmMain.Form_KeyPress }} [BEGIN] (input) KeyAscii=54 [6]",
        "{{ MoveNumDir }} (input) ctPos=5,5 nDir=6 (return) ctPos=6,5",
        "{{ MovePlayer }} (input) ctPlayer=6,5 (return) sucessful=True",
        "{{ VirusTurn }} [BEGIN]",
        "{{ VirusPhase }} [BEGIN]",
        "{{ MoveVirus }} [BEGIN] (variables) gnVirusLive=3",
        "{{ MoveNumDir }} (input) ctPos=8,4 nDir=1 (return) ctPos=7,5",
        "{{ MoveNumDir }} (input) ctPos=8,6 nDir=7 (return) ctPos=7,5",
        "{{ MoveNumDir }} (input) ctPos=20,12 nDir=7 (return) ctPos=19,11",
        "{{ CheckVirus }} (input) ctPos=7,5 nSkipVirus=1 (return) gctVirusPos - index=2",
        "{{ CheckVirusCrash }} [BEGIN] (variables) bCrash (virus indexes)=True (1 & 2) "
        "gnInfectedCount=1 gnInfectedPos(1)=7,5",
        "     --> Start flag is being used to mark multiple crashes in same function call",
        "{{ KillVirus }} (input) nVirus=2 nEvent=1 (variables) gnVirusLive=2",
        "{{ AddPoints }} (input) nEvent=1 (variables) original glScore=0 lBonus=15 new glScore=15",
        "{{ KillVirus }} (input) nVirus=1 nEvent=1 (variables) gnVirusLive=1",
        "{{ AddPoints }} (input) nEvent=1 (variables) original glScore=15 lBonus=15 new glScore=30",
        "{{ LagDown }} (variables) gnLag=1 lag color=blue gnColorLag=1",
        "{{ frmMain.Form_KeyPress }} (return) gnPlayerDir=6 (variables) gbEndSite=False "
        "gnMoveCount=1 gbScoreNoLinkSite=True",
    };
    QCOMPARE(f.LogLines().mid(header), expected);

    // The map shows the turn's result.
    QCOMPARE(f.view.At(6, 5), CellPic::Player6);
    // Cells that were left must be cleared, both the mouse's old one and that of the surviving
    // virus.
    QCOMPARE(f.view.At(5, 5), CellPic::None);
    QCOMPARE(f.view.At(7, 5), CellPic::Infected);
    QCOMPARE(f.view.At(19, 11), CellPic::Virus);
    QCOMPARE(f.view.At(20, 12), CellPic::None);
    QCOMPARE(f.view.Label(StatusLabel::Virus), QStringLiteral("1"));
    QCOMPARE(f.view.Label(StatusLabel::Score), QStringLiteral("30"));
}

void TestEngine::crashesOnOneCell_data()
{
    QTest::addColumn<QList<Coord>>("viruses");
    QTest::addColumn<int>("infectedEntries");
    QTest::addColumn<int>("survivors");
    // Mouse at (3,5) pausing; every listed virus steps onto (5,5). A far
    // virus at (20,12) keeps the site alive.
    QTest::newRow("two") << QList<Coord>{{6, 4}, {6, 6}, {20, 12}} << 1 << 1;
    QTest::newRow("three") << QList<Coord>{{6, 4}, {6, 5}, {6, 6}, {20, 12}} << 1 << 1;
    // Four viruses on one cell leave two entries for that same cell, while two or three leave one.
    // The infected list may therefore hold duplicates, and gnInfectedCount is not a count of
    // distinct cells.
    QTest::newRow("four") << QList<Coord>{{6, 4}, {6, 5}, {6, 5}, {6, 6}, {20, 12}} << 2 << 1;
}

void TestEngine::crashesOnOneCell()
{
    QFETCH(QList<Coord>, viruses);
    QFETCH(int, infectedEntries);
    QFETCH(int, survivors);
    GameFixture f;
    f.Start();
    // The meeting cell (5,5) is two columns from the mouse, so one phase makes the viruses crash
    // without any of them reaching it.
    f.Place({3, 5}, viruses);

    Form_KeyPress('5');

    QCOMPARE(int(gnVirusLive), survivors);
    QCOMPARE(int(gnInfectedCount), infectedEntries);
    // The infected list is read from index 1 up to and including gnInfectedCount.
    for (int i = 1; i <= gnInfectedCount; ++i) QVERIFY(PosEqual(gctInfectedPos[i], {5, 5}));
    QCOMPARE(f.view.At(5, 5), CellPic::Infected);
    // Every dead virus scores event 1: 15 points at Normal.
    QCOMPARE(glScore, int32_t(15 * (viruses.size() - survivors)));
    QVERIFY(gbGameOn);
}

void TestEngine::virusDiesOnInfectedCell()
{
    GameFixture f;
    f.Start();
    // Virus 1 steps from (6,5) onto the infected cell (5,5) and dies alone. It scores the same 15
    // points as in a crash, but the cell is already listed, so gnInfectedCount stays at 1.
    f.Place({3, 5}, {{6, 5}, {20, 12}}, {{5, 5}});
    Form_KeyPress('5');
    QCOMPARE(gnVirusLive, int16_t(1));
    QCOMPARE(gnInfectedCount, int16_t(1));
    QCOMPARE(glScore, int32_t(15));
    QCOMPARE(f.view.At(5, 5), CellPic::Infected);

    // Two viruses stepping onto the mouse's cell do not crash: the mouse dies.
    f.Place({3, 5}, {{4, 4}, {4, 6}, {20, 12}});
    // The answers are handed to the message boxes in place of a user. Here the single box is the
    // one that reports the death.
    f.view.answers = {1};
    Form_KeyPress('5');
    QCOMPARE(gnInfectedCount, int16_t(0));  // the site was rebuilt
    QCOMPARE(f.view.BoxTitles(), QStringList{QStringLiteral("Player Died")});
    QVERIFY(f.view.boxes[0].szMesg.startsWith(
        QStringLiteral("You have been infected by an ombrix!")));
    // The virus was drawn on the mouse's cell before the dead mouse replaced it.
    int virusAt = -1, deathAt = -1;
    // The picture log is in drawing order. The search keeps the first virus and the last death
    // drawn on (3,5), and the check after the loop needs both to exist, in that order.
    for (int i = 0; i < f.view.pictureLog.size(); ++i) {
        const auto& [cell, pic] = f.view.pictureLog[i];
        if (PosEqual(cell, {3, 5}) && pic == CellPic::Virus && virusAt < 0) virusAt = i;
        if (PosEqual(cell, {3, 5}) && pic == CellPic::Death) deathAt = i;
    }
    QVERIFY(virusAt >= 0 && deathAt > virusAt);
}

// A move off the map is still counted and still turns gnPlayerDir to 7, but it costs no turn: the
// viruses stay, the lag does not tick and the mouse's picture is not redrawn.
void TestEngine::moveIntoEdgeIsRefused()
{
    GameFixture f;
    f.Start();
    f.Place({0, 0}, {{10, 10}});
    gnLag = 2;
    Form_KeyPress('7');
    QVERIFY(PosEqual(gctPlayerPos, {0, 0}));
    QVERIFY(PosEqual(gctVirusPos[1], {10, 10}));
    QCOMPARE(gnLag, int16_t(2));
    QCOMPARE(gnMoveCount, int16_t(1));
    QCOMPARE(gnPlayerDir, int16_t(7));
    QCOMPARE(f.view.At(0, 0), CellPic::Player5);
}

// Each row gives a profile, a character code and the effect expected. Letter case matters: under
// profile 1 'a' ticks the lag while 'A' does nothing. Codes 13, 9 and 32 are Enter, Tab and Space.
void TestEngine::bindingsFollowTheProfile_data()
{
    QTest::addColumn<int>("profile");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("effect");
    QTest::newRow("numpad 8 moves up") << 1 << int('8') << "up";
    QTest::newRow("numpad A is no key") << 1 << int('A') << "none";
    QTest::newRow("numpad a ticks") << 1 << int('a') << "tick";
    QTest::newRow("numpad dedicated line") << 1 << int('d') << "none";
    QTest::newRow("code 0 never matches") << 0 << 0 << "none";
    QTest::newRow("right: Enter links") << 3 << 13 << "link";
    QTest::newRow("right: Tab waits") << 3 << 9 << "wait";
    QTest::newRow("left: Space links") << 2 << 32 << "link";
    QTest::newRow("left: E (caps) no key") << 2 << int('E') << "none";
    QTest::newRow("larn: / waits") << 4 << int('/') << "wait";
    QTest::newRow("larn: . pauses") << 4 << int('.') << "pause";
    // Key 8 moves the mouse under profile 1, so this row shows that an unknown profile number does
    // not fall back to those bindings.
    QTest::newRow("no such profile") << 9 << int('8') << "none";
}

void TestEngine::bindingsFollowTheProfile()
{
    QFETCH(int, profile);
    QFETCH(int, key);
    QFETCH(QString, effect);
    GameFixture f;
    f.Start();
    // The profile is changed after the game has started, so the key press must look up the
    // bindings current at that moment.
    CurOpts().nProfile = int16_t(profile);
    // The viruses are far apart and far from the mouse: one phase moves them.
    f.Place({10, 7}, {{0, 0}, {23, 13}});
    gnLag = 2;
    f.view.answers = {};
    Form_KeyPress(int16_t(key));

    // Virus 1 starts in the corner and chases the mouse, so leaving (0,0) is the sign that a virus
    // phase ran.
    const bool virusesMoved = !PosEqual(gctVirusPos[1], {0, 0});
    if (effect == "up") {
        QVERIFY(PosEqual(gctPlayerPos, {10, 6}));
        QVERIFY(virusesMoved);
        QCOMPARE(gnLag, int16_t(1));
    } else if (effect == "none") {
        // An unbound key is not counted as a move, unlike a move refused at the edge.
        QVERIFY(PosEqual(gctPlayerPos, {10, 7}));
        QVERIFY(!virusesMoved);
        QCOMPARE(gnLag, int16_t(2));
        QCOMPARE(gnMoveCount, int16_t(0));
    } else if (effect == "tick") {
        QVERIFY(!virusesMoved);
        QCOMPARE(gnLag, int16_t(1));
    } else if (effect == "pause") {
        QVERIFY(PosEqual(gctPlayerPos, {10, 7}));
        QVERIFY(virusesMoved);
        QCOMPARE(gnLag, int16_t(1));
    } else if (effect == "wait") {
        // The viruses chase the mouse until it dies (they come from both sides).
        QVERIFY(!gbWaitOn);
        // value(0) gives an empty box when none was shown, so a missing box fails the comparison
        // instead of indexing past the end of the list.
        QCOMPARE(f.view.boxes.value(0).szTitle, QStringLiteral("Player Died"));
        QVERIFY(f.view.boxes.value(0).szMesg.startsWith(QStringLiteral("Sleeping mice")));
    } else if (effect == "link") {
        // The landing cell is random, so only the departure can be checked. A link lands more than
        // one cell away on at least one axis, which rules out staying on (10,7).
        QVERIFY(!PosEqual(gctPlayerPos, {10, 7}));
        QCOMPARE(gnMoveCount, int16_t(1));
        // Using a link gives up the no-link bonus for the site.
        QVERIFY(!gbScoreNoLinkSite);
        QVERIFY(f.view.sounds.contains(QStringLiteral("ammopu3.mp3")));
    }
}

void TestEngine::powerUpKeysTickTheLagOnly()
{
    GameFixture f;
    f.Start();
    for (char key : {'a', 'e', 'r', 's'}) {
        // Viruses and lag are set again for each key, so every key is judged from the same start:
        // lag 3 falls to 2 and the virus stays in its corner.
        f.Place({10, 7}, {{0, 0}});
        gnLag = 3;
        Form_KeyPress(key);
        QCOMPARE(gnLag, int16_t(2));
        QVERIFY(PosEqual(gctVirusPos[1], {0, 0}));
    }
    f.Place({10, 7}, {{0, 0}});
    gnLag = 3;
    Form_KeyPress('b');  // Backup: nothing at all
    QCOMPARE(gnLag, int16_t(3));
}

void TestEngine::waitLoopsUntilTheSiteEnds()
{
    GameFixture f;
    f.Start();
    // Two viruses approach from above and below and crash in the third phase.
    f.Place({3, 5}, {{12, 2}, {12, 8}});
    gnLag = 6;
    f.EnableLog();
    f.view.answers = {1, 1, 1};
    Form_KeyPress('0');

    // Three phases have two pauses of 200 between them. No pause follows the phase that ends the
    // site.
    QCOMPARE(PausesWithoutSound(f.view.delays), (QList<int32_t>{200, 200}));
    QStringList lagTicks;
    // Split at spaces, a LagDown record has its "gnLag=" part at index 4, after the two braces,
    // the name and "(variables)". A change to that record's wording would break this.
    for (const QString& l : f.LogLines())
        if (l.startsWith(QStringLiteral("{{ LagDown }}"))) lagTicks << l.section(' ', 4, 4);
    QCOMPARE(lagTicks, (QStringList{"gnLag=5", "gnLag=4", "gnLag=3"}));
    // The site was hit: no-link and few-moves bonuses, then the site message.
    QCOMPARE(f.view.BoxTitles(), (QStringList{"Bonus Points", "Bonus Points", "Site Hit"}));
    QCOMPARE(gnSitesHit, int16_t(1));
    QVERIFY(!gbWaitOn);
    // The first site starts with 7 viruses and the next with one more.
    QCOMPARE(gnVirusLive, int16_t(8));
    QCOMPARE(f.view.At(3, 5), CellPic::None);  // the new site's mouse is elsewhere
}

void TestEngine::nightmareMoveHasTwoPhasesLinkOne()
{
    GameFixture f;
    // The difficulty is chosen before Start, so the whole game runs with it.
    f.SetDiff(4);
    f.Start();
    f.Place({10, 7}, {{0, 0}, {23, 13}});
    gnLag = 2;
    Form_KeyPress('6');
    // Two phases take virus 1 from (0,0) through (1,1) to (2,2), with the 300 pause between them.
    QVERIFY(PosEqual(gctVirusPos[1], {2, 2}));
    QCOMPARE(PausesWithoutSound(f.view.delays), QList<int32_t>{300});
    QCOMPARE(gnLag, int16_t(0));  // a tick between the phases and the closing one

    f.Place({10, 7}, {{0, 0}, {23, 13}});
    gnLag = 0;
    Form_KeyPress('+');
    QVERIFY(PosEqual(gctVirusPos[1], {1, 1}));
    QCOMPARE(PausesWithoutSound(f.view.delays), QList<int32_t>{325});
    // The link ends with the lag at 4 although it began at 0, and its one phase takes virus 1 no
    // further than (1,1).
    QCOMPARE(gnLag, int16_t(4));
}

void TestEngine::linkOnHardGivesOnePhase()
{
    // Difficulty 1 leaves lag 0 and still viruses, 2 leaves lag 4 and still viruses, and 3 leaves
    // lag 4 and gives the viruses a phase. A new fixture for each keeps one game's state out of
    // the next.
    for (int16_t diff : {1, 2, 3}) {
        GameFixture f;
        f.SetDiff(diff);
        f.Start();
        f.Place({10, 7}, {{0, 0}, {23, 13}});
        Form_KeyPress('+');
        const bool moved = !PosEqual(gctVirusPos[1], {0, 0});
        QCOMPARE(moved, diff == 3);
        QCOMPARE(gnLag, int16_t(diff == 1 ? 0 : 4));
    }
}

void TestEngine::causesOfDeath_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QList<Coord>>("viruses");
    QTest::addColumn<QList<Coord>>("infected");
    QTest::addColumn<QString>("message");
    const Coord mouse{5, 5};
    // Holds every cell of the 24 by 14 map outside the 3 by 3 block around the mouse, 327 cells in
    // all. A link cannot land inside that block, so whichever cell it picks is in this list and
    // the random landing has a certain outcome.
    QList<Coord> everywhereFar;
    for (int16_t x = 0; x < 24; ++x)
        for (int16_t y = 0; y < 14; ++y)
            if (std::abs(x - mouse.nX) > 1 || std::abs(y - mouse.nY) > 1) everywhereFar << Coord{x, y};

    QTest::newRow("1 walked onto a virus") << int('6') << QList<Coord>{{6, 5}} << QList<Coord>{}
                                           << "Poor little suicidal mouse! Lucky, lucky virus!";
    QTest::newRow("2 reached by a virus") << int('5') << QList<Coord>{{6, 6}} << QList<Coord>{}
        << "You have been infected by an ombrix! Attempting to restore soul from backup.";
    QTest::newRow("3 walked onto infected") << int('6') << QList<Coord>{{20, 12}} << QList<Coord>{{6, 5}}
                                            << "Walked right into that one, didn't you?";
    // A virus stands on an infected cell. The infected message must win, which fixes the order in
    // which the two causes are tested.
    QTest::newRow("3 infected before virus") << int('6') << QList<Coord>{{6, 5}} << QList<Coord>{{6, 5}}
                                             << "Walked right into that one, didn't you?";
    QTest::newRow("4 link onto a virus") << int('+') << everywhereFar << QList<Coord>{}
        << "That was a trapped link set up by those nasty viruses!  You are dead!";
    QTest::newRow("5 link onto infected") << int('+') << QList<Coord>{{6, 6}} << everywhereFar
        << "That link lead you right to an infected site!  You are dead!";
    // The virus needs two phases, by way of (6,6), so the mouse dies in the middle of the wait and
    // not on its first step.
    QTest::newRow("6 caught while waiting") << int('0') << QList<Coord>{{7, 7}} << QList<Coord>{}
        << "Sleeping mice make easy prey for those nasty little viruses!";
}

void TestEngine::causesOfDeath()
{
    QFETCH(int, key);
    QFETCH(QList<Coord>, viruses);
    QFETCH(QList<Coord>, infected);
    QFETCH(QString, message);
    GameFixture f;
    f.Start();
    f.Place({5, 5}, viruses, infected);
    f.view.answers = {1};
    Form_KeyPress(int16_t(key));

    QCOMPARE(f.view.BoxTitles(), QStringList{QStringLiteral("Player Died")});
    // A new game has 2 reconnects, so the first death leaves 1, both in the message and on the
    // label.
    QCOMPARE(f.view.boxes[0].szMesg,
             message + QStringLiteral("\nLife program re-initialized. You now have 1 reconnects "
                                      "remaining. Get ready to try again!"));
    QCOMPARE(f.view.sounds.last(), QStringLiteral("comp-dead.mp3"));
    QCOMPARE(f.view.Label(StatusLabel::Reconnects), QStringLiteral("1"));
    // The same site number again, with a fresh layout.
    QCOMPARE(gnVirusLive, int16_t(7));
    QCOMPARE(gnInfectedCount, int16_t(0));
    // The flag that ended the old site is still set when the key press returns, even though the
    // new layout is already in place.
    QVERIFY(gbEndSite);
}

void TestEngine::threeLivesThenPlayAgain_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << 6;
    QTest::newRow("no") << 7;
}

// Two reconnects mean three lives. The first two deaths rebuild the site, and the third ends the
// game and asks whether to play again.
void TestEngine::threeLivesThenPlayAgain()
{
    QFETCH(int, answer);
    GameFixture f;
    f.Start();
    glScore = 0;
    QStringList remaining;
    for (int life = 0; life < 3; ++life) {
        f.Place({5, 5}, {{6, 5}});
        // Two answers are supplied for each life, but only the last one shows a second box.
        // Assigning the list afresh discards an answer left over from the life before.
        f.view.answers = {1, int16_t(answer)};
        Form_KeyPress('6');
        remaining << f.view.Label(StatusLabel::Reconnects);
    }
    // The third label is left out because it depends on the answer: "2" in a new game, "-" when
    // the game is over.
    QCOMPARE(remaining.mid(0, 2), (QStringList{"1", "0"}));
    const QList<RecordedBox>& boxes = f.view.boxes;
    // Place starts a new record of boxes, so only those of the third death are left here.
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[0].szMesg, QStringLiteral("Poor little suicidal mouse! Lucky, lucky virus!\n"
                                             "Soul file irretrievable! Game Over!"));
    QCOMPARE(boxes[1].szTitle, QStringLiteral("Play again?"));
    QCOMPARE(boxes[1].szMesg, QStringLiteral("Would you like to play another game?"));
    QCOMPARE(int16_t(boxes[1].nButtons), int16_t(4));
    QVERIFY(f.view.sounds.contains(QStringLiteral("comp-game over.mp3")));
    QVERIFY(f.view.sounds.contains(QStringLiteral("comp-new game.mp3")));
    if (answer == 6) {
        QVERIFY(gbGameOn);
        QCOMPARE(gnGameNum, int16_t(2));
        QCOMPARE(gnReconnects, int16_t(2));
        QCOMPARE(f.view.Label(StatusLabel::Reconnects), QStringLiteral("2"));
    } else {
        QVERIFY(!gbGameOn);
        QCOMPARE(f.view.Label(StatusLabel::Reconnects), QStringLiteral("-"));
        // No new site is drawn after a refusal, so the dead mouse stays visible on the cell it
        // walked onto.
        QCOMPARE(f.view.At(6, 5), CellPic::Death);
        // Keys are ignored after game over.
        const Coord before = gctPlayerPos;
        Form_KeyPress('4');
        QVERIFY(PosEqual(gctPlayerPos, before));
    }
}

// The number of viruses is the site number plus 7, held between 1 and 30: site 23 just reaches 30,
// site 40 would give 47 and is cut to 30, and -20 would give -13 and is raised to 1.
void TestEngine::siteSetup_data()
{
    QTest::addColumn<int>("startSite");
    QTest::addColumn<int>("viruses");
    QTest::newRow("site 0") << 0 << 7;
    QTest::newRow("site 9") << 9 << 16;
    QTest::newRow("site 23") << 23 << 30;
    QTest::newRow("site 40") << 40 << 30;
    QTest::newRow("negative site from a hand-edited file") << -20 << 1;
}

void TestEngine::siteSetup()
{
    QFETCH(int, startSite);
    QFETCH(int, viruses);
    GameFixture f;
    CurOpts().nStartSite = int16_t(startSite);
    // Layouts are random, so the placement rules are tried with twenty seeds.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        f.Start(seed);
        QCOMPARE(int(gnVirusLive), viruses);
        // The label shows the starting site unchanged, even a negative one. Only the virus count
        // is limited.
        QCOMPARE(f.view.Label(StatusLabel::SitesHit), QString::number(startSite));
        QCOMPARE(f.view.Label(StatusLabel::Virus), QString::number(viruses));
        QVERIFY(IsOnMap(gctPlayerPos));
        QCOMPARE(gnPlayerDir, int16_t(5));
        for (int i = 1; i <= gnVirusLive; ++i) {
            QVERIFY(IsOnMap(gctVirusPos[i]));
            QVERIFY(!PosEqual(gctVirusPos[i], gctPlayerPos));
            // Skipping the virus itself and still getting 0 proves that no two viruses share a
            // cell.
            QCOMPARE(CheckVirus(gctVirusPos[i], int16_t(i)), int16_t(0));
        }
    }
    // Window and grid size in twips.
    QCOMPARE(f.view.windowWidthTw, 11976);
    QCOMPARE(f.view.windowHeightTw, 8691);
    QCOMPARE(f.view.stripWidthTw, 11976);
    QCOMPARE(f.view.gridWidthTw, 11976);
    QCOMPARE(f.view.gridHeightTw, 6986);
    // A twip is 1/1440 inch. Cells alone take 24 x 480 = 11520 by 14 x 480 = 6720 twips, so the
    // grid sizes above include some extra room.
    QCOMPARE(f.view.cellTw, 480);

    // Links never land within one cell of the old position.
    CurOpts().nStartSite = 0;
    f.Start(7);
    for (int i = 0; i < 200; ++i) {
        f.Place({10, 7}, {});
        gnVirusLive = 0;
        // gbLinking makes PlacePlayer keep its distance from the old position. Both are set again
        // in every round, since each call moves the mouse and the next must again be measured from
        // (10,7).
        gbLinking = true;
        PlacePlayer();
        QVERIFY(std::abs(gctPlayerPos.nX - 10) > 1 || std::abs(gctPlayerPos.nY - 7) > 1);
    }
}

// With gbGameInit set, StartGame must return before it counts a game, plays a sound or places a
// virus. The fixture is not started, so the counters are still at 0.
void TestEngine::startGameDuringStartUpDoesNothing()
{
    GameFixture f;
    gbGameInit = true;
    StartGame();
    QCOMPARE(gnGameNum, int16_t(0));
    QVERIFY(f.view.sounds.isEmpty());
    QCOMPARE(gnVirusLive, int16_t(0));
}

void TestEngine::countersSaturate()
{
    GameFixture f;
    f.Start();
    // 32767 is the largest int16_t. One more would turn negative when stored, so both counters
    // have to stop there.
    gnGameNum = 32767;
    StartGame();
    QCOMPARE(gnGameNum, int16_t(32767));
    gnMoveCount = 32767;
    f.Place({10, 7}, {{0, 0}});
    Form_KeyPress('6');
    QCOMPARE(gnMoveCount, int16_t(32767));
}

void TestEngine::keysDuringAPauseAreDropped_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("move") << int('6');
    QTest::newRow("wait") << int('0');
    QTest::newRow("pause") << int('5');
    QTest::newRow("link") << int('+');
    QTest::newRow("power-up") << int('a');
    QTest::newRow("unbound") << int('q');
}

// While a timed pause runs (gbSleep), a key press does nothing at all: no
// record, no drawing, no sound, no move, no lag tick, no virus turn. Once
// the pause is over the same key acts.
void TestEngine::keysDuringAPauseAreDropped()
{
    QFETCH(int, key);
    GameFixture f;
    f.SetDiff(3);
    f.Start();
    f.Place({10, 7}, {{0, 0}, {23, 13}});
    gnLag = 3;
    // Set by hand as a marker. A key that gets through clears it at once, so finding it still set
    // shows that the press was turned away at the very start.
    gbLinking = true;
    f.EnableLog();
    const QStringList logBefore = f.LogLines();

    // The flag is raised directly, with no real pause running, so the result does not depend on
    // timing.
    gbSleep = true;
    Form_KeyPress(int16_t(key));
    gbSleep = false;

    QCOMPARE(f.LogLines(), logBefore);
    QCOMPARE(f.view.events, QStringList());
    QVERIFY(f.view.pictureLog.isEmpty());
    QVERIFY(f.view.mediaCommands.isEmpty());
    QVERIFY(PosEqual(gctPlayerPos, {10, 7}));
    QVERIFY(PosEqual(gctVirusPos[1], {0, 0}));
    QVERIFY(PosEqual(gctVirusPos[2], {23, 13}));
    QCOMPARE(gnMoveCount, int16_t(0));
    QCOMPARE(gnLag, int16_t(3));
    QCOMPARE(gnPlayerDir, int16_t(5));
    QVERIFY(gbLinking);  // not even the dispatcher's first step ran
    QVERIFY(gbScoreNoLinkSite);

    // The same key after the pause is seen by the dispatcher.
    Form_KeyPress(int16_t(key));
    // Even the unbound key leaves a record here, because the dispatcher logs the press before
    // looking for a binding. The first new line sits at the index equal to the old line count.
    QVERIFY(f.LogLines().size() > logBefore.size());
    QCOMPARE(f.LogLines().value(logBefore.size()),
             QStringLiteral("{{ frmMain.Form_KeyPress }} [BEGIN] (input) KeyAscii=%1 [%2]")
                 .arg(key)
                 .arg(QChar(key)));
}

// A key that arrives while the Link's pause handles pending events on Hard
// leaves the turn exactly as it is without it: the same records, the same
// map and counters.
void TestEngine::keyInsideTheLinkPauseChangesNothing()
{
    // The engine's results live in globals that the second run overwrites, so each run copies what
    // it needs into one of these.
    struct Outcome {
        QStringList log;
        Coord mouse, virus1, virus2;
        int16_t nMoveCount, nLag, nPlayerDir;
        int delivered;
    };
    // Plays one link on Hard from a fixed start, with or without keys arriving in its pauses. The
    // comparison relies on both runs calling Start the same way, so that the random landing cell
    // is the same.
    auto run = [](bool deliverKeys) {
        GameFixture f;
        f.SetDiff(3);
        f.Start();
        f.Place({10, 7}, {{0, 0}, {23, 13}});
        f.EnableLog();
        int delivered = 0;
        bool inside = false;
        if (deliverKeys) {
            // A move key in each pause, none in a pause that the key itself
            // would start.
            f.view.onPendingEvents = [&delivered, &inside] {
                // Counted before the guard, so a pause started by the delivered key itself would
                // also show up and push the total above 2.
                ++delivered;
                // Stops endless nesting: should the key start a pause of its own, pending events
                // would be handled again inside it.
                if (inside) return;
                inside = true;
                Form_KeyPress('6');
                inside = false;
            };
        }
        Form_KeyPress('+');
        // The callback refers to local variables that are destroyed before the fixture, so it is
        // removed once the key press is done.
        f.view.onPendingEvents = nullptr;
        return Outcome{f.LogLines(), gctPlayerPos, gctVirusPos[1], gctVirusPos[2],
                       gnMoveCount, gnLag, gnPlayerDir, delivered};
    };
    const Outcome quiet = run(false);
    const Outcome busy = run(true);
    QCOMPARE(busy.delivered, 2);  // the link sound's pause and the 325 ms one
    // The log is the strictest of these comparisons: a key that got as far as the dispatcher would
    // add at least its own record.
    QCOMPARE(busy.log.mid(5), quiet.log.mid(5));  // past the header, which holds the time
    QVERIFY(PosEqual(busy.mouse, quiet.mouse));
    QVERIFY(PosEqual(busy.virus1, quiet.virus1));
    QVERIFY(PosEqual(busy.virus2, quiet.virus2));
    QCOMPARE(busy.nMoveCount, quiet.nMoveCount);
    QCOMPARE(busy.nLag, quiet.nLag);
    QCOMPARE(busy.nPlayerDir, quiet.nPlayerDir);
}

// Runs the tests without a GUI application, which is enough because the view is a recording one.
// The .moc include is needed because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_GUILESS_MAIN(TestEngine)
#include "test_engine.moc"
