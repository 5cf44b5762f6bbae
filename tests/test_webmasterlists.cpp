// The webmaster lists: qualification and ties, insertion, the name entry
// and the two clear commands.
#include <QFileInfo>
#include <QTest>

#include "state/gamestate.h"
#include "gamefixture.h"
#include "testfiles.h"
#include "state/profiles.h"
#include "score/highscores.h"
#include "score/score.h"
#include "score/webmasterlists.h"

namespace {


// Copies slots 1 to 10 of one list, best first, so QList index 0 holds slot 1. Slot 0 of the array
// is skipped. Because the result is a copy, a test can keep it and compare it with the live array
// after a later call has changed that array.
QList<HighScoreRec> List(int nType, int16_t nDiff)
{
    QList<HighScoreRec> l;
    for (int i = 1; i <= 10; ++i) l << gHighScores[nType][nDiff][i];
    return l;
}

// Sets the two globals that CheckHighScore ranks a game by. The difficulty isn't set here: it
// comes from the current options, which is why the tests below look for the new entry under
// difficulty 2.
void EndGame(int32_t lScore, int16_t nSites)
{
    glScore = lScore;
    gnSitesHit = nSites;
}

// The lists as a fresh load of the stored file gives them.
QList<HighScoreRec> StoredList(int nType, int16_t nDiff)
{
    const QList<HighScoreRec> kept = List(nType, nDiff);
    // LoadHighScores writes into the live array, so all of it is set aside first and put back
    // afterwards. A caller can then compare stored and live lists in either order without the
    // reload hiding a difference. The 110 elements are 2 types x 5 difficulties x 11 slots, and
    // the backup must keep the same shape as gHighScores.
    HighScoreRec backup[2][5][11];
    std::copy(&gHighScores[0][0][0], &gHighScores[0][0][0] + 110, &backup[0][0][0]);
    LoadHighScores();
    QList<HighScoreRec> stored = List(nType, nDiff);
    std::copy(&backup[0][0][0], &backup[0][0][0] + 110, &gHighScores[0][0][0]);
    return stored;
}

// Bob and Cid tie on 500 with 5 and 3 sites, so a game of 500 can land above, between or below
// them by its sites alone. The six slots left empty let an insertion push entries down without
// losing one.
const QList<HighScoreRec> kExample{{900, 7, QStringLiteral("Ann")},
                                   {500, 5, QStringLiteral("Bob")},
                                   {500, 3, QStringLiteral("Cid")},
                                   {100, 1, QStringLiteral("Dee")}};

} // namespace

