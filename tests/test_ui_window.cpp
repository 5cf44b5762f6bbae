// The main window at the player's size: the strip and the map drawn at one
// scale in a larger window, pictures rendered again at the cell size, the
// smallest size, F11, a new game at a larger size, and the size, place and
// state kept between runs.
#include <QFile>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPair>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <cmath>

#include "engine/engine.h"
#include "state/profiles.h"
#include "ui/appsetup.h"
#include "widgets/cellpictures.h"
#include "widgets/framestyle.h"
#include "widgets/mapgrid.h"
#include "widgets/progbar.h"
#include "widgets/twips.h"
#include "widgets/uifonts.h"
#include "widgets/windowstate.h"
#include "ui_fixture.h"

namespace {

// The design client area: 11976 twips wide, SetSize's 8691 high less the
// 610 of frame, title bar and menu bar.
const QSize kDesignClient(798, 539);

// Makes the client area (under the menu bar) the given size.
bool ResizeClient(frmMain* w, QSize client)
{
    const QSize frame = w->size() - w->centralWidget()->size();
    w->resize(client + frame);
    return QTest::qWaitFor([&] { return w->centralWidget()->size() == client; }, 2000);
}

QStringList LogLinesWith(const QString& what)
{
    QFile log(QStringLiteral("OmbrixDebug.log"));
    if (!log.open(QIODevice::ReadOnly)) return {};
    QStringList found;
    for (const QString& line : QString::fromLatin1(log.readAll()).split(QLatin1Char('\n')))
        if (line.contains(what)) found << line.trimmed();
    return found;
}

// The picture as the grid should show it: its SVG rendered at the cell
// size on the grid's white.
QImage Expected(CellPic pic, int px, qreal dpr)
{
    QImage img(QSize(px, px) * dpr, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.drawPixmap(QPoint(0, 0), RenderSvg(CellPictureResource(pic), QSize(px, px), dpr));
    return img;
}

// The largest difference of one colour channel between two images.
int MaxChannelDiff(const QImage& a, const QImage& b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

// The screen of the test platform with that name (tests/support/screens.json).
QScreen* ScreenNamed(const QString& name)
{
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == name) return s;
    return nullptr;
}

// A window.conf remembering that normal area (and no other state).
QString RememberArea(const QTemporaryDir& dir, const QRect& normal)
{
    const QString path = dir.filePath(QStringLiteral("window.conf"));
    SetWindowSettingsPath(path);
    WindowPlacement p;
    p.normal = normal;
    p.valid = true;
    SaveWindowPlacement(p);
    return path;
}

// Runs of one colour along a line of pixels: (start, length) pairs.
QList<QPair<int, int>> Runs(const QList<QRgb>& line, QRgb colour)
{
    QList<QPair<int, int>> out;
    int start = -1;
    for (int i = 0; i <= line.size(); ++i) {
        const bool in = i < line.size() && (line[i] & 0xffffff) == (colour & 0xffffff);
        if (in && start < 0) start = i;
        if (!in && start >= 0) {
            out.append({start, i - start});
            start = -1;
        }
    }
    return out;
}

// What the map shows along one row and one column of device pixels.
struct MapScan {
    QList<int> lineWidths;  // every grid line crossed
    QList<int> pitches;     // from one line to the next
    QList<int> frame;       // top, bottom, left, right
};

MapScan ScanMap(const QImage& img)
{
    const QRgb frame = qRgb(128, 128, 128), line = qRgb(192, 192, 192);
    MapScan scan;
    // The frame's top row: the first row with a long run of frame grey.
    int top = -1, left = -1, right = -1;
    for (int y = 0; y < img.height() && top < 0; ++y) {
        QList<QRgb> row;
        for (int x = 0; x < img.width(); ++x) row << img.pixel(x, y);
        for (const auto& r : Runs(row, frame))
            if (r.second > img.width() / 2) {
                top = y;
                left = r.first;
                right = r.first + r.second - 1;
            }
    }
    if (top < 0) return scan;
    QList<QRgb> col, mid, across;
    for (int y = 0; y < img.height(); ++y) col << img.pixel(left, y);
    const auto edge = Runs(col, frame);
    if (edge.isEmpty()) return scan;
    const int bottom = edge.first().first + edge.first().second - 1;
    for (int y = 0; y < img.height(); ++y) mid << img.pixel((left + right) / 2, y);
    for (int x = 0; x < img.width(); ++x) across << img.pixel(x, (top + bottom) / 2);
    for (const auto& r : Runs(mid, frame)) {
        if (r.first == top) scan.frame << r.second;
    }
    for (const auto& r : Runs(mid, frame))
        if (r.first + r.second - 1 == bottom) scan.frame << r.second;
    for (const auto& r : Runs(across, frame))
        if (r.first == left || r.first + r.second - 1 == right) scan.frame << r.second;
    // Inside the first row and the first column of cells.
    const int lineW = scan.frame.value(0, 1);
    QList<QRgb> cellRow, cellCol;
    for (int x = left; x <= right; ++x) cellRow << img.pixel(x, top + 2 * lineW + 1);
    for (int y = top; y <= bottom; ++y) cellCol << img.pixel(left + 2 * lineW + 1, y);
    for (const QList<QRgb>* l : {&cellRow, &cellCol}) {
        const auto lines = Runs(*l, line);
        for (int i = 0; i < lines.size(); ++i) {
            scan.lineWidths << lines[i].second;
            if (i > 0) scan.pitches << lines[i].first - lines[i - 1].first;
        }
    }
    return scan;
}

} // namespace

class TestUiWindow : public QObject {
    Q_OBJECT
private slots:
    void windowCanBeResizedAndMaximized();
    void scaledLayout_data();
    void scaledLayout();
    void picturesRenderedAtCellSize();
    void smallestSizeIsSetSize();
    void newGameKeepsPlayersSize();
    void f11TogglesFullScreen();
    void sizeAndStateComeBack_data();
    void sizeAndStateComeBack();
    void placeOffEveryScreenIgnored();
    void liesOnAScreen_data();
    void liesOnAScreen();
    void windowIconFromSvg();
    void fittingScale_data();
    void fittingScale();
    void fitsEveryScreen_data();
    void fitsEveryScreen();
    void usableArea_data();
    void usableArea();
    void fitToArea_data();
    void fitToArea();
    void damagedSizeRepairedAtQuit();
    void evenLinesAtEveryRatio_data();
    void evenLinesAtEveryRatio();
    void fullScreenFromMaximized();
    void fittedSizeFitsWhenMeasured_data();
    void fittedSizeFitsWhenMeasured();
    void framesKeepEveryEdge_data();
    void framesKeepEveryEdge();
};

void TestUiWindow::windowCanBeResizedAndMaximized()
{
    UiFixture f;
    const Qt::WindowFlags flags = f.window->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    // Not fixed: a maximum beyond the smallest size.
    QVERIFY(f.window->maximumWidth() > f.window->minimumWidth());
    QVERIFY(f.window->maximumHeight() > f.window->minimumHeight());
    // It opens at the design size, scale 1.
    QCOMPARE(f.window->centralWidget()->size(), kDesignClient);
    QCOMPARE(f.window->DisplayScale(), 1.0);
}

void TestUiWindow::scaledLayout_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<double>("scale");
    QTest::newRow("1x") << kDesignClient << 1.0;
    QTest::newRow("1.5x") << QSize(1197, 809) << 1.5;
    QTest::newRow("2x") << QSize(1596, 1078) << 2.0;
    // Wide but short: the height sets the scale, the content is centred
    // across, the band spans the whole width.
    QTest::newRow("wide but short") << QSize(2400, 808) << 808.0 / 539;
    // Tall but narrow: the width sets it, the map right under the band.
    QTest::newRow("tall but narrow") << QSize(1000, 1400) << 1000.0 / 798;
}

