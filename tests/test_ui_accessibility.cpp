// What a screen reader reads of the game: the map as a table of named cells,
// the announcement after each command, the look keys, the status strip's
// pairs, the boxes and windows; and that nothing of it runs while no
// assistive technology is active. Accessibility is made active with an
// update handler that records the events instead of a platform bridge.
#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTextBrowser>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include "debuglog/debuglog.h"
#include "engine/engine.h"
#include "gamefixture.h"
#include "ui/frmCommandList.h"
#include "ui/frmHelp.h"
#include "ui/frmHighScore.h"
#include "score/highscores.h"
#include "score/score.h"
#include "access/announcer.h"
#include "ui/frmMsgBox.h"
#include "access/mapaccessible.h"
#include "widgets/mapgrid.h"
#include "widgets/progbar.h"
#include "screen/seam.h"
#include "ui_fixture.h"

namespace {

struct Recorded {
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
    QAccessible::Id id;
};
QList<Recorded> gEvents;

void Record(QAccessibleEvent* e)
{
    QAccessibleInterface* iface = e->accessibleInterface();
    gEvents.append({e->type(), iface ? iface->role() : QAccessible::NoRole,
                    iface ? iface->text(QAccessible::Name) : QString(), iface ? QAccessible::uniqueId(iface) : 0});
}

// The notifications shown since the last clear, as a screen reader finds
// them later by their ids.
QList<QAccessible::Id> NoteIds()
{
    QList<QAccessible::Id> ids;
    for (const Recorded& r : std::as_const(gEvents))
        if (r.type == QAccessible::ObjectShow && r.role == QAccessible::Notification) ids << r.id;
    return ids;
}

// The quiet step after a return from a box, recorded among the events: the
// owner's role, the descendant's id.
void RecordQuiet(QAccessibleInterface* owner, QAccessibleInterface* descendant)
{
    gEvents.append({QAccessible::ActiveDescendantChanged, owner->role(), owner->text(QAccessible::Name),
                    QAccessible::uniqueId(descendant)});
}

// What reached the screen reader, in order: "quiet" for the quiet step,
// the text of each notification shown.
QStringList Told()
{
    QStringList told;
    for (const Recorded& r : std::as_const(gEvents)) {
        if (r.type == QAccessible::ActiveDescendantChanged) told << QStringLiteral("quiet");
        else if (r.type == QAccessible::ObjectShow && r.role == QAccessible::Notification) told << r.name;
    }
    return told;
}

// The texts the map spoke since the last clear: the notifications shown.
QStringList Spoken()
{
    QStringList texts;
    for (const Recorded& r : std::as_const(gEvents))
        if (r.type == QAccessible::ObjectShow && r.role == QAccessible::Notification) texts << r.name;
    return texts;
}

// Gives null when the grid has no accessible interface or that interface is no table; CellName
// turns this into a readable mismatch instead of a crash.
QAccessibleTableInterface* MapTable(UiFixture& f)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(f.window->Grid());
    return iface ? iface->tableInterface() : nullptr;
}

// Takes the row first, while a Coord is x then y, and both count from 0. The cell of MakePos(6, 5)
// is therefore CellName(f, 5, 6), and its spoken place is "row 6, column 7".
QString CellName(UiFixture& f, int row, int col)
{
    QAccessibleTableInterface* t = MapTable(f);
    QAccessibleInterface* cell = t ? t->cellAt(row, col) : nullptr;
    return cell ? cell->text(QAccessible::Name) : QStringLiteral("<no cell>");
}

// "What, row r, column c" for every cell that is not empty.
QStringList FilledCells(UiFixture& f)
{
    QStringList cells;
    QAccessibleTableInterface* t = MapTable(f);
    // Walks row by row, so expected lists must be ordered by row and then by column, not in the
    // order in which the pieces were placed.
    for (int r = 0; r < t->rowCount(); ++r)
        for (int c = 0; c < t->columnCount(); ++c) {
            const QString name = t->cellAt(r, c)->text(QAccessible::Name);
            // The test is on the start of the name, so a cell counts as filled by what a screen
            // reader would say of it, not by the game's own state.
            if (!name.startsWith(QLatin1String("empty"))) cells << name;
        }
    return cells;
}

// Every key that speaks without being a game key: the look keys, the
// lists of viruses and infected cells, the review cursor's keys and the
// verbosity.
QList<QKeyCombination> LookAndReviewKeys()
{
    return {Qt::Key_F7,   Qt::Key_F8,   Qt::Key_F9,  Qt::Key_F10,        Qt::SHIFT | Qt::Key_F7,
            Qt::SHIFT | Qt::Key_F8,     Qt::Key_Up,  Qt::Key_Down,       Qt::Key_Left,
            Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp,    Qt::Key_PageDown,
            Qt::Key_F12,  Qt::SHIFT | Qt::Key_F12};
}

// The keys pressed as an application-wide filter sees them, the place a
// screen reader's bridge takes them from.
class KeyPressWatch final : public QObject {
public:
    QList<QKeyCombination> keys;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (!k->isAutoRepeat() && k->key() != Qt::Key_Shift) keys << QKeyCombination(k->modifiers(), Qt::Key(k->key()));
        }
        return false;
    }
};

// The texts in whole sentences.
void SetNormal(UiFixture& f)
{
    f.window->Speech()->SetVerbosity(Verbosity::Normal);
}

// Upper and lower case count as different keys: the announcement rows use 'a' for the power-up
// command and 'A' as a key without a command.
void Key(UiFixture& f, char c)
{
    QTest::keyClick(f.window, c);
}

// Lets the tables write plain int pairs as {x, y}; each is narrowed to the 16-bit values MakePos
// is given here.
QList<Coord> Pos(std::initializer_list<std::pair<int, int>> l)
{
    QList<Coord> out;
    for (auto [x, y] : l) out << MakePos(int16_t(x), int16_t(y));
    return out;
}

} // namespace

Q_DECLARE_METATYPE(Verbosity)

class TestUiAccessibility : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        gEvents.clear();
        QAccessible::installUpdateHandler(&Record);
        SetActiveDescendantSink(&RecordQuiet);
        QAccessible::setActive(true);
    }
    void cleanup()
    {
        QAccessible::setActive(false);
        SetActiveDescendantSink(nullptr);
        QAccessible::installUpdateHandler(nullptr);
    }

    void mapTable_data();
    void mapTable();
    void mapAfterLink();
    void mapDeathCellWhileBoxIsOpen();
    void announcement_data();
    void announcement();
    void announcementOfSiteEnds_data();
    void announcementOfSiteEnds();
    void announcementOfGameOver();
    void announcementFromStates_data();
    void announcementFromStates();
    void announcementStandsInAStatusBar();
    void lateReaderFindsOnlyTheNewestText();
    void returnFromABoxIsQuiet();
    void quietStepAroundOtherWindows_data();
    void quietStepAroundOtherWindows();
    void lookKeys();
    void lookKeysLeaveTraceUnchanged();
    void lookKeysArriveAsKeyPresses();
    void reviewCursor_data();
    void reviewCursor();
    void reviewCursorStartsOnTansyAfterATurn();
    void everyVirusAndInfectedCell();
    void lookKeyAtEachVerbosity_data();
    void lookKeyAtEachVerbosity();
    void verbosityCyclesAndIsKept();
    void keypadHintAtStart_data();
    void keypadHintAtStart();
    void statusPairs();
    void lagBarNameAndValue();
    void messageBoxShowsOnlyItsControls();
    void controlsKeyBoxesReadCommandAndKey();
    void listsRowsAndNameEntry();
    void listsSayWhereANameIsStored_data();
    void listsSayWhereANameIsStored();
    void listsRowsReachedByTabAndArrows();
    void helpReadsAsADocument_data();
    void helpReadsAsADocument();
    void helpLineByLineAndByHeading();
    void accessibilityOffMakesNothing();
};

