// The spoken turn's cost: one move with its virus turn, 30 viruses at random
// on Normal, drawn on the real main window's map (offscreen), with the
// announcer around the key dispatcher. Message boxes are answered at once
// by the recording view, which passes the map calls on to the window. Without assistive technology, and with it
// (switched on by QAccessible::setActive, with an update handler that takes
// the events as a platform bridge would). Prints medians in microseconds.
#include <QAccessible>
#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/engine.h"
#include "state/profiles.h"
#include "platform/random.h"
#include "score/score.h"
#include "access/announcer.h"
#include "recordingview.h"
#include "randomsite.h"
#include "widgets/mapgrid.h"
#include "ui_fixture.h"

namespace {

int gEvents = 0;
void TakeEvent(QAccessibleEvent* e)
{
    // A bridge reads at least the source of every event.
    if (e->accessibleInterface()) ++gEvents;
}

// The recording view that also draws on the window's map and tells the
// announcer of its boxes, as the window does.
class BenchView final : public RecordingView {
public:
    explicit BenchView(frmMain* w) : m_w(w) {}
    void SelectCell(Coord c) override
    {
        RecordingView::SelectCell(c);
        m_w->SelectCell(c);
    }
    void SetCellPicture(CellPic pic) override
    {
        RecordingView::SetCellPicture(pic);
        m_w->SetCellPicture(pic);
    }
    int16_t RunMessageBox(const QString& m, int16_t b, const QString& t) override
    {
        m_w->Speech()->NoteMessageBox();
        return RecordingView::RunMessageBox(m, b, t);
    }

private:
    frmMain* m_w;
};

enum class Mode { Bare, Announcer };

struct Medians {
    double turn = 0;       // the whole key press
    double announcer = 0;  // its share: before and after the dispatcher
};

double Median(std::vector<double>& v)
{
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

Medians MedianMicros(frmMain* w, int turns, Mode mode)
{
    std::vector<double> whole, share;
    whole.reserve(turns);
    share.reserve(turns);
    using Clock = std::chrono::steady_clock;
    auto us = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double, std::micro>(b - a).count();
    };
    for (int i = 0; i < turns; ++i) {
        const char key = RandomLayout(uint64_t(i) * 7919 + 1);
        gbGameOn = true;
        gnReconnects = 2;
        static_cast<RecordingView&>(View()).Clear();
        const auto t0 = Clock::now();
        if (mode == Mode::Announcer) w->Speech()->BeforeKey(key);
        const auto t1 = Clock::now();
        Form_KeyPress(key);
        const auto t2 = Clock::now();
        if (mode == Mode::Announcer) w->Speech()->AfterKey();
        const auto t3 = Clock::now();
        whole.push_back(us(t0, t3));
        share.push_back(us(t0, t1) + us(t2, t3));
    }
    return {Median(whole), Median(share)};
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int kTurns = argc > 1 ? std::max(1, atoi(argv[1])) : 3000;

    UiFixture f([] {
        CurOpts().bSound = false;
        CurOpts().nDiff = kDiffNormal;
    });
    frmMain* w = f.window;
    BenchView view(w);
    InstallView(&view);
    MedianMicros(w, 300, Mode::Announcer);  // warm-up

    const Medians bare = MedianMicros(w, kTurns, Mode::Bare);
    const Medians off = MedianMicros(w, kTurns, Mode::Announcer);

    QAccessible::installUpdateHandler(&TakeEvent);
    QAccessible::setActive(true);
    MedianMicros(w, 300, Mode::Announcer);
    gEvents = 0;
    const Medians on = MedianMicros(w, kTurns, Mode::Announcer);
    const int events = gEvents;
    QAccessible::setActive(false);
    QAccessible::installUpdateHandler(nullptr);
    InstallView(w);

    std::printf("turn, 30 viruses at random, Normal, drawn on the main window's map (offscreen), %d turns:\n",
                kTurns);
    std::printf("  key dispatcher alone:                  median %.2f us a turn\n", bare.turn);
    std::printf("  with the announcer, no assistive tech: median %.2f us a turn, announcer %.2f us\n", off.turn,
                off.announcer);
    std::printf("  with the announcer, assistive tech on: median %.2f us a turn, announcer %.2f us "
                "(%.1f events a turn; target: the turn under 1000 us)\n",
                on.turn, on.announcer, double(events) / kTurns);
    return 0;
}
