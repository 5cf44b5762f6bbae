// Net lag: links raise it band by band, ticks lower it, a timeout refuses
// further links until the next site.
#include <QTest>

#include "engine/engine.h"
#include "gamefixture.h"
#include "state/profiles.h"
#include "screen/progbarmodel.h"

class TestNetLag : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void linksFromZero();
    void ticksAcrossBands_data();
    void ticksAcrossBands();
    void easyNeverChanges();
};

namespace {

struct LagShown {
    int16_t lag;
    QColor bar;
    int32_t value;
    QString text;
    QColor fore;
    QColor back;
    int16_t minLag;
};

LagShown Shown(RecordingView& v)
{
    return {gnLag, v.bar.BarColor(), v.bar.Value(), v.Label(StatusLabel::NetLag),
            v.Fore(StatusLabel::NetLag), v.Back(StatusLabel::NetLag), int16_t(gbScoreMinLag)};
}

} // namespace

void TestNetLag::linksFromZero()
{
    GameFixture f;
    f.Start(3);
    // No viruses near: the test is about the lag, not the landing.
    f.Place({10, 7}, {{0, 0}});
    const struct {
        int16_t lag;
        QColor bar;
        int32_t value;
        const char* text;
        QColor fore, back;
        int16_t minLag;
    } expected[] = {
        {4, GameColors::Yellow, 4, "2", GameColors::Black, GameColors::Yellow, 2},
        {9, GameColors::Red, 9, "3", GameColors::White, GameColors::Red, 3},
        {15, GameColors::Black, 13, "X", GameColors::White, GameColors::Black, 4},
    };
    for (const auto& e : expected) {
        const Coord before = gctPlayerPos;
        Form_KeyPress('+');
        QVERIFY(!PosEqual(gctPlayerPos, before));
        const LagShown s = Shown(f.view);
        QCOMPARE(s.lag, e.lag);
        QCOMPARE(s.bar, e.bar);
        QCOMPARE(s.value, e.value);
        QCOMPARE(s.text, QString::fromLatin1(e.text));
        QCOMPARE(s.fore, e.fore);
        QCOMPARE(s.back, e.back);
        QCOMPARE(s.minLag, e.minLag);
    }
    QCOMPARE(gnColorLag, int16_t(-1));

    // The fourth link is refused: no teleport, no sound, no tick, but it
    // counts as a move and as a link used.
    const Coord before = gctPlayerPos;
    const int16_t moves = gnMoveCount;
    gbScoreNoLinkSite = true;
    f.view.Clear();
    Form_KeyPress('+');
    QVERIFY(PosEqual(gctPlayerPos, before));
    QCOMPARE(gnMoveCount, int16_t(moves + 1));
    QVERIFY(!gbScoreNoLinkSite);
    QVERIFY(f.view.sounds.isEmpty());
    QCOMPARE(gnLag, int16_t(15));
    // Ticks no longer lower a timed-out lag.
    Form_KeyPress('a');
    QCOMPARE(gnLag, int16_t(15));

    // The next site starts at 0 in the blue band, on grey.
    InitMap();
    const LagShown s = Shown(f.view);
    QCOMPARE(s.lag, int16_t(0));
    QCOMPARE(s.bar, GameColors::Blue);
    QCOMPARE(s.value, 0);
    QCOMPARE(s.text, QStringLiteral("0"));
    QCOMPARE(s.back, GameColors::Grey);
    QCOMPARE(s.fore, GameColors::Black);
    QCOMPARE(s.minLag, int16_t(1));
}

void TestNetLag::ticksAcrossBands_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("colorLag");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<QColor>("fore");
    QTest::addColumn<int>("minLag");
    QTest::newRow("1 -> 0 grey") << 1 << 0 << "0" << GameColors::Grey << GameColors::Black << 1;
    QTest::newRow("3 -> 2 blue") << 3 << 2 << "2" << GameColors::Blue << GameColors::White << 1;
    QTest::newRow("7 -> 6 yellow") << 7 << 4 << "4" << GameColors::Yellow << GameColors::Black << 2;
    QTest::newRow("13 -> 12 red") << 13 << 6 << "6" << GameColors::Red << GameColors::White << 3;
    QTest::newRow("14 -> 13 timeout") << 14 << -1 << "X" << GameColors::Black << GameColors::White << 4;
}

void TestNetLag::ticksAcrossBands()
{
    QFETCH(int, from);
    QFETCH(int, colorLag);
    QFETCH(QString, text);
    QFETCH(QColor, back);
    QFETCH(QColor, fore);
    QFETCH(int, minLag);
    GameFixture f;
    f.Start();
    gnLag = int16_t(from);
    LagDown();
    QCOMPARE(gnColorLag, int16_t(colorLag));
    QCOMPARE(f.view.Label(StatusLabel::NetLag), text);
    QCOMPARE(f.view.Back(StatusLabel::NetLag), back);
    QCOMPARE(f.view.Fore(StatusLabel::NetLag), fore);
    QCOMPARE(int(gbScoreMinLag), minLag);

    // At 0 a tick changes nothing and writes nothing.
    f.EnableLog();
    const int lines = f.LogLines().size();
    gnLag = 0;
    f.view.labelText.clear();
    LagDown();
    QCOMPARE(f.LogLines().size(), lines);
    QVERIFY(f.view.labelText.isEmpty());
}

void TestNetLag::easyNeverChanges()
{
    GameFixture f;
    f.SetDiff(1);
    f.Start();
    gnLag = 5;
    f.view.bar.SetBarColor(GameColors::Yellow);
    InitMap();  // Easy keeps the lag state as it is
    QCOMPARE(gnLag, int16_t(5));
    QCOMPARE(f.view.bar.BarColor(), GameColors::Yellow);
    f.Place({10, 7}, {{0, 0}});
    Form_KeyPress('+');
    QCOMPARE(gnLag, int16_t(5));
    Form_KeyPress('a');
    QCOMPARE(gnLag, int16_t(5));
    QVERIFY(PosEqual(gctVirusPos[1], {0, 0}));
}

QTEST_GUILESS_MAIN(TestNetLag)
#include "test_netlag.moc"