// ---- The map as a table ----

void TestUiAccessibility::mapTable_data()
{
    // A list of one position, so that it shares the column type of the other pieces; the test
    // takes its first entry.
    QTest::addColumn<QList<Coord>>("mouse");
    QTest::addColumn<QList<Coord>>("viruses");
    QTest::addColumn<QList<Coord>>("infected");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("filled");

    // Nothing moves in this row, so it checks naming and order alone: {10, 3} reads as row 4,
    // column 11, and the virus at {0, 0} comes first although it is given second.
    QTest::newRow("set-up") << Pos({{5, 3}}) << Pos({{10, 3}, {0, 0}}) << Pos({{20, 13}}) << QString()
                            << QStringList{"virus, row 1, column 1", "Tansy, row 4, column 6",
                                           "virus, row 4, column 11", "infected cell, row 14, column 21"};
    // Key 6 takes Tansy from x 5 to x 6, then the viruses step towards her: {0, 0} goes diagonally
    // to {1, 1}, which reads as row 2, column 2, and {10, 3} goes to {9, 3}, row 4, column 10.
    QTest::newRow("move") << Pos({{5, 3}}) << Pos({{10, 3}, {0, 0}}) << QList<Coord>{} << QStringLiteral("6")
                          << QStringList{"virus, row 2, column 2", "Tansy, row 4, column 7",
                                         "virus, row 4, column 10"};
    // Two viruses step onto one cell: both die, the cell is infected.
    QTest::newRow("crash") << Pos({{5, 5}}) << Pos({{3, 4}, {3, 6}, {20, 0}}) << QList<Coord>{}
                           << QStringLiteral("5")
                           << QStringList{"virus, row 2, column 20", "infected cell, row 6, column 5",
                                          "Tansy, row 6, column 6"};
    // A virus stepping onto an infected cell dies there.
    QTest::newRow("virus on infected cell")
        << Pos({{5, 5}}) << Pos({{3, 5}, {20, 0}}) << Pos({{4, 5}}) << QStringLiteral("5")
        << QStringList{"virus, row 2, column 20", "infected cell, row 6, column 5", "Tansy, row 6, column 6"};
}

// Checks the table twice over: the names of the filled cells against the data row, then the
// table's structure, which has to hold for any position of the pieces.
void TestUiAccessibility::mapTable()
{
    QFETCH(QList<Coord>, mouse);
    QFETCH(QList<Coord>, viruses);
    QFETCH(QList<Coord>, infected);
    QFETCH(QString, keys);
    QFETCH(QStringList, filled);

    UiFixture f;
    PlaceOnMap(*f.window, mouse.first(), viruses, infected, 5);
    // An empty key string presses nothing, which leaves the set-up row as it was placed.
    for (QChar c : keys) Key(f, char(c.unicode()));

    QAccessibleInterface* map = QAccessible::queryAccessibleInterface(f.window->Grid());
    QCOMPARE(map->role(), QAccessible::Table);
    QCOMPARE(map->text(QAccessible::Name), QStringLiteral("Map"));
    QAccessibleTableInterface* t = MapTable(f);
    // Stops the test here if there is no table, because the lines below and FilledCells use the
    // table without testing the pointer.
    QVERIFY(t);
    QCOMPARE(t->rowCount(), 14);
    QCOMPARE(t->columnCount(), 24);
    // The children are exactly the 336 cells; an added header or caption child would break both
    // this count and the index arithmetic below.
    QCOMPARE(map->childCount(), 14 * 24);
    QCOMPARE(FilledCells(f), filled);
    // The last cell is free in all the data rows, so it shows that the far corner is reachable and
    // that counting from 1 ends at 14 and 24.
    QCOMPARE(CellName(f, 13, 23), QStringLiteral("empty, row 14, column 24"));

    // Each cell knows its place and is the same object whichever way it is
    // reached.
    QAccessibleInterface* cell = t->cellAt(2, 16);
    QCOMPARE(cell->role(), QAccessible::Cell);
    QCOMPARE(cell->tableCellInterface()->rowIndex(), 2);
    QCOMPARE(cell->tableCellInterface()->columnIndex(), 16);
    // Children are numbered row by row, so row 2, column 16 is child 2 * 24 + 16 = 64. child and
    // indexOfChild must stay inverse to each other, or a screen reader would lose its place when
    // moving between cells.
    QCOMPARE(map->child(2 * 24 + 16), cell);
    QCOMPARE(map->indexOfChild(cell), 2 * 24 + 16);
    QCOMPARE(cell->parent(), map);

    // The map has the keyboard focus.
    QCOMPARE(QApplication::focusWidget(), f.window->Grid());
    QVERIFY(map->state().focused);
}

void TestUiAccessibility::mapAfterLink()
{
    // A link puts Tansy on a random free cell: the table names her there
    // and her old cell empty; on Normal the viruses stay where they were.
    UiFixture f;
    // The viruses stand in two far places, so the names expected at the end, row 1, column 21 and
    // row 14, column 1, can be told apart from the cell Tansy left.
    f.Place(MakePos(5, 5), Pos({{20, 0}, {0, 13}}));
    Key(f, '+');
    // The link has to land elsewhere, otherwise the check for an empty old cell below would have
    // no meaning.
    QVERIFY(!PosEqual(gctPlayerPos, MakePos(5, 5)));
    QCOMPARE(CellName(f, 5, 5), QStringLiteral("empty, row 6, column 6"));
    const QStringList cells = FilledCells(f);
    // The expected place comes from gctPlayerPos because the landing cell is random. Comparing the
    // whole filtered list also shows that she is named in one cell and no other.
    QCOMPARE(cells.filter(QStringLiteral("Tansy")),
             QStringList{QStringLiteral("Tansy, ") + PlaceText(gctPlayerPos)});
    QCOMPARE(cells.filter(QStringLiteral("virus")),
             (QStringList{"virus, row 1, column 21", "virus, row 14, column 1"}));
}

void TestUiAccessibility::mapDeathCellWhileBoxIsOpen()
{
    // A link onto nothing but a walk onto a virus: while the death box is
    // open the cell shows the dead mouse; after it the site is new.
    UiFixture f;
    f.Place(MakePos(5, 5), Pos({{6, 5}, {20, 0}}));
    // Shared between the test and the queued handler, which fills it while the box is open; the
    // test reads it after the key call has returned.
    auto seen = std::make_shared<QString>();
    // Queued before the key is pressed, since the key call does not come back until the box has
    // been answered. The handler reads the cell first and clicks OK after that, because closing
    // the box lets the new site be set up.
    RunModals({[&f, seen](QWidget* box) {
                   *seen = CellName(f, 5, 6);
                   box->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
               }},
              std::make_shared<QStringList>());
    Key(f, '6');
    QCOMPARE(*seen, QStringLiteral("dead Tansy, row 6, column 7"));
    const QStringList cells = FilledCells(f);
    // The filter would also catch "dead Tansy", so a list of one living Tansy shows that the death
    // mark has gone from the map.
    QCOMPARE(cells.filter(QStringLiteral("Tansy")),
             QStringList{QStringLiteral("Tansy, ") + PlaceText(gctPlayerPos)});
    // The new site's viruses are placed by the game, so their number is compared with the live
    // count instead of with fixed cells.
    QCOMPARE(cells.filter(QStringLiteral("virus")).size(), gnVirusLive);
    QVERIFY(cells.filter(QStringLiteral("infected")).isEmpty());
}

// ---- The turn spoken ----

