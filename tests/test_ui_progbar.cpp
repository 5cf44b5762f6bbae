// The progress bar control: the clamping rules of its setters and the
// geometry of its fill, horizontal and vertical, on the real widget.
#include <QTest>

#include "widgets/progbar.h"

// Drives ProgBar through its setters and getters, the static FillRects, the pixels of a grabbed
// widget and a simulated click. The clamping and fill slots are data driven: Qt Test runs each
// once per row of the _data slot of the same name. Every slot builds its own bar, so each case
// starts from the defaults that the first slot pins down.
class TestUiProgBar : public QObject {
    Q_OBJECT
private slots:
    void defaults();
    void clamping_data();
    void clamping();
    void fill_data();
    void fill();
    void paintsBarAndBackground();
    void clickSignal();
};

void TestUiProgBar::defaults()
{
    ProgBar bar;
    QCOMPARE(bar.Max(), 100);
    QCOMPARE(bar.Min(), 0);
    QCOMPARE(bar.Value(), 50);
    QCOMPARE(bar.BorderStyle(), 1);
    QVERIFY(!bar.Vertical());
    // Unset colours are the system's button face and highlight.
    QCOMPARE(bar.EffectiveBackColor(), bar.palette().color(QPalette::Button));
    QCOMPARE(bar.EffectiveBarColor(), bar.palette().color(QPalette::Highlight));
}

void TestUiProgBar::clamping_data()
{
    // Starting from Min 0, Max 100, Value 50: set one property, then read
    // all three.
    QTest::addColumn<QString>("prop");
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("value");

    // Max is kept at Min + 1 or more, so 0 becomes 1; Value 50 then lies above the new range and
    // drops to 1.
    QTest::newRow("Max 0 becomes 1") << "Max" << 0 << 1 << 0 << 1;
    QTest::newRow("Max -7 becomes 1") << "Max" << -7 << 1 << 0 << 1;
    QTest::newRow("Max below Value pulls it down") << "Max" << 30 << 30 << 0 << 30;
    QTest::newRow("Max above Value leaves it") << "Max" << 300 << 300 << 0 << 50;
    // Min stops one below Max, so 100 becomes 99, and Value rises from 50 to 99 with it.
    QTest::newRow("Min equal to Max becomes Max - 1") << "Min" << 100 << 100 << 99 << 99;
    QTest::newRow("Min -5 becomes 0") << "Min" << -5 << 100 << 0 << 50;
    QTest::newRow("Min above Value pulls it up") << "Min" << 60 << 100 << 60 << 60;
    QTest::newRow("Value above Max") << "Value" << 130 << 100 << 0 << 100;
    QTest::newRow("Value below Min") << "Value" << -1 << 100 << 0 << 0;
}

void TestUiProgBar::clamping()
{
    QFETCH(QString, prop);
    QFETCH(int, v);
    QFETCH(int, max);
    QFETCH(int, min);
    QFETCH(int, value);

    ProgBar bar;
    // A row whose prop matches none of these names would leave the bar at its defaults.
    if (prop == QLatin1String("Max")) bar.SetMax(v);
    if (prop == QLatin1String("Min")) bar.SetMin(v);
    if (prop == QLatin1String("Value")) bar.SetValue(v);
    QCOMPARE(bar.Max(), max);
    QCOMPARE(bar.Min(), min);
    QCOMPARE(bar.Value(), value);

    // Max above a raised Min: at least Min + 1.
    ProgBar raised;
    // Value 50 and Max 100 still fit above 40, so only Min changes here.
    raised.SetMin(40);
    raised.SetMax(10);
    QCOMPARE(raised.Max(), 41);

    ProgBar border;
    border.SetBorderStyle(7);
    QCOMPARE(border.BorderStyle(), 1);
    border.SetBorderStyle(-1);
    QCOMPARE(border.BorderStyle(), 0);
}