void TestUiWindow::scaledLayout()
{
    QFETCH(QSize, client);
    QFETCH(double, scale);

    UiFixture f;
    QLabel* score = f.Label(QStringLiteral("lblScore"));
    const int basePx = QFontInfo(score->font()).pixelSize();
    const qreal basePt = score->font().pointSizeF();
    const QSize baseCell = f.window->Grid()->CellRect(0, 0).size();
    QCOMPARE(baseCell, QSize(32, 32));

    // The window keeps itself on the screen 300 and 1200 ms after it shows,
    // once the window manager has framed it; a size beyond the desktop set
    // before then would be fitted back to it in the middle of the checks
    // (a slow machine reaches them that late).
    QTest::qWait(1300);
    QVERIFY(ResizeClient(f.window, client));
    QVERIFY(qAbs(f.window->DisplayScale() - scale) < 1e-9);

    // The scale is the largest that fits: the content fills the width or
    // the height.
    const int contentW = qRound(kDesignClient.width() * scale);
    const int contentH = qRound(kDesignClient.height() * scale);
    QVERIFY(contentW <= client.width() && contentH <= client.height());
    QVERIFY(contentW >= client.width() - 1 || contentH >= client.height() - 1);
    const int left = (client.width() - contentW) / 2;
    // The map stays right under the strip, whatever room is left below.
    const int top = 0;

    // The band: the whole width, the design's 1095 twips high at the scale.
    QWidget* strip = f.Find<QWidget>(QStringLiteral("pctInfoBar"));
    QCOMPARE(strip->geometry(), QRect(0, 0, client.width(), qRound(1095 * scale / 15)));

    // A label's rectangle scales by the factor, moved with the content.
    const QRect design = TwipsRect(9540, 420, 1305, 255);
    const QRect r = score->geometry();
    QCOMPARE(r, ScaledTwipsRect(QRectF(9540, 420, 1305, 255), scale).translated(left, 0));
    QVERIFY(qAbs(r.width() - design.width() * scale) <= 1);
    QVERIFY(qAbs(r.height() - design.height() * scale) <= 1);
    // Its font at the scaled size, and every caption still fits its place.
    QVERIFY(qAbs(QFontInfo(score->font()).pixelSize() - basePx * scale) <= 1.0);
    QVERIFY(score->font().pointSizeF() <= basePt * scale + 1e-6);
    QVERIFY(score->font().pointSizeF() >= basePt * scale - 0.5);
    for (const char* name : {"lbSitesHitT", "lblReconnectsT", "lblDiffT", "lblNetLagT", "lblHighScoreT",
                             "lblScoreT", "lblVirusT", "lblHighScore", "lblDiff"}) {
        QLabel* l = f.Label(QString::fromLatin1(name));
        QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->width(), name);
    }

    // The lag bar scales alike, its border with the lines.
    ProgBar* bar = f.Find<ProgBar>(QStringLiteral("pbrNetLag"));
    QCOMPARE(bar->geometry(), ScaledTwipsRect(QRectF(6825, 540, 1200, 330), scale).translated(left, 0));
    QCOMPARE(bar->BorderPx(), std::max(1, int(scale)));

    // The map: its design rectangle at the scale, centred across; a cell's
    // rectangle scales by the factor, and the cells sit in the middle.
    MapGrid* grid = f.window->Grid();
    const QRect gridRect = ScaledTwipsRect(QRectF(0, 1065, 11976, 6986), scale)
                               .intersected(QRect(0, 0, contentW, contentH))
                               .translated(left, top);
    QVERIFY(qAbs(gridRect.width() - 11976 / 15.0 * scale) <= 1);
    QCOMPARE(grid->geometry(), gridRect);
    const QRect first = grid->CellRect(0, 0);
    const QRect last = grid->CellRect(23, 13);
    QCOMPARE(first.size(), QSize(int(32 * scale + 1e-9), int(32 * scale + 1e-9)));
    QVERIFY(qAbs(first.width() - 32 * scale) < 1.0);
    QVERIFY(grid->rect().contains(last));
    QVERIFY(qAbs(first.left() - (grid->width() - 1 - last.right())) <= 2 * grid->LinePx());
    QVERIFY(qAbs(first.top() - (grid->height() - 1 - last.bottom())) <= 2 * grid->LinePx());
    QCOMPARE(grid->LinePx(), std::max(1, int(scale)));
    QVERIFY(f.window->centralWidget()->rect().contains(grid->geometry()));

    // Lines off: the same places, the cells a whole pitch.
    f.Item(QStringLiteral("menGrid"))->trigger();
    QCOMPARE(grid->CellRect(0, 0).topLeft(), first.topLeft());
    QCOMPARE(grid->CellRect(0, 0).width(), first.width() + grid->LinePx());
    QCOMPARE(grid->geometry(), gridRect);
}