void TestUiAccessibility::announcement_data()
{
    QTest::addColumn<QList<Coord>>("mouse");
    QTest::addColumn<QList<Coord>>("viruses");
    QTest::addColumn<QList<Coord>>("infected");
    QTest::addColumn<char>("key");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("terse");

    QTest::newRow("move") << Pos({{5, 5}}) << Pos({{20, 5}}) << QList<Coord>{} << '6'
                          << "Moved right. nearest virus: 13 right; 1 virus left"
                          << "right near 13 right";
    QTest::newRow("diagonal move") << Pos({{5, 5}}) << Pos({{20, 5}, {20, 9}}) << QList<Coord>{} << '7'
                                   << "Moved up-left. nearest virus: 15 right; 2 viruses left"
                                   << "up-left near 15 right";
    QTest::newRow("refused at the edge") << Pos({{0, 5}}) << Pos({{20, 5}}) << QList<Coord>{} << '4'
                                         << "Can't move there" << "Blocked";
    QTest::newRow("pause") << Pos({{5, 5}}) << Pos({{20, 5}, {20, 9}}) << QList<Coord>{} << '5'
                           << "Paused. nearest virus: 14 right; 2 viruses left" << "Paused near 14 right";
    QTest::newRow("crash") << Pos({{5, 5}}) << Pos({{3, 4}, {3, 6}, {20, 0}}) << QList<Coord>{} << '5'
                           << "Paused. 2 viruses crashed at 1 left. Score 30, up 30. nearest virus: 4 up, 14 right; 1 virus left"
                           << "Paused, crash 1 left, +30 near 4 up 14 right, 1 virus left";
    QTest::newRow("died on an infected cell")
        << Pos({{5, 5}}) << Pos({{3, 5}, {20, 0}}) << Pos({{4, 5}}) << '5'
        << "Paused. A virus died on an infected cell. Score 15, up 15. nearest virus: 4 up, 14 right; 1 virus left"
        << "Paused, virus died, +15 near 4 up 14 right, 1 virus left";
    QTest::newRow("power-up key") << Pos({{5, 5}}) << Pos({{20, 5}}) << QList<Coord>{} << 'a'
                                  << "Power-ups are not available. nearest virus: 15 right; 1 virus left"
                                  << "No power-ups near 15 right";
    QTest::newRow("unbound key") << Pos({{5, 5}}) << Pos({{20, 5}}) << QList<Coord>{} << 'A'
                                 << "No command on this key" << "No command";
}

void TestUiAccessibility::announcement()
{
    QFETCH(QList<Coord>, mouse);
    QFETCH(QList<Coord>, viruses);
    QFETCH(QList<Coord>, infected);
    QFETCH(char, key);
    QFETCH(QString, spoken);
    QFETCH(QString, terse);

    UiFixture f;
    // Terse by default.
    QCOMPARE(f.window->Speech()->CurrentVerbosity(), Verbosity::Terse);
    PlaceOnMap(*f.window, mouse.first(), viruses, infected, 5);
    gEvents.clear();
    Key(f, key);
    QCOMPARE(Spoken(), QStringList{terse});

    SetNormal(f);
    glScore = 0;
    PlaceOnMap(*f.window, mouse.first(), viruses, infected, 5);
    gEvents.clear();
    Key(f, key);
    QCOMPARE(Spoken(), QStringList{spoken});
    QCOMPARE(f.window->Speech()->LastSpoken(), spoken);
}

void TestUiAccessibility::announcementOfSiteEnds_data()
{
    QTest::addColumn<QList<Coord>>("viruses");
    QTest::addColumn<char>("key");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<QString>("start");

    QTest::newRow("walked onto a virus") << Pos({{6, 5}, {20, 0}}) << '6' << 1
                                         << "Moved right. Tansy died: she walked onto a virus. 1 reconnect left. New site: Tansy at ";
    QTest::newRow("reached by a virus") << Pos({{7, 5}, {20, 0}}) << '6' << 1
                                        << "Moved right. Tansy died: a virus reached her. 1 reconnect left. New site: Tansy at ";
    // The last two viruses crash: two bonus boxes, then the site's box.
    QTest::newRow("site hit") << Pos({{3, 4}, {3, 6}}) << '5' << 3
                              << "Paused. 2 viruses crashed at 1 left. Score 545, up 545. Site 1 hit. New site: Tansy at ";
}

void TestUiAccessibility::announcementOfSiteEnds()
{
    QFETCH(QList<Coord>, viruses);
    QFETCH(char, key);
    QFETCH(int, boxes);
    QFETCH(QString, start);

    UiFixture f;
    SetNormal(f);
    f.Place(MakePos(5, 5), viruses);
    auto titles = std::make_shared<QStringList>();
    AnswerInTurn(QStringList(boxes, QStringLiteral("cmdOK")), titles);
    gEvents.clear();
    Key(f, key);
    QCOMPARE(titles->size(), boxes);
    const QStringList spoken = Spoken();
    QCOMPARE(spoken.size(), 1);
    QVERIFY2(spoken.first().startsWith(start + PlaceText(gctPlayerPos) + QStringLiteral(". nearest virus: ")),
             qPrintable(spoken.first()));
    QVERIFY(spoken.first().endsWith(QStringLiteral("; %1 viruses left").arg(gnVirusLive)));
}

void TestUiAccessibility::announcementOfGameOver()
{
    // The last life lost with a score for the lists: the death box, the
    // high score's box, the lists with the name entry, the question. The
    // lists take the score; the announcement says the game as it was played.
    UiFixture f;
    SetNormal(f);
    f.Place(MakePos(5, 5), Pos({{6, 5}, {20, 0}}));
    gnReconnects = 0;
    glScore = 450;
    auto titles = std::make_shared<QStringList>();
    AnswerInTurn({"cmdOK", "cmdOK", "cmdDone", "cmdNo"}, titles);
    gEvents.clear();
    Key(f, '6');
    QCOMPARE(*titles, (QStringList{"Player Died", "New Webmaster", "Webmaster Lists", "Play again?"}));
    QCOMPARE(Spoken().last(), QStringLiteral("Moved right. Tansy died: she walked onto a virus. Game over"));
    // Keys after the game are answered too.
    gEvents.clear();
    Key(f, '6');
    QCOMPARE(Spoken(), QStringList{"No game is running: F2 starts a new game"});
    // A new game from the menu is said when it has started.
    gEvents.clear();
    f.Item(QStringLiteral("menNewGame"))->trigger();
    QTRY_COMPARE(Spoken().size(), 1);
    QVERIFY2(Spoken().first().startsWith(QStringLiteral("New game. New site: Tansy at ") + PlaceText(gctPlayerPos)),
             qPrintable(Spoken().first()));
}

// The texts of the turns that close a game or change the lag, made from the
// states the announcer takes: before the key, at the last box that ended
// the site, and after the turn.
namespace {
// Makes a running game on Normal with game number 1. The lag band, the infected cells and the
// waiting and linking marks keep the defaults of TurnState, so a case sets just the fields it is
// about.
TurnState State(Coord mouse, QList<Coord> viruses, int16_t reconnects, int32_t score)
{
    TurnState s;
    s.bGameOn = true;
    s.ctPlayer = mouse;
    s.ctViruses = viruses;
    s.nReconnects = reconnects;
    s.lScore = score;
    s.nDiff = kDiffNormal;
    s.nGameNum = 1;
    return s;
}
} // namespace

