// Score events, site-hit bonuses, extra reconnects and the message queue.
#include <QTest>

#include <limits>

#include "engine/engine.h"
#include "gamefixture.h"
#include "state/profiles.h"
#include "score/score.h"

// Exercises the scoring engine through its global state: a test builds a GameFixture, sets globals
// such as glScore, glNextLife and gnMoveCount, then calls AddPoints or the message queue, or plays
// a move. Results are read back from those globals and from what the fixture recorded, namely
// message boxes, sounds, status labels and log lines. The _data slots feed rows to the slot of the
// same name, which Qt Test runs once per row. Because the state is global, the fixture comes first
// and the values a test depends on are set after it.
class TestScore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pointsPerDifficulty_data();
    void pointsPerDifficulty();
    void siteHitWithBonuses();
    void siteHitAtHardThirdSite();
    void fewMovesBonus_data();
    void fewMovesBonus();
    void lowLagBonus_data();
    void lowLagBonus();
    void extraReconnectThenPointsBonus();
    void invalidEvents_data();
    void invalidEvents();
    void scoreSaturates();
    void messageQueue();
};

// Each row is the easy row times the difficulty factor. The first value, for example, goes 3, 15,
// 75, 450 for factors 1, 5, 25 and 150.
void TestScore::pointsPerDifficulty_data()
{
    QTest::addColumn<int>("diff");
    QTest::addColumn<QString>("trace");
    QTest::newRow("easy") << 1 << "{ 3 20 1 2 25 45 5 1 }";
    QTest::newRow("normal") << 2 << "{ 15 100 5 10 125 225 25 5 }";
    QTest::newRow("hard") << 3 << "{ 75 500 25 50 625 1125 125 25 }";
    QTest::newRow("nightmare") << 4 << "{ 450 3000 150 300 3750 6750 750 150 }";
}

void TestScore::pointsPerDifficulty()
{
    QFETCH(int, diff);
    QFETCH(QString, trace);
    GameFixture f;
    // Logging has to be on before SetDiff, because the record checked below is the last line that
    // SetDiff leaves in the log.
    f.EnableLog();
    f.SetDiff(int16_t(diff));
    // Index 0 is a filler, so that difficulties 1 to 4 index the factors directly.
    const int mod[] = {0, 1, 5, 25, 150};
    QCOMPARE(f.LogLines().last(),
             QStringLiteral("{{ SetPoints }} (variables) gopOpts(gnOpt).nDiff=%1 "
                            "glScoreMod(gopOpts(gnOpt).nDiff)=%2 glPoints(1-8)=%3")
                 .arg(diff)
                 .arg(mod[diff])
                 .arg(trace));
}

void TestScore::siteHitWithBonuses()
{
    // Normal, first site of a game from site 0, three moves, no link, lag
    // always blue: the site hit adds 100 + 125 + 175 + 40 = 440.
    GameFixture f;
    f.Start();
    f.Place({3, 5}, {{6, 4}, {6, 6}});
    gnMoveCount = 3;
    glScore = 0;
    // One answer for each of the three boxes this move opens.
    f.view.answers = {1, 1, 1};
    Form_KeyPress('5');  // pause: the two viruses crash on (5,5)
    // Two dead viruses give 15 each, so the total is 30 + 440 = 470.
    QCOMPARE(glScore, int32_t(2 * 15 + 440));
    // The low lag bonus of 40 is added without a box, so only the no-link and few-moves bonuses
    // appear ahead of the site message.
    QCOMPARE(f.view.BoxTitles(), (QStringList{"Bonus Points", "Bonus Points", "Site Hit"}));
    QCOMPARE(f.view.boxes[0].szMesg,
             QStringLiteral("Amazing!  You hit the site without having to link!\nBonus 125 points awarded!"));
    QCOMPARE(f.view.boxes[1].szMesg,
             QStringLiteral("Good job!  You hit the site making only 3 moves!\nBonus 175 points awarded!"));
    QCOMPARE(f.view.boxes[2].szMesg,
             QStringLiteral("Congradulations!  You have eluded the viruses and hit site number 1!\n"
                            "Get ready for your next web search!"));
    QCOMPARE(f.view.sounds, (QStringList{"jad0025a3.mp3", "jad0025a3.mp3", "comp-level complete.mp3"}));
    QCOMPARE(gnVirusLive, int16_t(8));
    QCOMPARE(f.view.Label(StatusLabel::SitesHit), QStringLiteral("1"));
}

// Move count, link flag and lag band are set to values that should earn no bonus, so the score
// comes from the site hit event alone. The hard table value is 500, and the expected 600 holds 100
// more with two sites already hit.
void TestScore::siteHitAtHardThirdSite()
{
    GameFixture f;
    f.SetDiff(3);
    gnSitesHit = 2;
    gnMoveCount = 9;
    gbScoreNoLinkSite = false;
    gbScoreMinLag = LagBand::Timeout;
    glScore = 0;
    // A threshold far above the score keeps an extra reconnect from adding a queued message or
    // points.
    glNextLife = 1000000;
    AddPoints(ScoreEvent::SiteHit);
    QCOMPARE(glScore, int32_t(600));
    QVERIFY(f.view.boxes.isEmpty());
}