void TestUiWindow::picturesRenderedAtCellSize()
{
    UiFixture f;
    f.Place(MakePos(3, 4), {MakePos(10, 5)});
    QVERIFY(ResizeClient(f.window, QSize(1596, 1078)));
    MapGrid* grid = f.window->Grid();
    const int px = grid->PicturePx();
    QCOMPARE(px, 64);
    const qreal dpr = grid->devicePixelRatioF();

    // What the grid shows in a cell is the SVG drawn at that size, not the
    // 32-pixel picture stretched.
    const QImage shown = grid->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const std::pair<Coord, CellPic> shownCells[] = {{MakePos(3, 4), CellPic::Player5},
                                                    {MakePos(10, 5), CellPic::Virus}};
    for (const auto& [pos, pic] : shownCells) {
        const QRect cell = grid->CellRect(pos.nX, pos.nY);
        const QImage got = shown.copy(QRect(cell.topLeft() * dpr, QSize(px, px) * dpr));
        QCOMPARE(MaxChannelDiff(got, Expected(pic, px, dpr)), 0);
        // A stretched bitmap differs clearly.
        QImage small = Expected(pic, 32, dpr);
        const QImage stretched = small.scaled(got.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY(MaxChannelDiff(got, stretched) > 40);
    }
    QCOMPARE(CellPicture(CellPic::Virus, px).deviceIndependentSize(), QSizeF(px, px));
}

void TestUiWindow::smallestSizeIsSetSize()
{
    UiFixture f;
    // The window cannot be made smaller than the size SetSize gives.
    QCOMPARE(f.window->centralWidget()->minimumSize(), kDesignClient);
    const QSize frame = f.window->size() - f.window->centralWidget()->size();
    f.window->resize(400, 300);
    QTest::qWait(20);
    QCOMPARE(f.window->centralWidget()->size(), kDesignClient);
    QCOMPARE(f.window->minimumSize(), kDesignClient + frame);
    QCOMPARE(f.window->DisplayScale(), 1.0);
}

void TestUiWindow::newGameKeepsPlayersSize()
{
    UiFixture f([] {
        CurOpts().bDebug = true;
        CurOpts().bSound = false;
    });
    const QSize client(1596, 1078);
    QVERIFY(ResizeClient(f.window, client));
    const QSize outer = f.window->size();
    const QStringList sizeBefore = LogLinesWith(QStringLiteral("{{ SetSize }}"));
    QCOMPARE(sizeBefore.size(), 1);

    StartGame();
    QTest::qWait(20);
    QCOMPARE(f.window->size(), outer);
    QCOMPARE(f.window->centralWidget()->size(), client);
    QCOMPARE(f.window->DisplayScale(), 2.0);
    // The traced numbers are the design's twips, as at the smallest size.
    const QStringList size = LogLinesWith(QStringLiteral("{{ SetSize }}"));
    const QStringList grid = LogLinesWith(QStringLiteral("{{ SetGrid }}"));
    QCOMPARE(size.size(), 2);
    QCOMPARE(size.last(), QStringLiteral("{{ SetSize }} (variables) frmMain.Height=8691 frmMain.Width=11976 "
                                         "frmMain..pctInfoBar.Width=11976"));
    QCOMPARE(grid.last(), QStringLiteral("{{ SetGrid }} (variables) frmMain.grdMap.Cols/Rows=24/14 "
                                         "frmMain.grdMap.Height/Width=6986/11976 nCellSize=480"));
    QCOMPARE(f.window->WindowWidthTwips(), 11976);
    QVERIFY(f.strayBoxes.isEmpty());
}

void TestUiWindow::f11TogglesFullScreen()
{
    UiFixture f([] { CurOpts().bDebug = true; });
    QCOMPARE(f.window->FullScreenAction()->shortcut(), QKeySequence(Qt::Key_F11));
    // A window shortcut, in no menu.
    QVERIFY(f.window->FullScreenAction()->associatedObjects().contains(f.window));
    for (QAction* menu : f.window->menuBar()->actions())
        QVERIFY(!menu->menu()->actions().contains(f.window->FullScreenAction()));

    const Coord mouse = gctPlayerPos;
    const int keysBefore = LogLinesWith(QStringLiteral("frmMain.Form_KeyPress")).size();
    QTest::keyClick(f.window, Qt::Key_F11);
    QTRY_VERIFY(f.window->isFullScreen());
    QTest::keyClick(f.window, Qt::Key_F11);
    QTRY_VERIFY(!f.window->isFullScreen());
    // The game saw no key.
    QCOMPARE(LogLinesWith(QStringLiteral("frmMain.Form_KeyPress")).size(), keysBefore);
    QCOMPARE(gctPlayerPos.nX, mouse.nX);
    QCOMPARE(gctPlayerPos.nY, mouse.nY);
    QCOMPARE(gnMoveCount, int16_t(0));
}

void TestUiWindow::sizeAndStateComeBack_data()
{
    QTest::addColumn<int>("state");
    QTest::newRow("normal") << int(Qt::WindowNoState);
    QTest::newRow("maximized") << int(Qt::WindowMaximized);
    QTest::newRow("full screen") << int(Qt::WindowFullScreen);
}

void TestUiWindow::sizeAndStateComeBack()
{
    QFETCH(int, state);
    QTemporaryDir settingsDir;
    const QString settings = settingsDir.filePath(QStringLiteral("window.conf"));
    auto quiet = [] { CurOpts().bSound = false; };

    QRect normal;
    {
        UiFixture first(quiet, 7, settings);
        QVERIFY(ResizeClient(first.window, QSize(1197, 809)));
        first.window->move(40, 30);
        QTest::qWait(20);
        normal = first.window->geometry();
        first.window->setWindowState(Qt::WindowStates(state));
        QTRY_COMPARE(int(first.window->windowState()), state);
        // Quit, the program's only way out, keeps the window's state.
        AnswerNextBox(QStringLiteral("cmdYes"));
        first.Item(QStringLiteral("menQuit"))->trigger();
        QCOMPARE(first.ended, 1);
    }
    QVERIFY(QFile::exists(settings));
    QSettings file(settings, QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("MainWindow/width")).toInt(), normal.width());
    QCOMPARE(file.value(QStringLiteral("MainWindow/maximized")).toBool(), state == Qt::WindowMaximized);
    QCOMPARE(file.value(QStringLiteral("MainWindow/fullScreen")).toBool(), state == Qt::WindowFullScreen);

    UiFixture second(quiet, 7, settings);
    QTRY_COMPARE(int(second.window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)), state);
    const QRect back = state == Qt::WindowNoState ? second.window->geometry() : second.window->normalGeometry();
    QCOMPARE(back.size(), normal.size());
    QCOMPARE(back.topLeft(), normal.topLeft());
    if (state == Qt::WindowNoState) QCOMPARE(second.window->DisplayScale(), 1.5);
}