void TestUiAccessibility::announcementFromStates_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("game over") << "game over"
                               << "Moved right. Tansy died: a virus reached her. Game over";
    QTest::newRow("game over, then a new game") << "new game"
                                                << "Moved right. Tansy died: a virus reached her. Game over. New game. "
                                                   "New site: Tansy at row 1, column 1. nearest virus: 3 right; 1 virus left";
    QTest::newRow("extra reconnect") << "extra" << "Moved right. 2 viruses crashed at 1 down. Score 10,030, up 30. Extra reconnect. "
                                                   "nearest virus: 2 down; 1 virus left";
    QTest::newRow("caught waiting") << "waiting" << "Waiting until the site ends. Tansy died: a virus caught her waiting. "
                                                    "2 reconnects left. New site: Tansy at row 1, column 1. nearest virus: 3 right; 1 virus left";
    QTest::newRow("linked onto infected") << "link death" << "Linked to row 3, column 3. Tansy died: the link landed on an "
                                                             "infected cell. 2 reconnects left. New site: Tansy at row 1, "
                                                             "column 1. nearest virus: 3 right; 1 virus left";
    QTest::newRow("lag times out") << "timeout" << "Linked to row 6, column 6. Net lag timed out: no more links on this "
                                                   "site. nearest virus: 3 right; 1 virus left";
    QTest::newRow("no game") << "no game" << "No game is running: F2 starts a new game";
}

// Calls TurnAnnouncement on hand-made states, without a window. This reaches turns that are hard
// to bring about by keys, and shows that the text depends on nothing but its arguments.
void TestUiAccessibility::announcementFromStates()
{
    QFETCH(QString, kind);
    QFETCH(QString, spoken);
    const Coord a = MakePos(5, 5), b = MakePos(6, 5);
    // The common start is Tansy at {5, 5} with no reconnects left and one virus three cells to her
    // right; the branches below change what differs.
    TurnState before = State(a, {MakePos(8, 5)}, 0, 0);
    // The state when the site ended: the virus stands on Tansy's cell, and -1 reconnects means
    // that the last life is gone.
    TurnState end = State(b, {b}, -1, 0);
    TurnState after = end;
    KeyCommand cmd = KeyCommand::Move;
    int16_t dir = 6;
    // Null stands for a turn in which no site ended; the branches for the extra reconnect and for
    // the lag timeout set it so.
    const TurnState* pEnd = &end;
    if (kind == "game over") {
        after.bGameOn = false;
    } else if (kind == "new game") {
        after = State(MakePos(0, 0), {MakePos(3, 0)}, 2, 0);
        // The changed game number is what gives "New game". The waiting and link cases use the
        // same state after the turn but keep number 1, and there the text says "New site" alone.
        after.nGameNum = 2;
    } else if (kind == "extra") {
        before = State(a, {MakePos(6, 7), MakePos(4, 7), MakePos(6, 9)}, 2, 10000);
        // One virus is left at {6, 7}, two cells below Tansy at {6, 5}, which gives "2 down". The
        // newly infected cell, together with two viruses fewer, reads as a crash.
        after = State(b, {MakePos(6, 7)}, 3, 10030);
        after.ctInfected = {MakePos(5, 6)};
        pEnd = nullptr;
    } else if (kind == "waiting") {
        before.nReconnects = 3;
        end.nReconnects = 2;
        // The waiting mark at the site's end turns the wording from "a virus reached her" into "a
        // virus caught her waiting".
        end.bWaitOn = true;
        end.ctPlayer = a;
        end.ctViruses = {a};
        after = State(MakePos(0, 0), {MakePos(3, 0)}, 2, 0);
        cmd = KeyCommand::Wait;
    } else if (kind == "link death") {
        before.nReconnects = 3;
        end = State(MakePos(2, 2), {MakePos(8, 5)}, 2, 0);
        end.ctInfected = {MakePos(2, 2)};
        // The cell is infected before the link as well as at its end, so the death is put down to
        // the landing and not to a crash during the turn. The virus stays at {8, 5}, away from
        // her.
        before.ctInfected = end.ctInfected;
        end.bLinking = true;
        after = State(MakePos(0, 0), {MakePos(3, 0)}, 2, 0);
        cmd = KeyCommand::Link;
    } else if (kind == "timeout") {
        before.band = LagBand::Red;
        after = State(MakePos(5, 5), {MakePos(8, 5)}, 0, 0);
        // The step from the red band to Timeout is what is announced. Tansy's cell is left at {5,
        // 5}, so the link is read as going to row 6, column 6.
        after.band = LagBand::Timeout;
        pEnd = nullptr;
        cmd = KeyCommand::Link;
    } else if (kind == "no game") {
        // No game before the key decides the answer alone; the other states still describe a
        // death, and nothing of it may be spoken.
        before.bGameOn = false;
    }
    QCOMPARE(TurnAnnouncement(before, pEnd, after, cmd, dir), spoken);
}

// ---- Look keys ----

// A screen reader speaks a notification in a status bar by its text alone,
// any other with the word "notification" before it: the announcement's
// parent is a status bar of no text of its own, inside the map.
void TestUiAccessibility::announcementStandsInAStatusBar()
{
    UiFixture f;
    f.Place(MakePos(5, 5), Pos({{20, 5}}));
    gEvents.clear();
    Key(f, '6');
    QTest::keyClick(f.window, Qt::Key_F7);
    const QList<QAccessible::Id> ids = NoteIds();
    QCOMPARE(ids.size(), 2);
    for (QAccessible::Id id : ids) {
        QAccessibleInterface* note = QAccessible::accessibleInterface(id);
        QVERIFY(note);
        QAccessibleInterface* bar = note->parent();
        QVERIFY(bar);
        QCOMPARE(bar->role(), QAccessible::StatusBar);
        QVERIFY(bar->text(QAccessible::Name).isEmpty());
        QVERIFY(bar->parent());
        QCOMPARE(bar->parent()->object(), f.window->Grid());
    }
    // The bar holds the newest announcement.
    QAccessibleInterface* bar = QAccessible::accessibleInterface(ids.last())->parent();
    QCOMPARE(bar->childCount(), 1);
    QCOMPARE(bar->child(0), QAccessible::accessibleInterface(ids.last()));
    QCOMPARE(bar->indexOfChild(QAccessible::accessibleInterface(ids.last())), 0);
}

// A screen reader reads a notification's text when it comes to the event,
// which may be after the next command (two keys at once): by then the
// earlier notification is empty and says nothing, the newest keeps its
// text, so the newest is said once and the earlier not at all. The one
// before those is gone.
void TestUiAccessibility::lateReaderFindsOnlyTheNewestText()
{
    UiFixture f;
    f.Place(MakePos(5, 5), Pos({{20, 5}}));
    gEvents.clear();
    Key(f, '6');
    QTest::keyClick(f.window, Qt::Key_F10);
    const QStringList said = Spoken();
    QList<QAccessible::Id> ids = NoteIds();
    QCOMPARE(ids.size(), 2);
    QVERIFY(!said[0].isEmpty());
    QVERIFY(said[0] != said[1]);
    QVERIFY(QAccessible::accessibleInterface(ids[0])->text(QAccessible::Name).isEmpty());
    QCOMPARE(QAccessible::accessibleInterface(ids[1])->text(QAccessible::Name), said[1]);

    Key(f, '5');
    ids = NoteIds();
    QCOMPARE(ids.size(), 3);
    QVERIFY(!QAccessible::accessibleInterface(ids[0]));
    QVERIFY(QAccessible::accessibleInterface(ids[1])->text(QAccessible::Name).isEmpty());
    QCOMPARE(QAccessible::accessibleInterface(ids[2])->text(QAccessible::Name), Spoken()[2]);
    QCOMPARE(f.window->Speech()->LastSpoken(), Spoken()[2]);
}