// Each test builds its own GameFixture and relies on it for empty lists and no stored file, since
// the lists, the slots and the score are globals. The usual path is to fill lists, call EndGame,
// then CheckHighScore, which inserts a nameless entry and sets gnGlobalSlot and gnPersonalSlot. A
// positive slot means that its name box is open. NameEntered then stores the name, writes the file
// and negates the slot, while clearing the list sets it to 0.
class TestWebmasterLists : public QObject {
    Q_OBJECT

private slots:
    void tieRules_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("sites");
        QTest::addColumn<int>("slot");
        // Higher score wins, then more sites, and a full tie goes below the entry already there.
        // So 500 with 4 sites passes Cid (3) but not Bob (5) and takes slot 3; with 5 sites it
        // ties Bob and still takes slot 3; with 6 it takes Bob's slot 2.
        QTest::newRow("equal score, fewer sites") << 500 << 4 << 3;
        QTest::newRow("equal score and sites") << 500 << 5 << 3;
        QTest::newRow("equal score, more sites") << 500 << 6 << 2;
        QTest::newRow("into an empty slot") << 1 << 0 << 5;
        QTest::newRow("best") << 901 << 0 << 1;
        QTest::newRow("equal to the best") << 900 << 7 << 2;
    }
    void tieRules()
    {
        QFETCH(int, score);
        QFETCH(int, sites);
        QFETCH(int, slot);
        GameFixture fx;
        SetList(kAllTime, 2, kExample);
        EndGame(score, static_cast<int16_t>(sites));
        CheckHighScore();
        QCOMPARE(gnGlobalSlot, int16_t(slot));
        QCOMPARE(gnPersonalSlot, int16_t(1));  // the personal list is empty
        QList<HighScoreRec> expected = kExample;
        // Slots count from 1 and the QList from 0, hence slot - 1. The name is expected to be
        // empty because CheckHighScore inserts the entry before the player has typed one.
        expected.insert(slot - 1, HighScoreRec{score, static_cast<int16_t>(sites), QString()});
        // Pads the five entries with default records up to the ten that List returns.
        expected.resize(10);
        QCOMPARE(List(kAllTime, 2), expected);
    }

    void qualifyingGameIsCongratulatedAndShown()
    {
        GameFixture fx;
        fx.EnableLog();
        SetList(kAllTime, 2, kExample);
        SetList(kPersonal, 2, {{1000, 9, QStringLiteral("Me")}});
        EndGame(500, 4);
        CheckHighScore();
        QCOMPARE(fx.view.BoxTitles(), QStringList{QStringLiteral("New Webmaster")});
        QCOMPARE(fx.view.boxes[0].szMesg,
                 QStringLiteral("Well done!  A new high score!\nYou shall be added to the webmaster lists!"));
        QCOMPARE(fx.view.sounds, QStringList{QStringLiteral("comp-webmaster qualify.mp3")});
        // The lists must be the last thing shown, after the congratulation box.
        QCOMPARE(fx.view.events.last(), QStringLiteral("lists unowned"));
        QCOMPARE(gnGlobalSlot, int16_t(3));
        QCOMPARE(gnPersonalSlot, int16_t(2));
        // The score is used up by the check, although the log line below still reports the 500 it
        // came in with. A second call then finds score 0, which never qualifies.
        QCOMPARE(glScore, 0);
        QVERIFY(fx.LogLines().contains(
            QStringLiteral("{{ CheckHighScore }} (input) glScore=500 gopOpts(gnOpt).nDiff=2 (variables) "
                           "gnGlobalSlot=3 gnPersonalSlot=2")));
        // The file is written only once a name has been entered.
        QVERIFY(!QFileInfo::exists(kHighScoreFileName));
    }

    void nothingQualifies_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<bool>("starting");
        QTest::newRow("score 0") << 0 << false;
        QTest::newRow("below a full list") << 50 << false;
        // 5000 would take slot 1 of a list whose best is 1000, so only gbGameInit can be what
        // keeps it out.
        QTest::newRow("while the options are applied") << 5000 << true;
    }
    void nothingQualifies()
    {
        QFETCH(int, score);
        QFETCH(bool, starting);
        GameFixture fx;
        QList<HighScoreRec> full;
        // Gives 1000, 900, ... 100. With no empty slot left, a score has to beat the 100 in slot
        // 10 to enter, and 50 doesn't.
        for (int i = 10; i >= 1; --i) full << HighScoreRec{i * 100, 1, QStringLiteral("x")};
        SetList(kAllTime, 2, full);
        SetList(kPersonal, 2, full);
        gbGameInit = starting;
        EndGame(score, 3);
        CheckHighScore();
        QVERIFY(fx.view.boxes.isEmpty());
        QCOMPARE(fx.view.webmasterListsShown, 0);
        QCOMPARE(List(kAllTime, 2), full);
    }

    void lastSlotIsReplaced()
    {
        GameFixture fx;
        QList<HighScoreRec> full;
        for (int i = 10; i >= 1; --i) full << HighScoreRec{i * 100, 1, QString::number(i)};
        SetList(kAllTime, 2, full);
        EndGame(150, 2);
        CheckHighScore();
        QCOMPARE(gnGlobalSlot, int16_t(10));
        // 150 fits between 200 in slot 9 and 100 in slot 10, so the first nine stay as they are
        // and the 100 drops off the end.
        QList<HighScoreRec> expected = full.mid(0, 9);
        expected << HighScoreRec{150, 2, QString()};
        QCOMPARE(List(kAllTime, 2), expected);
    }

    void sameGameIsInsertedOnce()
    {
        GameFixture fx;
        EndGame(700, 4);
        CheckHighScore();
        // The repeated call must neither insert a second 700 in slot 2 nor show the box and the
        // lists again.
        CheckHighScore();
        QCOMPARE(fx.view.webmasterListsShown, 1);
        QCOMPARE(fx.view.BoxTitles(), QStringList{QStringLiteral("New Webmaster")});
        QCOMPARE(gHighScores[kAllTime][2][1].lScore, 700);
        QCOMPARE(gHighScores[kAllTime][2][2].lScore, 0);
    }

    void nameEntryOfTheOpenBox_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("retName");
        QTest::newRow("all-time") << kAllTime << QStringLiteral("gnGlobalSlot");
        // The lower-case p is part of the logged text, which is compared exactly.
        QTest::newRow("personal") << kPersonal << QStringLiteral("gnpersonalSlot");
    }
    void nameEntryOfTheOpenBox()
    {
        QFETCH(int, kind);
        QFETCH(QString, retName);
        GameFixture fx;
        fx.EnableLog();
        SetList(kAllTime, 2, kExample);
        SetList(kPersonal, 2, kExample);
        EndGame(500, 4);
        CheckHighScore();
        // A reference, not a copy, so that the check after NameEntered sees the global's new
        // value.
        const int16_t& slot = kind == kAllTime ? gnGlobalSlot : gnPersonalSlot;
        QCOMPARE(slot, int16_t(3));

        QVERIFY(IsOpenNameBox(kind, 2, 3));
        QVERIFY(NameEntered(kind, 2, 3, QStringLiteral("Eve \"E\"")));
        // The sign closes the box while the number still tells which slot the entry took.
        QCOMPARE(slot, int16_t(-3));
        QVERIFY(!IsOpenNameBox(kind, 2, 3));
        QCOMPARE(gHighScores[kind][2][3].szWebmaster, QStringLiteral("Eve \"E\""));
        QCOMPARE(StoredList(kind, 2), List(kind, 2));
        QVERIFY(fx.LogLines().contains(QStringLiteral("{{ frmHighScore.txtName_LostFocus }} (input) Index=3 (return) ") +
                                       retName + QStringLiteral("=-3 (variables) nType=") + QString::number(kind) +
                                       QStringLiteral(" nDiff=2 frmHighScore.txtName(Index).Text=Eve \"E\"")));

        // The other kind's box is still open and takes its own name, as the
        // file will give it back.
        const int other = 1 - kind;
        QVERIFY(IsOpenNameBox(other, 2, 3));
        QVERIFY(NameEntered(other, 2, 3, QStringLiteral("\u20ac\u00e9")));
        // The euro sign becomes "?" in memory as soon as the name is entered, while the e-acute is
        // kept. The live list therefore already equals what a reload gives.
        QCOMPARE(gHighScores[other][2][3].szWebmaster, QStringLiteral("?\u00e9"));
        QCOMPARE(StoredList(other, 2), List(other, 2));
    }

    void otherBoxesTakeNoName_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("diff");
        QTest::addColumn<int>("index");
        QTest::newRow("other slot") << kAllTime << 2 << 2;
        QTest::newRow("other difficulty") << kAllTime << 3 << 3;
        // The same game takes slot 3 of the all-time list but slot 4 of the personal one, below
        // 9000, 8000 and 7000. Index 3 is thus open for one kind and closed for the other.
        QTest::newRow("kind that did not qualify") << kPersonal << 2 << 3;
    }
    void otherBoxesTakeNoName()
    {
        QFETCH(int, kind);
        QFETCH(int, diff);
        QFETCH(int, index);
        GameFixture fx;
        SetList(kAllTime, 2, kExample);
        SetList(kPersonal, 2, {{9000, 9, QStringLiteral("Top")}, {8000, 8, QStringLiteral("Two")}, {7000, 7, QStringLiteral("Three")}});
        EndGame(500, 4);
        CheckHighScore();
        QCOMPARE(gnGlobalSlot, int16_t(3));
        QCOMPARE(gnPersonalSlot, int16_t(4));
        const QList<HighScoreRec> before = List(kind, static_cast<int16_t>(diff));
        QVERIFY(!IsOpenNameBox(kind, diff, index));
        QVERIFY(!NameEntered(kind, diff, index, QStringLiteral("Mallory")));
        QCOMPARE(List(kind, static_cast<int16_t>(diff)), before);
        QCOMPARE(gnGlobalSlot, int16_t(3));
        // A refused name must not cause a write either.
        QVERIFY(!QFileInfo::exists(kHighScoreFileName));
    }

    void clearCurrentList_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("diff");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("record");
        QTest::newRow("personal easy")
            << kPersonal << 1
            << QStringLiteral("Are you sure that you want to clear all of your personal, easy difficulty webmaster list?")
            << QStringLiteral("{{ frmHighScore.cmdClearCur_Click }} (variables) nType= 0 (your personal) nDiff= 1 (easy)");
        QTest::newRow("all-time hard")
            << kAllTime << 3
            << QStringLiteral("Are you sure that you want to clear all of the all-time, hard difficulty webmaster list?")
            << QStringLiteral("{{ frmHighScore.cmdClearCur_Click }} (variables) nType= 1 (the all-time) nDiff= 3 (hard)");
        QTest::newRow("all-time nightmare")
            << kAllTime << 4
            << QStringLiteral("Are you sure that you want to clear all of the all-time, nightmare difficulty webmaster list?")
            << QStringLiteral("{{ frmHighScore.cmdClearCur_Click }} (variables) nType= 1 (the all-time) nDiff= 4 (nightmare)");
    }
    void clearCurrentList()
    {
        QFETCH(int, kind);
        QFETCH(int, diff);
        QFETCH(QString, question);
        QFETCH(QString, record);
        const auto d = static_cast<int16_t>(diff);
        GameFixture fx;
        fx.EnableLog();
        for (int t = 0; t <= 1; ++t)
            for (int16_t dd = 1; dd <= 4; ++dd) SetList(t, dd, kExample);

        // The fixture's view gives this as the reply to the question. With 7 the clear is declined
        // and returns false; with 6, further down, it goes ahead and returns true.
        fx.view.answers = {7};
        QVERIFY(!ClearCurrentList(kind, d));
        QCOMPARE(fx.view.boxes.size(), 1);
        QCOMPARE(fx.view.boxes[0].szMesg, question);
        QCOMPARE(int16_t(fx.view.boxes[0].nButtons), int16_t(4));
        QCOMPARE(fx.view.boxes[0].szTitle, QStringLiteral("Clear Current Webmaster List"));
        QCOMPARE(fx.view.sounds, QStringList{QStringLiteral("question2.mp3")});
        // The four example entries plus six default records make up the ten slots.
        QCOMPARE(List(kind, d), kExample + QList<HighScoreRec>(6));
        QVERIFY(!QFileInfo::exists(kHighScoreFileName));
        // The command is logged only once it has been confirmed.
        QVERIFY(!fx.LogLines().contains(record));

        fx.view.answers = {6};
        QVERIFY(ClearCurrentList(kind, d));
        QCOMPARE(List(kind, d), QList<HighScoreRec>(10));
        QCOMPARE(List(1 - kind, d), kExample + QList<HighScoreRec>(6));
        // Looks at a second difficulty of the same type, chosen so that it is never the cleared
        // one: 2 when d is 1, otherwise 1. With the line above, this shows that neither index of
        // the clear reaches too far.
        QCOMPARE(List(kind, d == 1 ? 2 : 1), kExample + QList<HighScoreRec>(6));
        QCOMPARE(StoredList(kind, d), QList<HighScoreRec>(10));
        QVERIFY(fx.LogLines().contains(record));
    }

    void clearAllLists()
    {
        GameFixture fx;
        fx.EnableLog();
        for (int t = 0; t <= 1; ++t)
            for (int16_t d = 1; d <= 4; ++d) SetList(t, d, kExample);

        fx.view.answers = {7};
        QVERIFY(!ClearAllLists());
        QCOMPARE(fx.view.boxes[0].szMesg,
                 QStringLiteral("Are you sure that you want to clear ALL of the webmaster lists?"));
        QCOMPARE(fx.view.boxes[0].szTitle, QStringLiteral("Clear All Webmaster Lists"));
        QCOMPARE(int16_t(fx.view.boxes[0].nButtons), int16_t(4));
        QCOMPARE(fx.view.sounds, QStringList{QStringLiteral("question2.mp3")});
        QCOMPARE(List(kPersonal, 4), kExample + QList<HighScoreRec>(6));
        QVERIFY(!QFileInfo::exists(kHighScoreFileName));

        fx.view.answers = {6};
        QVERIFY(ClearAllLists());
        for (int t = 0; t <= 1; ++t)
            for (int16_t d = 1; d <= 4; ++d) {
                QCOMPARE(List(t, d), QList<HighScoreRec>(10));
                // StoredList puts the live array back after its reload, so the next pass of the
                // loop still checks what ClearAllLists left in memory.
                QCOMPARE(StoredList(t, d), QList<HighScoreRec>(10));
            }
        QVERIFY(fx.LogLines().contains(QStringLiteral("{{ frmHighScore.cmdClearAll_Click }}")));
    }

    void clearingTheNewEntrysListClosesItsSlot()
    {
        GameFixture fx;
        EndGame(500, 4);
        CheckHighScore();
        QCOMPARE(gnGlobalSlot, int16_t(1));
        QCOMPARE(gnPersonalSlot, int16_t(1));
        fx.view.answers = {6};
        QVERIFY(ClearCurrentList(kAllTime, 2));
        // 0 means no entry is waiting, unlike the negative value left by an entered name. If the
        // slot stayed at 1, a name could still be typed into the emptied list. The personal slot
        // is untouched because its entry still exists.
        QCOMPARE(gnGlobalSlot, int16_t(0));
        QCOMPARE(gnPersonalSlot, int16_t(1));
        QVERIFY(!IsOpenNameBox(kAllTime, 2, 1));
    }
};

// Runs without a GUI application, as these tests talk to the fixture's view and not to real
// windows. The moc include below is needed because the Q_OBJECT class is defined in this source
// file.
QTEST_GUILESS_MAIN(TestWebmasterLists)
#include "test_webmasterlists.moc"