void TestUiWindow::placeOffEveryScreenIgnored()
{
    QTemporaryDir settingsDir;
    const QString settings = settingsDir.filePath(QStringLiteral("window.conf"));
    SetWindowSettingsPath(settings);
    WindowPlacement far;
    far.normal = QRect(9000, 7000, 1000, 700);
    far.valid = true;
    QVERIFY(SaveWindowPlacement(far));

    UiFixture f({}, 7, settings);
    // The size comes back; the place is the middle of the screen.
    QCOMPARE(f.window->size(), QSize(1000, 700));
    const QRect screen = f.window->screen()->availableGeometry();
    QVERIFY(qAbs(f.window->geometry().center().x() - screen.center().x()) <= 4);
    QVERIFY(qAbs(f.window->geometry().center().y() - screen.center().y()) <= 4);
}

void TestUiWindow::liesOnAScreen_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<bool>("on");
    // Two screens side by side.
    QTest::newRow("on the first") << QRect(100, 100, 800, 600) << true;
    QTest::newRow("half off to the left") << QRect(-350, 50, 800, 600) << true;
    QTest::newRow("across both") << QRect(1500, 0, 800, 600) << true;
    QTest::newRow("on the second") << QRect(2200, 300, 800, 600) << true;
    QTest::newRow("title above the top") << QRect(100, -20, 800, 600) << false;
    QTest::newRow("off to the right") << QRect(3900, 100, 800, 600) << false;
    QTest::newRow("below both") << QRect(100, 1300, 800, 600) << false;
    QTest::newRow("mostly off to the left") << QRect(-500, 100, 800, 600) << false;
}