// Back in the main window from a box, the screen reader would read the
// window and the map again: the map's point of regard moves first to a
// place in it that says nothing, then the turn's text follows.
void TestUiAccessibility::returnFromABoxIsQuiet()
{
    UiFixture f;
    f.window->activateWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), f.window->windowHandle());
    f.Place(MakePos(5, 5), Pos({{3, 4}, {3, 6}}));
    // Each box takes the keyboard and, closed, gives it back to the main
    // window, as an X11 window manager does before the turn ends (the
    // offscreen platform leaves no window active after a box: that part of
    // the platform's report is made here).
    auto titles = std::make_shared<QStringList>();
    const ModalAction ok = [&f](QWidget* box) {
        QCOMPARE(QGuiApplication::focusWindow(), box->windowHandle());
        Press(QStringLiteral("cmdOK"))(box);
        emit qGuiApp->focusWindowChanged(f.window->windowHandle());
    };
    RunModals({ok, ok, ok}, titles);
    gEvents.clear();
    Key(f, '5');
    QCOMPARE(titles->size(), 3);
    QCoreApplication::processEvents();
    // Between two boxes the main window may hold the keyboard long enough
    // for a quiet step of its own; the turn's text comes once, last, right
    // after one.
    const QStringList told = Told();
    QVERIFY2(told.size() >= 2 && told.size() <= 4, qPrintable(told.join(" | ")));
    QCOMPARE(told.mid(0, told.size() - 1), QStringList(told.size() - 1, QStringLiteral("quiet")));
    QVERIFY2(told.last().startsWith(QStringLiteral("Paused")), qPrintable(told.last()));

    // From the map to the quiet place: two fillers with no text, the outer
    // one in the map, each found from its parent.
    const Recorded quiet = *std::find_if(gEvents.cbegin(), gEvents.cend(), [](const Recorded& r) {
        return r.type == QAccessible::ActiveDescendantChanged;
    });
    QCOMPARE(quiet.role, QAccessible::Table);
    QAccessibleInterface* inner = QAccessible::accessibleInterface(quiet.id);
    QCOMPARE(inner, QuietPlace(f.window->Grid()));
    QAccessibleInterface* outer = inner->parent();
    QVERIFY(outer);
    for (QAccessibleInterface* place : {inner, outer}) {
        QCOMPARE(place->role(), QAccessible::Client);
        QVERIFY(place->text(QAccessible::Name).isEmpty());
    }
    QCOMPARE(outer->indexOfChild(inner), 0);
    QCOMPARE(outer->child(0), inner);
    QCOMPARE(outer->parent()->object(), f.window->Grid());

    // A turn without a box says its text alone.
    gEvents.clear();
    Key(f, '5');
    QCoreApplication::processEvents();
    QCOMPARE(Told().size(), 1);
    QVERIFY(Told()[0] != QLatin1String("quiet"));
}

// The focus between windows, as the platform reports it: "own" a window of
// the game's, "main" the main window, "menu" a popup, "away" another
// program; "say" the map speaking "x". The quiet step is sent once the main
// window is back from a window of the game's, before what it says; a text
// said while the box still had the focus is said again after it.
void TestUiAccessibility::quietStepAroundOtherWindows_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("told");

    QTest::newRow("back from a box") << QStringList{"own", "main", "say"} << QStringList{"quiet", "x"};
    QTest::newRow("said before the focus came back") << QStringList{"own", "say", "main"}
                                                     << QStringList{"x", "quiet", "x"};
    QTest::newRow("box to box to main") << QStringList{"own", "own", "main", "say"} << QStringList{"quiet", "x"};
    QTest::newRow("a menu") << QStringList{"menu", "main", "say"} << QStringList{"x"};
    QTest::newRow("another program") << QStringList{"own", "away", "main", "say"} << QStringList{"x"};
    QTest::newRow("once only") << QStringList{"own", "main", "say", "say"} << QStringList{"quiet", "x", "x"};
}

void TestUiAccessibility::quietStepAroundOtherWindows()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, told);

    UiFixture f;
    f.window->activateWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), f.window->windowHandle());
    QWindow own;
    QWindow menu;
    menu.setFlags(Qt::Popup);
    QCoreApplication::processEvents();
    gEvents.clear();
    for (const QString& step : steps) {
        if (step == QLatin1String("say")) f.window->Speech()->Speak(QStringLiteral("x"));
        else if (step == QLatin1String("own")) emit qGuiApp->focusWindowChanged(&own);
        else if (step == QLatin1String("menu")) emit qGuiApp->focusWindowChanged(&menu);
        else if (step == QLatin1String("away")) emit qGuiApp->focusWindowChanged(nullptr);
        else emit qGuiApp->focusWindowChanged(f.window->windowHandle());
        QCoreApplication::processEvents();
    }
    QCOMPARE(Told(), told);
}

void TestUiAccessibility::lookKeys()
{
    UiFixture f;
    SetNormal(f);
    PlaceOnMap(*f.window, MakePos(0, 5), Pos({{0, 2}, {3, 8}, {10, 5}, {0, 12}}), Pos({{1, 5}}), 5);
    gEvents.clear();
    QTest::keyClick(f.window, Qt::Key_F7);
    QTest::keyClick(f.window, Qt::Key_F8);
    QTest::keyClick(f.window, Qt::Key_F9);
    QTest::keyClick(f.window, Qt::Key_F10);
    QCOMPARE(Spoken(),
             (QStringList{
                 "Tansy at row 6, column 1. at the edge: left. viruses up: 3 up; right: 10 right; "
                 "down-right: 3 down, 3 right; down: 7 down. infected cells next to her: right. 4 viruses left",
                 "Row 6: Tansy in column 1, infected cell in column 2, virus in column 11",
                 "Column 1: virus in row 3, Tansy in row 6, virus in row 13",
                 "Score 0. sites hit 0. 2 reconnects left. net lag 0, blue. 4 viruses left. difficulty Normal",
             }));
    // A menu command that starts no game says nothing.
    gEvents.clear();
    f.Item(QStringLiteral("menGrid"))->trigger();
    f.Item(QStringLiteral("menGrid"))->trigger();
    QTest::qWait(50);
    QVERIFY(Spoken().isEmpty());
}

void TestUiAccessibility::lookKeysLeaveTraceUnchanged()
{
    UiFixture f([] { CurOpts().bDebug = true; });
    f.Place(MakePos(5, 5), Pos({{20, 5}, {20, 9}}));
    QFile log(QStringLiteral("OmbrixDebug.log"));
    QVERIFY(log.exists());
    const qint64 before = log.size();
    const Coord mouse = gctPlayerPos;
    const int16_t moves = gnMoveCount, lag = gnLag;
    const QList<QKeyCombination> keys = LookAndReviewKeys();
    QTest::qWait(10);
    gEvents.clear();
    for (QKeyCombination k : keys) QTest::keyClick(f.window, k.key(), k.keyboardModifiers());
    QCOMPARE(Spoken().size(), keys.size());
    QCOMPARE(QFile(QStringLiteral("OmbrixDebug.log")).size(), before);
    QVERIFY(PosEqual(gctPlayerPos, mouse));
    QCOMPARE(gnMoveCount, moves);
    QCOMPARE(gnLag, lag);
    // A game key does write to the trace: the log is being written.
    Key(f, '5');
    QVERIFY(QFile(QStringLiteral("OmbrixDebug.log")).size() > before);
}

// ---- The review cursor ----

// The look and review keys come to the window as key presses, which a
// screen reader's bridge (a filter on the application) hands to the screen
// reader first, as it does the game's keys: it hears of each and stops what
// it was saying. A shortcut would take the key before any filter saw it.
void TestUiAccessibility::lookKeysArriveAsKeyPresses()
{
    UiFixture f;
    f.Place(MakePos(5, 5), Pos({{20, 5}}));
    KeyPressWatch watch;
    qApp->installEventFilter(&watch);
    gEvents.clear();
    for (QKeyCombination k : LookAndReviewKeys()) QTest::keyClick(f.window, k.key(), k.keyboardModifiers());
    qApp->removeEventFilter(&watch);
    QCOMPARE(watch.keys, LookAndReviewKeys());
    // And each still says its text (Shift+F12 the new verbosity).
    QCOMPARE(Spoken().size(), LookAndReviewKeys().size());
    QVERIFY(Spoken().first().startsWith(QStringLiteral("row 6 column 6")));
}

