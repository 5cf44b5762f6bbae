// One move with its full virus turn: 30 viruses on Nightmare (two virus
// phases), with the debug log off and on. Prints medians over many turns;
// the layout is rebuilt before each timed turn.
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "debuglog/debuglog.h"
#include "engine/engine.h"
#include "state/profiles.h"
#include "platform/random.h"
#include "score/highscores.h"
#include "score/score.h"
#include "screen/view.h"

#include "randomsite.h"

namespace {

// Fills the engine's globals by hand. Slot 0 of both position lists is an off-map placeholder, so
// live entries start at index 1 and the counts leave it out.
void Layout()
{
    gctPlayerPos = {11, 7};
    gctVirusPos = {kOffMap};
    for (int16_t y = 0; y < 14; ++y) {
        gctVirusPos.append({0, y});
        gctVirusPos.append({23, y});
    }
    gctVirusPos.append({11, 0});
    gctVirusPos.append({11, 13});
    // Must match the appends: 14 rows times 2 side columns is 28, plus one virus at the top and
    // one at the bottom makes 30.
    gnVirusLive = gnVirusMax = 30;
    gctInfectedPos = {kOffMap};
    gnInfectedCount = 0;
    gnLag = 0;
    glScore = 0;
    // Far above the zeroed score, so that an extra life doesn't come into the timed turn.
    glNextLife = 1 << 30;
    gbGameOn = true;
    gbEndSite = false;
    gbWaitOn = false;
}

// Median microseconds of one key press with its whole turn. With `ring`
// the 30 viruses stand on the map's edges, which makes many crashes.
double MedianMicros(int turns, bool ring)
{
    std::vector<double> us;
    us.reserve(turns);
    for (int i = 0; i < turns; ++i) {
        char key = (i & 1) ? '4' : '6';
        if (ring) {
            Layout();
        } else {
            // The seed depends on i alone, so every call with the same number of turns gets the
            // same seeds, and the runs with log off and on can be compared.
            key = RandomLayout(uint64_t(i) * 7919 + 1);
        }
        const auto t0 = std::chrono::steady_clock::now();
        Form_KeyPress(key);
        const auto t1 = std::chrono::steady_clock::now();
        us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    // Needs at least one turn. For an even count this picks the upper middle: 5000 turns give
    // index 2500, the 2501st smallest.
    std::nth_element(us.begin(), us.begin() + turns / 2, us.end());
    return us[turns / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    // The log is later opened by a relative name, so it lands in this temporary directory and goes
    // away with it.
    QDir::setCurrent(dir.path());
    InstallView(nullptr);
    ResetOptionsModule();
    CurOpts().bSound = false;
    CurOpts().nDiff = 4;
    ResetEngineState();
    ResetHighScores();
    InitScore();
    gbGameInit = false;

    // Text that isn't a number gives 0 from atoi, which is raised to 1.
    const int kTurns = argc > 1 ? std::max(1, atoi(argv[1])) : 5000;
    MedianMicros(500, false);  // warm-up
    const double off = MedianMicros(kTurns, false);
    const double offRing = MedianMicros(kTurns, true);

    // The word is read only as the second argument, so a turn count must precede it.
    if (argc > 2 && QByteArray(argv[2]) == "off") {
        std::printf("turn, 30 viruses, Nightmare, log off: median %.2f us over %d turns\n", off, kTurns);
        std::printf("  the same with 30 viruses on the edges (many crashes): median %.2f us\n", offRing);
        return 0;
    }
    CurOpts().bDebug = true;
    DebugOpen(true, true);
    MedianMicros(200, false);
    const double on = MedianMicros(kTurns, false);
    const double onRing = MedianMicros(kTurns, true);
    DebugEnd();
    // Covers the 200 warm-up turns too, as logging was already on.
    const qint64 logBytes = QFileInfo(QStringLiteral("OmbrixDebug.log")).size();

    std::printf("turn, 30 viruses at random, Nightmare, log off: median %.2f us over %d turns\n", off,
                kTurns);
    std::printf("turn, 30 viruses at random, Nightmare, log on:  median %.2f us over %d turns\n", on, kTurns);
    std::printf("turn, 30 viruses on the edges (many crashes), log off: median %.2f us\n", offRing);
    std::printf("turn, 30 viruses on the edges (many crashes), log on:  median %.2f us\n", onRing);
    std::printf("log on / log off: %.1fx; %.1f MB logged in all\n", on / off, logBytes / 1e6);
    return 0;
}