void TestUiWindow::liesOnAScreen()
{
    QFETCH(QRect, area);
    QFETCH(bool, on);
    const QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1920, 1200)};
    QCOMPARE(LiesOnAScreen(area, screens), on);
}

void TestUiWindow::windowIconFromSvg()
{
    SetUpApplication();
    const QIcon icon = QApplication::windowIcon();
    // Sizes of its own, so the window system asks for no larger ones.
    QCOMPARE(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(64, 64)}));
    const QImage got = icon.pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage want = RenderSvg(QStringLiteral(":/assets/pictures/ombrix.svg"), QSize(32, 32), 1.0)
                            .toImage()
                            .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(got.size(), QSize(32, 32));
    QCOMPARE(got, want);
    int opaque = 0;
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x) opaque += qAlpha(got.pixel(x, y)) > 128;
    QVERIFY(opaque > 200);
}

// The window frame and menu bar height the scale tests fit around: 8
// pixels across, 50 down with the menu bar.
const QMargins kFitFrame(4, 24, 4, 4);
constexpr int kFitMenu = 22;

void TestUiWindow::fittingScale_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<double>("ceiling");
    QTest::addColumn<double>("scale");
    const QSize design = kDesignClient;
    // Room for the design: scale 1 (the ceiling), or more when asked.
    QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1040) << 1.0 << 1.0;
    QTest::newRow("1920x1080, up to 3") << QRect(0, 0, 1920, 1040) << 3.0
                                        << std::min((1920.0 - 8) / design.width(), (1040.0 - 50) / design.height());
    // Screens smaller than the design, in Qt's pixels: the height decides.
    QTest::newRow("1024x600 with a panel") << QRect(0, 0, 1024, 576) << 1.0 << (576.0 - 50) / design.height();
    QTest::newRow("800x600") << QRect(0, 0, 800, 600) << 1.0
                             << std::min((800.0 - 8) / design.width(), (600.0 - 50) / design.height());
    QTest::newRow("1920x1080 at 200%") << QRect(0, 0, 960, 520) << 1.0 << (520.0 - 50) / design.height();
    QTest::newRow("1920x1080 at 250%") << QRect(0, 0, 768, 416) << 1.0 << (416.0 - 50) / design.height();
    // Too small to read: the floor.
    QTest::newRow("640x360") << QRect(0, 0, 640, 360) << 1.0 << kMinDisplayScale;
}

void TestUiWindow::fittingScale()
{
    QFETCH(QRect, available);
    QFETCH(double, ceiling);
    QFETCH(double, scale);
    const double got = FittingScale(kDesignClient, available, kFitMenu, kFitFrame, ceiling);
    QVERIFY2(qAbs(got - scale) < 1e-6, qPrintable(QString::number(got)));
    // Above the floor the scaled window fits the area, frame and menu bar
    // included.
    if (scale > kMinDisplayScale) {
        QVERIFY(qRound(kDesignClient.width() * got) + 8 <= available.width());
        QVERIFY(qRound(kDesignClient.height() * got) + 50 <= available.height());
    }
}

void TestUiWindow::fitsEveryScreen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QSize>("remembered");
    // Each screen of the test platform, with a size larger than any screen
    // and one smaller than the design remembered.
    for (const char* name : {"desktop", "laptop", "netbook", "small", "desktop125", "desktop150", "desktop175",
                             "desktop200", "desktop250", "output200"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, 3000x2000").arg(QLatin1String(name))))
            << QString::fromLatin1(name) << QSize(3000, 2000);
        QTest::newRow(qPrintable(QStringLiteral("%1, 300x200").arg(QLatin1String(name))))
            << QString::fromLatin1(name) << QSize(300, 200);
    }
}

void TestUiWindow::fitsEveryScreen()
{
    QFETCH(QString, screen);
    QFETCH(QSize, remembered);
    QScreen* s = ScreenNamed(screen);
    QVERIFY2(s, "the window tests run on the screens of tests/support/screens.json");
    const QRect area = s->availableGeometry();
    QTemporaryDir dir;
    UiFixture f({}, 7, RememberArea(dir, QRect(area.topLeft() + QPoint(40, 30), remembered)));
    frmMain* w = f.window;
    QCOMPARE(w->screen(), s);
    QCOMPARE(w->devicePixelRatioF(), s->devicePixelRatio());

    // The whole window, frame and title bar included, lies on the screen.
    QTRY_VERIFY(area.contains(w->frameGeometry()));
    // The scale is the largest at which the design fits, 1 where it has
    // room, never below the floor; the smallest size follows it.
    const QMargins frame = w->windowHandle()->frameMargins();
    const double fit = FittingScale(kDesignClient, area, w->menuBar()->height(), frame);
    QCOMPARE(w->SmallestScale(), fit);
    QVERIFY(w->SmallestScale() >= kMinDisplayScale && w->SmallestScale() <= 1.0);
    QTRY_VERIFY(w->DisplayScale() >= w->SmallestScale() - 1e-3);
    QCOMPARE(w->centralWidget()->minimumSize(),
             QSize(qRound(kDesignClient.width() * fit), qRound(kDesignClient.height() * fit)));
    // The client area is whole pixels: the scale it gives is the fitting one
    // within a pixel.
    if (remembered.width() < kDesignClient.width()) QVERIFY(qAbs(w->DisplayScale() - fit) < 1e-3);
    // The whole map inside the window.
    QVERIFY(w->centralWidget()->rect().contains(w->Grid()->geometry()));

    // Its lines, frame and cells in whole device pixels, all alike.
    const MapScan scan = ScanMap(w->Grid()->grab().toImage());
    const int line = LineDevicePx(w->DisplayScale(), s->devicePixelRatio());
    QCOMPARE(scan.frame, QList<int>({line, line, line, line}));
    QCOMPARE(scan.lineWidths.size(), 25 + 15);
    for (int width : scan.lineWidths) QCOMPARE(width, line);
    for (int pitch : scan.pitches) QCOMPARE(pitch, scan.pitches.first());
}