void TestUiAccessibility::reviewCursor_data()
{
    QTest::addColumn<QList<QKeyCombination>>("keys");
    QTest::addColumn<QStringList>("spoken");
    // Tansy at row 6, column 6; a virus right of her and one in row 1; an
    // infected cell above her.
    QTest::newRow("onto a virus") << QList<QKeyCombination>{Qt::Key_Right}
                                  << QStringList{"virus, row 6, column 7"};
    QTest::newRow("onto an infected cell") << QList<QKeyCombination>{Qt::Key_Up}
                                           << QStringList{"infected cell, row 5, column 6"};
    QTest::newRow("row's ends") << QList<QKeyCombination>{Qt::Key_Home, Qt::Key_End}
                                << QStringList{"empty, row 6, column 1", "empty, row 6, column 24"};
    QTest::newRow("edge stops a step") << QList<QKeyCombination>{Qt::Key_End, Qt::Key_Right}
                                       << QStringList{"empty, row 6, column 24", "edge, empty, row 6, column 24"};
    QTest::newRow("column's ends") << QList<QKeyCombination>{Qt::Key_PageUp, Qt::Key_PageDown}
                                   << QStringList{"empty, row 1, column 6", "empty, row 14, column 6"};
    QTest::newRow("back to Tansy") << QList<QKeyCombination>{Qt::Key_Down, Qt::Key_Left, Qt::Key_F12}
                                   << QStringList{"empty, row 7, column 6", "empty, row 7, column 5",
                                                  "Tansy, row 6, column 6"};
    QTest::newRow("row and column follow the cursor")
        << QList<QKeyCombination>{Qt::Key_PageUp, Qt::Key_F8, Qt::Key_Right, Qt::Key_F9}
        << QStringList{"empty, row 1, column 6", "Row 1: virus in column 11", "empty, row 1, column 7",
                       "Column 7: virus in row 6"};
}

void TestUiAccessibility::reviewCursor()
{
    QFETCH(QList<QKeyCombination>, keys);
    QFETCH(QStringList, spoken);
    UiFixture f([] { CurOpts().bDebug = true; });
    PlaceOnMap(*f.window, MakePos(5, 5), Pos({{6, 5}, {10, 0}}), Pos({{5, 4}}), 5);
    const qint64 logSize = QFile(QStringLiteral("OmbrixDebug.log")).size();
    gEvents.clear();
    for (QKeyCombination k : keys) QTest::keyClick(f.window, k.key(), k.keyboardModifiers());
    QCOMPARE(Spoken(), spoken);
    // Nothing in the game moved and the trace has no new line.
    QVERIFY(PosEqual(gctPlayerPos, MakePos(5, 5)));
    QCOMPARE(QFile(QStringLiteral("OmbrixDebug.log")).size(), logSize);
}

void TestUiAccessibility::reviewCursorStartsOnTansyAfterATurn()
{
    UiFixture f;
    SetNormal(f);
    f.Place(MakePos(5, 5), Pos({{20, 5}, {20, 9}}));
    QTest::keyClick(f.window, Qt::Key_PageUp);
    QTest::keyClick(f.window, Qt::Key_Home);
    QCOMPARE(f.window->Speech()->LastSpoken(), QStringLiteral("empty, row 1, column 1; 5 up, 5 left"));
    // The keypad's arrows (Num Lock off) are still the game's moves.
    QTest::keyClick(f.window, Qt::Key_Up, Qt::KeypadModifier);
    QVERIFY(PosEqual(gctPlayerPos, MakePos(5, 4)));
    QTest::keyClick(f.window, Qt::Key_Right);
    QCOMPARE(f.window->Speech()->LastSpoken(), QStringLiteral("empty, row 5, column 7; 1 right"));
}

void TestUiAccessibility::everyVirusAndInfectedCell()
{
    UiFixture f;
    PlaceOnMap(*f.window, MakePos(0, 5), Pos({{0, 2}, {3, 8}, {10, 5}, {0, 12}}), Pos({{1, 5}, {0, 0}}), 5);
    gEvents.clear();
    QTest::keyClick(f.window, Qt::Key_F7, Qt::ShiftModifier);
    QTest::keyClick(f.window, Qt::Key_F8, Qt::ShiftModifier);
    // Nearest first, in steps; a tie keeps the viruses' order.
    QCOMPARE(Spoken(), (QStringList{"4 viruses: 3 up; 3 down 3 right; 7 down; 10 right",
                                    "2 infected: 1 right; 5 up"}));
    gEvents.clear();
    PlaceOnMap(*f.window, MakePos(0, 5), {}, {}, 5);
    QTest::keyClick(f.window, Qt::Key_F7, Qt::ShiftModifier);
    QTest::keyClick(f.window, Qt::Key_F8, Qt::ShiftModifier);
    QCOMPARE(Spoken(), (QStringList{"no virus", "no infected cell"}));
}

void TestUiAccessibility::lookKeyAtEachVerbosity_data()
{
    QTest::addColumn<Verbosity>("verbosity");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("turn");
    const QString normal = "Tansy at row 6, column 1. at the edge: left. viruses up: 3 up; right: 10 right; "
                           "down-right: 3 down, 3 right; down: 7 down. infected cells next to her: right. "
                           "4 viruses left";
    QTest::newRow("terse") << Verbosity::Terse << "row 6 column 1 left edge near 3 up"
                           << "Paused near 2 up";
    QTest::newRow("normal") << Verbosity::Normal << normal << "Paused. nearest virus: 2 up; 4 viruses left";
    QTest::newRow("full") << Verbosity::Full << normal + ". 4 viruses: 3 up; 3 down 3 right; 7 down; 10 right"
                          << "Paused. nearest virus: 2 up; 4 viruses left. 4 viruses: 2 up; 2 down 2 right; "
                             "6 down; 9 right";
}

void TestUiAccessibility::lookKeyAtEachVerbosity()
{
    QFETCH(Verbosity, verbosity);
    QFETCH(QString, where);
    QFETCH(QString, turn);
    UiFixture f;
    f.window->Speech()->SetVerbosity(verbosity);
    PlaceOnMap(*f.window, MakePos(0, 5), Pos({{0, 2}, {3, 8}, {10, 5}, {0, 12}}), Pos({{1, 5}}), 5);
    gEvents.clear();
    QTest::keyClick(f.window, Qt::Key_F7);
    Key(f, '5');
    QCOMPARE(Spoken(), (QStringList{where, turn}));
}

void TestUiAccessibility::verbosityCyclesAndIsKept()
{
    QTemporaryDir dir;
    const QString conf = dir.filePath(QStringLiteral("window.conf"));
    {
        UiFixture f({}, 7, conf);
        gEvents.clear();
        for (int i = 0; i < 4; ++i) QTest::keyClick(f.window, Qt::Key_F12, Qt::ShiftModifier);
        QCOMPARE(Spoken(), (QStringList{"Speech normal", "Speech full", "Speech terse", "Speech normal"}));
        QVERIFY(!QFile(QStringLiteral("ombrix.opt")).exists() ||
                !QFile(QStringLiteral("ombrix.opt")).readAll().contains("erbos"));
    }
    QSettings kept(conf, QSettings::IniFormat);
    QCOMPARE(kept.value(QStringLiteral("speech/verbosity")).toInt(), 1);
    UiFixture again({}, 7, conf);
    QCOMPARE(again.window->Speech()->CurrentVerbosity(), Verbosity::Normal);
}

