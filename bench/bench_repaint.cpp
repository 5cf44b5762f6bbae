// A full repaint of the window (menu bar, status strip and map) at the
// design size and at twice its size, the window made larger by the player:
// median milliseconds per repaint, with the first site's seven viruses and
// with a picture in every cell. Apart from that, the time from the resize
// to 2x to the first painted map, which lays the window out again and
// renders the cell pictures at the new cell size.
//
//   bench_repaint [repaints]     default 200 per case
//
// The window runs on the platform of the environment (QT_QPA_PLATFORM); with
// no display it runs offscreen. Everything runs in a temporary folder with
// sound off; the window's remembered state goes to a file there.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/engine.h"
#include "options/optionsfile.h"
#include "state/profiles.h"
#include "score/highscores.h"
#include "ui/appsetup.h"
#include "ui/frmMain.h"
#include "widgets/mapgrid.h"
#include "widgets/windowstate.h"
#include "ui_fixture.h"

namespace {

double Median(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Every cell a picture: the most a repaint can draw.
void FillMap(frmMain& w)
{
    const CellPic pics[] = {CellPic::Virus, CellPic::Infected, CellPic::Death, CellPic::Player5,
                            CellPic::Player3};
    int i = 0;
    for (int16_t y = 0; y < gnMapHeight; ++y)
        for (int16_t x = 0; x < gnMapWidth; ++x) {
            w.SelectCell(MakePos(x, y));
            w.SetCellPicture(pics[i++ % 5]);
        }
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) ++count;
        return false;
    }
};

// Every widget of the window dirty, so that the repaint draws them all: a
// repaint of the window alone would skip its opaque children.
void DirtyAll(frmMain& w)
{
    for (QWidget* c : w.findChildren<QWidget*>()) c->update();
    w.update();
}

struct Result {
    double medianMs = 0;
    double worstMs = 0;
    bool allPainted = false;
};

// `runs` full repaints of the window (menu bar, strip and map), each
// painted at once as the game's Repaint does.
Result Measure(frmMain& w, int runs)
{
    PaintCounter grid(w.Grid());
    PaintCounter strip(w.findChild<QWidget*>(QStringLiteral("pctInfoBar")));
    QElapsedTimer t;
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        t.start();
        DirtyAll(w);
        w.repaint();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    Result r;
    r.medianMs = Median(ms);
    r.worstMs = *std::max_element(ms.begin(), ms.end());
    r.allPainted = grid.count >= runs && strip.count >= runs;
    return r;
}

// From the resize to the end of the first paint of the map at the new size:
// the layout, the fonts and the pictures rendered at the new cell size.
double ResizeToPaintMs(frmMain& w, QSize client)
{
    PaintCounter grid(w.Grid());
    QElapsedTimer t;
    t.start();
    const QSize frame = w.size() - w.centralWidget()->size();
    w.resize(client + frame);
    const bool painted =
        QTest::qWaitFor([&] { return w.centralWidget()->size() == client && grid.count > 0; }, 5000);
    if (!painted) return -1;
    return t.nsecsElapsed() / 1e6;
}

void Print(const char* what, QSize client, const Result& r)
{
    std::printf("  %-26s %4dx%-4d median %6.3f ms, worst %6.2f ms%s\n", what, client.width(), client.height(),
                r.medianMs, r.worstMs, r.allPainted ? "" : " (NOT every repaint drew the strip and the map)");
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    setvbuf(stdout, nullptr, _IONBF, 0);
    QApplication app(argc, argv);
    SetUpApplication();
    const int runs = argc > 1 && QByteArray(argv[1]).toInt() > 0 ? QByteArray(argv[1]).toInt() : 200;

    QTemporaryDir dir;
    if (!dir.isValid() || !QDir::setCurrent(dir.path())) {
        std::fprintf(stderr, "bench_repaint: no temporary folder\n");
        return 1;
    }
    SetWindowSettingsPath(dir.filePath(QStringLiteral("window.conf")));
    ResetOptionsModule();
    CurOpts().bSound = false;
    SaveOptions();
    ResetHighScores();
    WriteHighScores();

    frmMain w(std::make_unique<RecordingSound>());
    w.SetEndAction([] {});
    w.Form_Load();
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) {
        std::fprintf(stderr, "bench_repaint: the window did not show\n");
        return 1;
    }
    QTest::qWait(50);

    const QSize design = w.DesignClientSize();
    std::printf("full repaint of the window, strip and map (%s, %d repaints per case):\n",
                qPrintable(QGuiApplication::platformName()), runs);
    Print("design size, first site", design, Measure(w, runs));

    const QSize twice = design * 2;
    const double resizeMs = ResizeToPaintMs(w, twice);
    if (resizeMs < 0) {
        std::fprintf(stderr, "bench_repaint: the window could not be made %dx%d\n", twice.width(),
                     twice.height());
        return 1;
    }
    std::printf("  resize to 2x until the map is painted (pictures rendered at %d px): %.2f ms\n",
                w.Grid()->PicturePx(), resizeMs);
    const Result first = Measure(w, runs);
    Print("2x, first site", twice, first);
    FillMap(w);
    const Result full = Measure(w, runs);
    Print("2x, every cell a picture", twice, full);
    const double worst = std::max(first.medianMs, full.medianMs);
    std::printf("  full repaint at 2x (scale %.2f): median %.3f ms (target under 4 ms): %s\n", w.DisplayScale(),
                worst, worst < 4.0 && first.allPainted && full.allPainted ? "met" : "MISSED");
    SetWindowSettingsPath({});
    return 0;
}