void TestUiProgBar::fill_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("value");
    QTest::addColumn<QRectF>("bar");  // empty: no bar drawn
    QTest::addColumn<QRectF>("back");

    // An inner area of 130 x 26 pixels: 10 x 2 pixels per unit at range 13.
    QTest::newRow("full") << false << 0 << 13 << 13 << QRectF(0, 0, 130, 26) << QRectF(130, 0, 0, 26);
    QTest::newRow("empty") << false << 0 << 13 << 0 << QRectF() << QRectF(0, 0, 130, 26);
    // 130 * 4 / 13 = 40 pixels of bar, and the background takes the remaining 90.
    QTest::newRow("4 of 13") << false << 0 << 13 << 4 << QRectF(0, 0, 40, 26) << QRectF(40, 0, 90, 26);
    // The fraction counts from Min: (7 - 3) / (13 - 3) = 0.4, and 0.4 * 130 = 52.
    QTest::newRow("Min 3: Value 7 fills 4 of 10") << false << 3 << 13 << 7 << QRectF(0, 0, 52, 26)
                                                  << QRectF(52, 0, 78, 26);
    // A vertical bar grows upwards: one unit is 26 / 13 = 2 pixels high, so its top is at 24.
    QTest::newRow("vertical, Min + 1 of 13: the bottom thirteenth")
        << true << 0 << 13 << 1 << QRectF(0, 24, 130, 2) << QRectF(0, 0, 130, 24);
    QTest::newRow("vertical, full") << true << 0 << 13 << 13 << QRectF(0, 0, 130, 26) << QRectF(0, 0, 130, 0);
    QTest::newRow("vertical, empty") << true << 0 << 13 << 0 << QRectF() << QRectF(0, 0, 130, 26);
}

void TestUiProgBar::fill()
{
    QFETCH(bool, vertical);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, value);
    QFETCH(QRectF, bar);
    QFETCH(QRectF, back);

    ProgBar pb;
    pb.SetVertical(vertical);
    pb.SetMax(max);
    pb.SetMin(min);
    // Value goes last, to be clamped against the row's final range; SetMax(13) has already pulled
    // the default 50 down to 13.
    pb.SetValue(value);
    const ProgBar::Fill f = ProgBar::FillRects(pb, QRectF(0, 0, 130, 26));
    // A null QRectF has both width and height 0, so it can stand for "no bar".
    QCOMPARE(f.hasBar, !bar.isNull());
    if (f.hasBar) QCOMPARE(f.bar, bar);
    QCOMPARE(f.back, back);
}

void TestUiProgBar::paintsBarAndBackground()
{
    ProgBar pb;
    pb.resize(132, 28);  // 130 x 26 inside the border
    pb.SetBackColor(QColor(192, 192, 192));
    pb.SetBarColor(QColor(0, 0, 255));
    pb.SetMax(13);
    pb.SetMin(0);
    pb.SetValue(4);
    const QImage img = pb.grab().toImage();
    const qreal r = img.devicePixelRatio();
    // Takes widget coordinates and scales them, since a grab on a high-density screen has more
    // pixels than the widget's size.
    auto at = [&](int x, int y) { return img.pixelColor(int(x * r), int(y * r)); };
    // The bar is 40 pixels wide inside a border of 1, so x 10 lies on it and x 100 on the
    // background.
    QCOMPARE(at(10, 14).rgb(), QColor(0, 0, 255).rgb());
    QCOMPARE(at(100, 14).rgb(), QColor(192, 192, 192).rgb());
    QCOMPARE(at(0, 0).rgb(), pb.palette().color(QPalette::Shadow).rgb());
    pb.SetBorderStyle(0);
    QCOMPARE(pb.InnerRect(), QRectF(0, 0, 132, 28));
}

void TestUiProgBar::clickSignal()
{
    ProgBar pb;
    pb.resize(80, 22);
    int clicks = 0;
    // A functor connected without a context object runs directly, so the count is current when
    // mouseClick returns.
    connect(&pb, &ProgBar::Click, [&] { ++clicks; });
    QTest::mouseClick(&pb, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(clicks, 1);
}

QTEST_MAIN(TestUiProgBar)
#include "test_ui_progbar.moc"