void TestUiAccessibility::keypadHintAtStart_data()
{
    QTest::addColumn<int>("profile");
    QTest::addColumn<bool>("hint");
    QTest::newRow("number pad") << 1 << true;
    QTest::newRow("keyboard left") << 2 << false;
}

void TestUiAccessibility::keypadHintAtStart()
{
    QFETCH(int, profile);
    QFETCH(bool, hint);
    gEvents.clear();
    UiFixture f([profile] { CurOpts().nProfile = int16_t(profile); });
    QTest::qWait(20);
    const QStringList said = Spoken().filter(QStringLiteral("Num Lock"));
    QCOMPARE(said.size(), hint ? 1 : 0);
    // Once only.
    Key(f, '5');
    QTest::qWait(20);
    QCOMPARE(Spoken().filter(QStringLiteral("Num Lock")).size(), hint ? 1 : 0);
}

// ---- Status strip ----

void TestUiAccessibility::statusPairs()
{
    UiFixture f;
    // Caption first, value second. The names are passed to f.Label as they stand, so they have to
    // match the window's labels letter for letter, lbSitesHitT included.
    const QList<QPair<QString, QString>> pairs = {
        {"lbSitesHitT", "lblSitesHit"}, {"lblReconnectsT", "lblReconnects"}, {"lblDiffT", "lblDiff"},
        {"lblNetLagT", "lblNetLag"},   {"lblHighScoreT", "lblHighScore"},   {"lblScoreT", "lblScore"},
        {"lblVirusT", "lblVirus"},
    };
    for (const auto& [captionName, valueName] : pairs) {
        QAccessibleInterface* value = QAccessible::queryAccessibleInterface(f.Label(valueName));
        QAccessibleInterface* caption = QAccessible::queryAccessibleInterface(f.Label(captionName));
        // The link is checked from both ends: the value names its caption, and the caption names
        // the value it labels. Exactly one relation on either side rules out a doubled or crossed
        // pair.
        const auto labels = value->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first, caption);
        const auto labelled = caption->relations(QAccessible::Labelled);
        QCOMPARE(labelled.size(), 1);
        QCOMPARE(labelled.first().first, value);
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(f.Label("lblScore"))->text(QAccessible::Description),
             QStringLiteral("The current game score; in blue"));

    // The virus count's red at 30 and the lag label's band are said.
    QList<Coord> thirty;
    // Gives 30 different cells: 0 to 23 fill the top row, and 24 to 29 take x 0 to 5 on the bottom
    // row. Tansy at {12, 7} is on neither row.
    for (int16_t i = 0; i < 30; ++i) thirty << MakePos(int16_t(i % 24), int16_t(i < 24 ? 0 : 13));
    f.Place(MakePos(12, 7), thirty);
    // Refreshes the count's label from the placed viruses before its description is read.
    ShowVirusCount();
    QVERIFY(QAccessible::queryAccessibleInterface(f.Label("lblVirus"))
                ->text(QAccessible::Description)
                .endsWith(QStringLiteral("in red: the most viruses a site holds")));
    // One link brings the lag to 4, which lies in the yellow band, as lagBarNameAndValue checks on
    // the bar itself.
    Key(f, '+');
    QVERIFY(QAccessible::queryAccessibleInterface(f.Label("lblNetLag"))
                ->text(QAccessible::Description)
                .endsWith(QStringLiteral("yellow band")));
}

void TestUiAccessibility::lagBarNameAndValue()
{
    UiFixture f;
    SetNormal(f);
    f.Place(MakePos(5, 5), Pos({{20, 5}, {20, 9}}));
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(f.window->NetLagProgBar());
    QCOMPARE(bar->role(), QAccessible::ProgressBar);
    QCOMPARE(bar->text(QAccessible::Name), QStringLiteral("Net lag"));
    QCOMPARE(bar->valueInterface()->currentValue().toInt(), 0);
    QCOMPARE(bar->valueInterface()->maximumValue().toInt(), 13);
    QCOMPARE(bar->text(QAccessible::Value), QStringLiteral("0, blue"));
    gEvents.clear();
    Key(f, '+');
    QCOMPARE(bar->valueInterface()->currentValue().toInt(), 4);
    QCOMPARE(bar->text(QAccessible::Value), QStringLiteral("4, yellow"));
    QCOMPARE(bar->text(QAccessible::Description), QStringLiteral("yellow band"));
    Key(f, '+');
    Key(f, '+');
    QCOMPARE(bar->text(QAccessible::Value), QStringLiteral("13, timed out"));
    gEvents.clear();
    Key(f, '+');
    QCOMPARE(Spoken(), QStringList{QStringLiteral("Link refused: timed out")});
}

// ---- Boxes and windows ----

void TestUiAccessibility::messageBoxShowsOnlyItsControls()
{
    InstallAccessibleInterfaces();
    frmMsgBox box(nullptr, 11976, MsgId::PlayAnother, MsgButtons::YesNo, MsgId::TitlePlayAgain);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&box);
    QCOMPARE(iface->role(), QAccessible::Dialog);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Play again?"));
    QStringList children;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* c = iface->child(i);
        QCOMPARE(iface->indexOfChild(c), i);
        children << c->text(QAccessible::Name);
    }
    // The text once, the two buttons it shows; no hidden title label, no
    // OK or Cancel.
    QCOMPARE(children, (QStringList{"Would you like to play another game?", "Yes", "No"}));
    QCOMPARE(QApplication::focusWidget(), box.findChild<QPushButton*>(QStringLiteral("cmdYes")));
}

void TestUiAccessibility::controlsKeyBoxesReadCommandAndKey()
{
    UiFixture f;
    frmCommandList w(f.window);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Called directly, so that the contents of the boxes do not depend on when the window system
    // activates the window.
    w.Form_Activate();
    for (int i = 0; i < frmCommandList::kKeyBoxes; ++i) {
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(w.cmbKey[i]);
        const auto labels = box->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        // The label relation must lead to the command that belongs to this very box; a shift by
        // one in the pairing would read out the wrong command.
        QCOMPARE(labels.first().first->text(QAccessible::Name), w.lblKey[i]->text());
        QCOMPARE(box->text(QAccessible::Value), w.cmbKey[i]->currentText());
    }
    // A fixed pair besides the loop, which compares the window with itself: box 8 is the Up
    // command on key 8, and the caption keeps its two trailing spaces.
    QCOMPARE(w.lblKey[8]->text(), QStringLiteral("Up:  "));
    QCOMPARE(QAccessible::queryAccessibleInterface(w.cmbKey[8])->text(QAccessible::Value), QStringLiteral("8"));
}