void TestUiWindow::usableArea_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QRect>("usable");
    const QRect output(0, 0, 900, 500);  // an 1800 x 1000 output at scale 2
    // Wayland tells no work area: room is left for the shell's panel.
    QTest::newRow("Wayland, whole output") << "wayland" << output << output
                                           << QRect(0, kShellPanelAllowance, 900, 500 - kShellPanelAllowance);
    QTest::newRow("Wayland with EGL") << "wayland-egl" << output << output
                                      << QRect(0, kShellPanelAllowance, 900, 500 - kShellPanelAllowance);
    // A platform that knows the panels keeps its work area.
    QTest::newRow("Wayland, work area told") << "wayland" << QRect(0, 32, 900, 468) << output << QRect(0, 32, 900, 468);
    QTest::newRow("X11") << "xcb" << output << output << output;
    QTest::newRow("X11 with a panel") << "xcb" << QRect(0, 0, 1920, 1040) << QRect(0, 0, 1920, 1080)
                                      << QRect(0, 0, 1920, 1040);
    // An output too low to give up a panel's height keeps it all.
    QTest::newRow("Wayland, tiny output") << "wayland" << QRect(0, 0, 400, 90) << QRect(0, 0, 400, 90)
                                          << QRect(0, 0, 400, 90);
}

void TestUiWindow::usableArea()
{
    QFETCH(QString, platform);
    QFETCH(QRect, available);
    QFETCH(QRect, geometry);
    QFETCH(QRect, usable);
    QCOMPARE(UsableArea(available, geometry, platform), usable);
}

void TestUiWindow::fitToArea_data()
{
    QTest::addColumn<QRect>("normal");
    QTest::addColumn<QRect>("fitted");
    const QRect area(0, 0, 1920, 1040);  // a 1920 x 1080 screen with a panel below
    Q_UNUSED(area);
    // The frame: a 24-pixel title bar and 4-pixel borders; smallest 802 x 585.
    QTest::newRow("fits: stays") << QRect(100, 80, 1000, 700) << QRect(100, 80, 1000, 700);
    QTest::newRow("3000x2000") << QRect(100, 80, 3000, 2000) << QRect(4, 24, 1912, 1012);
    QTest::newRow("30000x30000") << QRect(0, 0, 30000, 30000) << QRect(4, 24, 1912, 1012);
    QTest::newRow("negative place") << QRect(-500, -400, 1000, 700) << QRect(4, 24, 1000, 700);
    QTest::newRow("title above the top") << QRect(300, 10, 1000, 700) << QRect(300, 24, 1000, 700);
    QTest::newRow("past the right and bottom") << QRect(1500, 900, 1000, 700) << QRect(916, 336, 1000, 700);
    QTest::newRow("smaller than the smallest") << QRect(200, 100, 300, 200) << QRect(200, 100, 802, 585);
}

void TestUiWindow::fitToArea()
{
    QFETCH(QRect, normal);
    QFETCH(QRect, fitted);
    const QRect area(0, 0, 1920, 1040);
    const QMargins frame(4, 24, 4, 4);
    const QRect got = FitToArea(normal, area, frame, QSize(802, 585));
    QCOMPARE(got, fitted);
    QVERIFY(area.contains(got.marginsAdded(frame)));
}

void TestUiWindow::damagedSizeRepairedAtQuit()
{
    // What no window can have had on this screen: 30000 x 30000 above and
    // left of it. The window opens fitted, and Quit keeps the fitted size.
    QTemporaryDir dir;
    const QString settings = RememberArea(dir, QRect(-5000, -3000, 30000, 30000));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QRect shown;
    {
        UiFixture f([] { CurOpts().bSound = false; }, 7, settings);
        QTRY_VERIFY(area.contains(f.window->frameGeometry()));
        shown = f.window->geometry();
        AnswerNextBox(QStringLiteral("cmdYes"));
        f.Item(QStringLiteral("menQuit"))->trigger();
        QCOMPARE(f.ended, 1);
    }
    SetWindowSettingsPath(settings);
    const WindowPlacement kept = LoadWindowPlacement();
    QVERIFY(kept.valid);
    QCOMPARE(kept.normal, shown);
    QVERIFY(area.contains(kept.normal));
}