// On normal the bonus is 25 for each move short of ten: 3 moves give 7 * 25 = 175. It stops at
// nine moves, where the same sum would still give 25.
void TestScore::fewMovesBonus_data()
{
    QTest::addColumn<int>("moves");
    QTest::addColumn<int>("bonus");
    QTest::newRow("0 moves: ten ninths") << 0 << 250;
    QTest::newRow("1 move: full") << 1 << 225;
    QTest::newRow("3 moves") << 3 << 175;
    QTest::newRow("8 moves: two ninths") << 8 << 50;
    QTest::newRow("9 moves: none") << 9 << 0;
}

void TestScore::fewMovesBonus()
{
    QFETCH(int, moves);
    QFETCH(int, bonus);
    GameFixture f;
    glScore = 0;
    glNextLife = 1000000;
    gnMoveCount = int16_t(moves);
    AddPoints(ScoreEvent::FewMovesBonus);
    QCOMPARE(glScore, int32_t(bonus));
    // This bonus opens its box at once, inside AddPoints, but only when there are points to
    // announce.
    QCOMPARE(f.view.boxes.size(), bonus ? 1 : 0);
}

// The red band pays the fourth table value, yellow twice that and blue four times: 10, 20 and 40
// on normal, 4 * 300 = 1200 on nightmare. Easy pays nothing even for blue.
void TestScore::lowLagBonus_data()
{
    QTest::addColumn<int>("diff");
    QTest::addColumn<int>("minLag");
    QTest::addColumn<int>("bonus");
    QTest::newRow("easy blue") << 1 << 1 << 0;
    QTest::newRow("normal blue") << 2 << 1 << 40;
    QTest::newRow("normal yellow") << 2 << 2 << 20;
    QTest::newRow("normal red") << 2 << 3 << 10;
    QTest::newRow("normal timeout") << 2 << 4 << 0;
    QTest::newRow("nightmare blue") << 4 << 1 << 1200;
}

void TestScore::lowLagBonus()
{
    QFETCH(int, diff);
    QFETCH(int, minLag);
    QFETCH(int, bonus);
    GameFixture f;
    f.SetDiff(int16_t(diff));
    glScore = 0;
    glNextLife = 1000000;
    gbScoreMinLag = LagBand(minLag);
    AddPoints(ScoreEvent::LowLagBonus);
    QCOMPARE(glScore, int32_t(bonus));
}

void TestScore::extraReconnectThenPointsBonus()
{
    GameFixture f;
    f.Start();
    gnReconnects = 4;
    // A dead virus is worth 15 on normal, so this lands on the threshold itself and shows that
    // reaching it is enough.
    glScore = glNextLife - 15;
    AddPoints(ScoreEvent::VirusDied);  // reaches 10000 exactly
    QCOMPARE(gnReconnects, int16_t(5));
    QCOMPARE(f.view.Label(StatusLabel::Reconnects), QStringLiteral("5"));
    QCOMPARE(glNextLife, int32_t(20000));
    QCOMPARE(gnScoreMesgNum, int16_t(1));

    glScore = 19990;
    f.EnableLog();
    // Remembers the log length so that only lines written by the next call are compared.
    const int header = f.LogLines().size();
    AddPoints(ScoreEvent::VirusDied);  // 20005: the maximum is reached, points instead
    // The queued message is traced in English, with its buttons and title.
    const QStringList log = f.LogLines().mid(header);
    QVERIFY2(log.size() >= 2, qPrintable(log.join('\n')));
    QCOMPARE(log.mid(0, 2).join('\n'),
             QStringLiteral("{{ AddScoreMesg }} (input) szMesg=This is unheard of!  You have earned an extra "
                            "reconnect but you already have the maximum number of reconnects!\nYou get 7,500 extra "
                            "points instead! msButtons=0 szTitle=Extra Reconnect (variables) gnScoreMesgNum=2\n"
                            "     --> szSound=comp-extra life.mp3"));
    QCOMPARE(gnReconnects, int16_t(5));
    QCOMPARE(glScore, int32_t(20005 + 7500));
    // The threshold moves up by the 7500 bonus as well as the usual 10000, to 37500, so the bonus
    // does not bring the next reward closer.
    QCOMPARE(glNextLife, int32_t(20000 + 7500 + 10000));
    QCOMPARE(f.view.Label(StatusLabel::Score), QStringLiteral("27,505"));
    QVERIFY(f.view.boxes.isEmpty());  // queued, not shown yet

    // Shows both queued messages, oldest first, and leaves the queue empty.
    WriteScoreMesg();
    QCOMPARE(f.view.BoxTitles(), (QStringList{"Extra Reconnect", "Extra Reconnect"}));
    QCOMPARE(f.view.boxes[0].szMesg,
             QStringLiteral("Unbelieveable!  You have earned an extra reconnect!\nKeep going, webmaster!"));
    QCOMPARE(f.view.boxes[1].szMesg,
             QStringLiteral("This is unheard of!  You have earned an extra reconnect but you already "
                            "have the maximum number of reconnects!\nYou get 7,500 extra points instead!"));
    QCOMPARE(f.view.sounds, (QStringList{"comp-extra life.mp3", "comp-extra life.mp3"}));
    QCOMPARE(gnScoreMesgNum, int16_t(0));

    // One call passing two thresholds grants one reconnect only.
    gnReconnects = 2;
    glNextLife = 10000;
    // The score becomes 30005, past both 10000 and 20000, yet glNextLife moves only one step and
    // stays below the score.
    glScore = 29990;
    AddPoints(ScoreEvent::VirusDied);
    QCOMPARE(gnReconnects, int16_t(3));
    QCOMPARE(glNextLife, int32_t(20000));
}