void TestUiAccessibility::listsRowsAndNameEntry()
{
    UiFixture f;
    // The last index is the place in the list, counted from 1. Places 1 and 2 are filled, and
    // place 3 is left alone to give the "empty" reading.
    gHighScores[1][kDiffNormal][1] = HighScoreRec{1200, 3, QStringLiteral("Ada")};
    gHighScores[1][kDiffNormal][2] = HighScoreRec{450, 1, QString()};
    // Marks place 2 as the one the player has just won, which turns its name field into the entry
    // with the instructions; place 1 keeps the plain description.
    gnGlobalSlot = 2;
    frmHighScore w(f.window);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QApplication::setActiveWindow(&w);
    // Waits until the rows have been filled, which may happen some time after the window is shown;
    // the exact text is compared once the name is there.
    QTRY_VERIFY(w.findChild<QFrame*>(QStringLiteral("pctSlot_1"))->accessibleName().contains(QLatin1String("Ada")));
    QCOMPARE(w.findChild<QFrame*>(QStringLiteral("pctSlot_1"))->accessibleName(),
             QStringLiteral("1: Ada, sites hit 3, score 1,200"));
    auto* entry = w.findChild<QLineEdit*>(QStringLiteral("txtName_2"));
    QCOMPARE(entry->accessibleName(), QStringLiteral("Your name for place 2"));
    QCOMPARE(entry->accessibleDescription(),
             QStringLiteral("You made the list: type your name, then press Enter and Done"));
    QCOMPARE(w.findChild<QFrame*>(QStringLiteral("pctSlot_3"))->accessibleName(), QStringLiteral("3: empty"));
    QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("txtName_1"))->accessibleName(),
             QStringLiteral("Name in place 1"));
    // A global that outlives this window; set back so that a later lists window does not wait for
    // a name.
    gnGlobalSlot = 0;
}

void TestUiAccessibility::listsSayWhereANameIsStored_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("a name") << "Bo" << "Bo stored in place 2";
    // Enter on the empty box stores no name: said so, not " stored in ...".
    QTest::newRow("no name") << "" << "Stored without a name in place 2";
}

void TestUiAccessibility::listsSayWhereANameIsStored()
{
    QFETCH(QString, typed);
    QFETCH(QString, spoken);
    UiFixture f;
    gHighScores[1][kDiffNormal][1] = HighScoreRec{1200, 3, QStringLiteral("Ada")};
    gHighScores[1][kDiffNormal][2] = HighScoreRec{450, 1, QString()};
    gnGlobalSlot = 2;
    frmHighScore w(f.window);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QApplication::setActiveWindow(&w);
    auto* entry = w.findChild<QLineEdit*>(QStringLiteral("txtName_2"));
    entry->setFocus();
    QTRY_VERIFY(entry->hasFocus());
    entry->clear();
    QTest::keyClicks(entry, typed);
    gEvents.clear();
    QTest::keyClick(entry, Qt::Key_Return);
    QCOMPARE(Spoken(), QStringList{spoken});
    QCOMPARE(gHighScores[1][kDiffNormal][2].szWebmaster.trimmed(), typed);
    gnGlobalSlot = 0;
}

void TestUiAccessibility::listsRowsReachedByTabAndArrows()
{
    UiFixture f;
    gHighScores[1][kDiffNormal][1] = HighScoreRec{1200, 3, QStringLiteral("Ada")};
    gHighScores[1][kDiffNormal][2] = HighScoreRec{450, 1, QStringLiteral("Bo")};
    gnGlobalSlot = 0;
    frmHighScore w(f.window);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QApplication::setActiveWindow(&w);
    auto* row1 = w.findChild<QFrame*>(QStringLiteral("pctSlot_1"));
    auto* row2 = w.findChild<QFrame*>(QStringLiteral("pctSlot_2"));
    // Tab from the last button comes round to the first row.
    w.findChild<QPushButton*>(QStringLiteral("cmdDone"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), row1);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(row1);
    QCOMPARE(iface->role(), QAccessible::ListItem);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("1: Ada, sites hit 3, score 1,200"));
    // Tab and Down go to the next row, Up back.
    QTest::keyClick(row1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), row2);
    QTest::keyClick(row2, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), w.findChild<QFrame*>(QStringLiteral("pctSlot_3")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), row1);
    QCOMPARE(QAccessible::queryAccessibleInterface(row2)->text(QAccessible::Name),
             QStringLiteral("2: Bo, sites hit 1, score 450"));
}

// The help's text as the screen reader gets it: every help file, no
// private character of the document's frames and tables left in it.
void TestUiAccessibility::helpReadsAsADocument_data()
{
    QTest::addColumn<QString>("file");
    const QDir dir(qEnvironmentVariable("OMBRIX_SOURCE_DIR") + QStringLiteral("/assets/help"));
    for (const QString& name : dir.entryList({QStringLiteral("ombrixhelp*.html")}, QDir::Files))
        QTest::newRow(qPrintable(name)) << dir.filePath(name);
}

void TestUiAccessibility::helpReadsAsADocument()
{
    QFETCH(QString, file);
    frmHelp help(nullptr);
    help.Browser()->setSource(QUrl::fromLocalFile(file));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(help.Browser());
    QAccessibleTextInterface* text = iface->textInterface();
    QVERIFY(text);
    const QString all = text->text(0, text->characterCount());
    QVERIFY(all.size() > 1000);
    for (QChar c : all) {
        const char16_t u = c.unicode();
        QVERIFY2(!(u >= 0xFDD0 && u <= 0xFDEF) && !(u >= 0xE000 && u <= 0xF8FF) && u != 0x2029 && u != 0xFFFC,
                 qPrintable(QStringLiteral("U+%1").arg(int(u), 4, 16, QLatin1Char('0'))));
    }
    QVERIFY(iface->state().readOnly);
}

void TestUiAccessibility::helpLineByLineAndByHeading()
{
    frmHelp help(nullptr);
    help.resize(600, 400);
    help.Browser()->setHtml(QStringLiteral("<h2>Keys</h2><p>First paragraph.</p>"
                                           "<table><tr><td>F7</td><td>where</td></tr></table>"
                                           "<h3>More</h3><p>Last.</p>"));
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QTextBrowser* b = help.Browser();
    b->setFocus();
    b->moveCursor(QTextCursor::Start);
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(b)->textInterface();
    auto lineAtCaret = [text] {
        int s = 0, e = 0;
        return text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &s, &e).trimmed();
    };
    QCOMPARE(lineAtCaret(), QStringLiteral("Keys"));
    // Down moves the caret a line, which the screen reader reads.
    QTest::keyClick(b, Qt::Key_Down);
    QCOMPARE(lineAtCaret(), QStringLiteral("First paragraph."));
    QTest::keyClick(b, Qt::Key_Down);
    QCOMPARE(lineAtCaret(), QStringLiteral("F7"));
    // H goes to the next heading, Shift+H back.
    QTest::keyClick(b, Qt::Key_H);
    QCOMPARE(lineAtCaret(), QStringLiteral("More"));
    QTest::keyClick(b, Qt::Key_H, Qt::ShiftModifier);
    QCOMPARE(lineAtCaret(), QStringLiteral("Keys"));
    QTest::keyClick(b, Qt::Key_H, Qt::ShiftModifier);
    QCOMPARE(lineAtCaret(), QStringLiteral("Keys"));
}

// ---- No assistive technology ----

void TestUiAccessibility::accessibilityOffMakesNothing()
{
    QAccessible::setActive(false);
    UiFixture f;
    f.Place(MakePos(5, 5), Pos({{3, 4}, {3, 6}, {20, 0}}));
    Key(f, '5');
    Key(f, '6');
    Key(f, '+');
    const Coord mouse = gctPlayerPos;
    for (QKeyCombination k : LookAndReviewKeys()) QTest::keyClick(f.window, k.key(), k.keyboardModifiers());
    QVERIFY(gEvents.isEmpty());
    // The review keys are not the game's without a screen reader either.
    QVERIFY(PosEqual(gctPlayerPos, mouse));
    QVERIFY(f.window->Speech()->LastSpoken().isEmpty());
    QVERIFY(MapAnnouncement(f.window->Grid()).isEmpty());
    QVERIFY(!f.window->Grid()->property("ombrixAnnouncementId").isValid());

    // Switched on, the next command is spoken.
    QAccessible::setActive(true);
    Key(f, '5');
    QCOMPARE(Spoken().size(), 1);
}

// Supplies main with a QApplication and runs the slots. The moc output is included after it
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestUiAccessibility)
#include "test_ui_accessibility.moc"