void TestUiWindow::evenLinesAtEveryRatio_data()
{
    QTest::addColumn<double>("dpr");
    QTest::addColumn<double>("scale");
    for (double dpr : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5})
        for (double scale : {0.75, 1.0, 1.37, 2.0})
            QTest::newRow(qPrintable(QStringLiteral("%1x at scale %2").arg(dpr).arg(scale))) << dpr << scale;
}

void TestUiWindow::evenLinesAtEveryRatio()
{
    QFETCH(double, dpr);
    QFETCH(double, scale);
    // The map drawn into an image of that ratio, starting inside a device
    // pixel (one logical pixel in), as a widget may at 1.25, 1.5 or 1.75.
    MapGrid grid;
    grid.SetCols(24);
    grid.SetRows(14);
    grid.SetScale(scale);
    grid.resize(ScaledTwipsRect(QRectF(0, 0, 11976, 6986), scale).size());
    grid.SetCol(3);
    grid.SetRow(0);
    grid.SetCellPicture(CellPic::Virus);
    QImage img((grid.size() + QSize(2, 2)) * dpr, QImage::Format_RGB32);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::white);
    grid.render(&img, QPoint(1, 1));

    const MapScan scan = ScanMap(img);
    const int line = LineDevicePx(scale, dpr);
    QCOMPARE(line, grid.LineDevicePx(dpr));
    QCOMPARE(scan.frame, QList<int>({line, line, line, line}));
    QCOMPARE(scan.lineWidths.size(), 25 + 15);
    for (int width : scan.lineWidths) QCOMPARE(width, line);
    // Every cell as large as every other: one pitch, a whole number of
    // device pixels.
    const int pitch = grid.PictureDevicePx(dpr) + line;
    for (int p : scan.pitches) QCOMPARE(p, pitch);
    // A design pixel a whole number of device pixels wide, growing with the
    // scale, never thinner than one.
    QCOMPARE(line, std::max(1, int(std::floor(scale * dpr + 1e-6))));
}

void TestUiWindow::fullScreenFromMaximized()
{
    // Full screen entered from the maximized window returns to it, in the
    // same run and after a restart; the normal size survives both.
    QTemporaryDir dir;
    const QString settings = RememberArea(dir, QRect(60, 50, 1000, 700));
    {
        UiFixture f([] { CurOpts().bSound = false; }, 7, settings);
        QCOMPARE(f.window->geometry(), QRect(60, 50, 1000, 700));
        f.window->showMaximized();
        QTRY_VERIFY(f.window->isMaximized());
        QTest::keyClick(f.window, Qt::Key_F11);
        QTRY_VERIFY(f.window->isFullScreen());
        QTest::keyClick(f.window, Qt::Key_F11);
        QTRY_VERIFY(!f.window->isFullScreen());
        QTRY_VERIFY(f.window->isMaximized());
        QTest::keyClick(f.window, Qt::Key_F11);
        QTRY_VERIFY(f.window->isFullScreen());
        AnswerNextBox(QStringLiteral("cmdYes"));
        f.Item(QStringLiteral("menQuit"))->trigger();
        QCOMPARE(f.ended, 1);
    }
    QSettings file(settings, QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("MainWindow/fullScreen")).toBool(), true);
    QCOMPARE(file.value(QStringLiteral("MainWindow/maximized")).toBool(), true);
    QCOMPARE(file.value(QStringLiteral("MainWindow/width")).toInt(), 1000);
    QCOMPARE(file.value(QStringLiteral("MainWindow/height")).toInt(), 700);

    UiFixture second([] { CurOpts().bSound = false; }, 7, settings);
    QTRY_VERIFY(second.window->isFullScreen());
    QTest::keyClick(second.window, Qt::Key_F11);
    QTRY_VERIFY(second.window->isMaximized() && !second.window->isFullScreen());
    second.window->showNormal();
    QTRY_COMPARE(second.window->geometry(), QRect(60, 50, 1000, 700));
}

void TestUiWindow::fittedSizeFitsWhenMeasured_data()
{
    // Texts in the scripts the strip is shown in, each given the width it
    // takes at `at` points less `less` pixels, so that the size that fits
    // lies just below `at`; `full` and `probe` as the strip asks for them
    // (a full size off the quarter points is what a scaled window asks).
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<qreal>("at");
    QTest::addColumn<qreal>("less");
    QTest::addColumn<qreal>("full");
    QTest::addColumn<qreal>("probe");
    const QStringList latin{QStringLiteral("Reconnects:"), QStringLiteral("9999"), QStringLiteral("Nightmare")};
    const QStringList cjk{QStringLiteral("重新连接："), QStringLiteral("噩梦"), QStringLiteral("最高分：")};
    const QStringList arabic{QStringLiteral("إعادات الاتصال:"), QStringLiteral("كابوسي")};
    const QStringList devanagari{QStringLiteral("पुनः कनेक्ट:"), QStringLiteral("दुःस्वप्न")};
    for (const auto& [name, texts] : {std::pair{"latin", latin}, std::pair{"cjk", cjk},
                                      std::pair{"arabic", arabic}, std::pair{"devanagari", devanagari}}) {
        const QByteArray n(name);
        QTest::newRow(n + " roomy") << texts << 9.75 << 0.0 << 9.75 << 9.0;
        QTest::newRow(n + " tight at full") << texts << 9.75 << 0.5 << 9.75 << 9.0;
        QTest::newRow(n + " tight below probe") << texts << 8.5 << 0.25 << 9.75 << 9.0;
        // 8.75 points may be set at the same whole pixel size as 8.93.
        QTest::newRow(n + " off the quarters") << texts << 8.93 << 0.5 << 8.93 << 0.0;
        QTest::newRow(n + " scaled up") << texts << 14.0 << 0.5 << 14.6 << 0.0;
    }
}