// Events run from 1 to 8, so 0 and 9 are the nearest values outside the range.
void TestScore::invalidEvents_data()
{
    QTest::addColumn<int>("event");
    QTest::newRow("0") << 0;
    QTest::newRow("9") << 9;
}

// A bad event leaves the score alone, shows an error box without sound and writes a log record
// followed by a full state dump.
void TestScore::invalidEvents()
{
    QFETCH(int, event);
    GameFixture f;
    f.Start();
    glScore = 1234;
    f.EnableLog();
    const int header = f.LogLines().size();
    AddPoints(ScoreEvent(event));
    QCOMPARE(glScore, int32_t(1234));
    QCOMPARE(f.view.boxes.size(), 1);
    const QString text = QStringLiteral("Invalid score event [%1]").arg(event);
    QCOMPARE(f.view.boxes[0].szMesg, text);
    QCOMPARE(f.view.boxes[0].szTitle, QStringLiteral("AddPoints Error"));
    QVERIFY(f.view.sounds.isEmpty());

    // The record follows the marker block, with its comment and a full dump.
    const QStringList log = f.LogLines().mid(header);
    int at = 0;
    while (at < log.size() && !log[at].startsWith(QStringLiteral("{{ AddPoints"))) ++at;
    // The three lines before the record are read next, so it cannot sit any earlier than index 3.
    QVERIFY2(at >= 3, qPrintable(log.join('\n')));
    QCOMPARE(log[at - 3], QString());
    QCOMPARE(log[at - 2], QStringLiteral("#-").repeated(45));
    QCOMPARE(log[at - 1], QStringLiteral("-#").repeated(45));
    QCOMPARE(log[at], QStringLiteral("{{ AddPoints }} (input) nEvent=%1 (variables) original glScore=1234 "
                                     "lBonus=0 new glScore=1234").arg(event));
    QCOMPARE(log[at + 1], QStringLiteral("     --> ") + text);
    QCOMPARE(log[at + 3], QStringLiteral("Begin: DebugWriteAll"));
    QCOMPARE(log.last(), QString(64, QLatin1Char('*')));
}

// A dead virus on nightmare is worth 450 with only 10 points of room, so the sum must stop at the
// int32_t maximum instead of wrapping. With reconnects at 5 the threshold is reached too, and the
// 7500 bonus and the raised threshold must stop at the same limit.
void TestScore::scoreSaturates()
{
    GameFixture f;
    f.SetDiff(4);
    glScore = std::numeric_limits<int32_t>::max() - 10;
    glNextLife = std::numeric_limits<int32_t>::max();
    gnReconnects = 5;
    AddPoints(ScoreEvent::VirusDied);
    QCOMPARE(glScore, std::numeric_limits<int32_t>::max());
    QCOMPARE(glNextLife, std::numeric_limits<int32_t>::max());
    AddPoints(ScoreEvent::SiteHit);
    QCOMPARE(glScore, std::numeric_limits<int32_t>::max());
}

void TestScore::messageQueue()
{
    GameFixture f;
    // Writing an empty queue shows nothing.
    WriteScoreMesg();
    QVERIFY(f.view.boxes.isEmpty());
    const MsgId titles[] = {MsgId::TitleExtraReconnect, MsgId::TitleBonusPoints, MsgId::TitleNewWebmaster};
    // Each message gets its own sound and title, so a wrong order or a mismatched pair would show
    // up below.
    for (int i = 1; i <= 3; ++i)
        AddScoreMesg(MsgId::KeepGoing, QStringLiteral("s%1.mp3").arg(i), MsgButtons::Ok, titles[i - 1]);
    WriteScoreMesg();
    QCOMPARE(f.view.BoxTitles(), (QStringList{"Extra Reconnect", "Bonus Points", "New Webmaster"}));
    QCOMPARE(f.view.sounds, (QStringList{"s1.mp3", "s2.mp3", "s3.mp3"}));
    // A second write adds no boxes, which proves the first one emptied the queue.
    WriteScoreMesg();
    QCOMPARE(f.view.boxes.size(), 3);
}

// Runs on QCoreApplication, so no display is needed. The moc file is included below because the
// Q_OBJECT class is declared in a source file rather than a header.
QTEST_GUILESS_MAIN(TestScore)
#include "test_score.moc"