// The size found for the strip fits when every text is measured at it,
// however few sizes were measured to find it.
void TestUiWindow::fittedSizeFitsWhenMeasured()
{
    QFETCH(QStringList, texts);
    QFETCH(qreal, at);
    QFETCH(qreal, less);
    QFETCH(qreal, full);
    QFETCH(qreal, probe);
    QList<FitText> fit;
    for (bool bold : {false, true}) {
        const QFontMetricsF m(UiFont(bold, at));
        for (const QString& t : texts) fit.append({t, bold, int(std::floor(m.horizontalAdvance(t) - less))});
    }
    const qreal size = FittedPointSize(fit, full, probe);
    QVERIFY(size <= full);
    const QFontMetricsF regular(UiFont(false, size));
    const QFontMetricsF bold(UiFont(true, size));
    for (const FitText& t : std::as_const(fit)) {
        const qreal w = (t.bold ? bold : regular).horizontalAdvance(t.text);
        QVERIFY2(w <= t.widthPx, qPrintable(QStringLiteral("%1 at %2 pt: %3 px in %4")
                                                .arg(t.text).arg(size).arg(w).arg(t.widthPx)));
    }
    // Not needlessly small: a text only just too wide at `at` fits a
    // little below it.
    if (at <= full && less > 0) QVERIFY2(size >= at - 1.0, qPrintable(QString::number(size)));
}

void TestUiWindow::framesKeepEveryEdge_data()
{
    QTest::addColumn<QString>("screen");
    for (const char* name : {"desktop", "desktop125", "desktop150", "desktop175", "desktop200", "desktop250"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// A panel drawn by the game's style shows all four edges wherever it stands,
// also where it starts between two device pixels (at 150% every odd logical
// pixel); at a whole ratio it is drawn exactly as the plain style draws it.
void TestUiWindow::framesKeepEveryEdge()
{
    QFETCH(QString, screen);
    QScreen* s = ScreenNamed(screen);
    QVERIFY2(s, "the window tests run on the screens of tests/support/screens.json");
    const qreal dpr = s->devicePixelRatio();
    CrispFrameStyle crisp;
    for (int pos = 4; pos <= 7; ++pos) {
        QImage drawn[2];
        for (int styled = 0; styled < 2; ++styled) {
            QWidget parent;
            parent.setGeometry(QRect(s->availableGeometry().topLeft() + QPoint(40, 40), QSize(80, 60)));
            auto* panel = new QFrame(&parent);
            panel->setFrameShape(QFrame::StyledPanel);
            panel->setGeometry(pos, pos, 40, 20);
            if (styled) panel->setStyle(&crisp);
            parent.show();
            QVERIFY(QTest::qWaitForWindowExposed(&parent));
            QCOMPARE(parent.devicePixelRatioF(), dpr);
            drawn[styled] = parent.grab().toImage();
        }
        if (dpr == std::floor(dpr)) QCOMPARE(drawn[1], drawn[0]);
        // Each edge: the device rows or columns where the panel's border
        // lies hold a line along most of its length.
        const QImage& img = drawn[1];
        const QRgb back = img.pixel(0, 0);
        auto inkAt = [&](int x, int y) { return std::abs(qGray(img.pixel(x, y)) - qGray(back)) >= 20; };
        const int x0 = int(std::floor(pos * dpr)), x1 = int(std::ceil((pos + 40) * dpr)) - 1;
        const int y0 = int(std::floor(pos * dpr)), y1 = int(std::ceil((pos + 20) * dpr)) - 1;
        auto edge = [&](bool horizontal, int at) {
            int best = 0;
            for (int d = -1; d <= 1; ++d) {
                int n = 0;
                const int from = horizontal ? x0 + 3 : y0 + 3, to = horizontal ? x1 - 3 : y1 - 3;
                for (int i = from; i <= to; ++i) n += horizontal ? inkAt(i, at + d) : inkAt(at + d, i);
                best = std::max(best, n * 100 / (to - from + 1));
            }
            return best;
        };
        const QString where = QStringLiteral("at %1 on %2").arg(pos).arg(screen);
        QVERIFY2(edge(true, y0 + 1) >= 90, qPrintable(QStringLiteral("top edge missing ") + where));
        QVERIFY2(edge(false, x0 + 1) >= 90, qPrintable(QStringLiteral("left edge missing ") + where));
        QVERIFY2(edge(true, y1 - 1) >= 90, qPrintable(QStringLiteral("bottom edge missing ") + where));
        QVERIFY2(edge(false, x1 - 1) >= 90, qPrintable(QStringLiteral("right edge missing ") + where));
    }
}

QTEST_MAIN(TestUiWindow)
#include "test_ui_window.moc"
