// Start-up to the first painted map, and the resident memory after start,
// beside an empty Qt main window measured in the same run.
//
//   bench_startup [runs] [offscreen|xvfb|all] [LOCALE]
//                                                the driver (default: 15 runs, all,
//                                                C.UTF-8; a locale such as de_DE.UTF-8
//                                                starts the game with its translation)
//   bench_startup game                           one start of the game, then exit
//   bench_startup empty [WIDTHxHEIGHT]            one empty QMainWindow, then exit
//   bench_startup text [WIDTHxHEIGHT]             a QMainWindow with a menu and a label
//   bench_startup prepare                        writes the files "game" needs into
//                                                the current directory
//
// The driver prepares a temporary directory with an options file (sound off)
// and an empty webmaster-list file, so the game starts without a message
// box, and starts both modes as child processes, alternately, under
// QT_QPA_PLATFORM=offscreen and, when Xvfb is installed, on a private Xvfb
// server. Each child measures from the moment the driver started it (a
// CLOCK_MONOTONIC time stamp in OMBRIX_BENCH_T0_NS) to the end of the first
// paint of grdMap (of the empty window itself) and reads VmRSS from
// /proc/self/status at that moment. A box that opens anyway, or a child that
// never paints, is reported instead of waited for. Beside the empty window
// the driver also measures a window with a menu and a label: the first text
// on screen starts the font system (fontconfig), which the empty window
// never does, and that second reference shows what is left for the game.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>
#include <vector>

#include "options/optionsfile.h"
#include "state/profiles.h"
#include "score/highscores.h"
#include "ui/appsetup.h"
#include "ui/frmMain.h"
#include "host/language.h"
#include "widgets/mapgrid.h"

namespace {

constexpr const char* kT0Env = "OMBRIX_BENCH_T0_NS";
constexpr int kChildTimeoutMs = 30000;
// A child that shows a message box exits with this code; one that has not
// painted within its deadline with the next.
constexpr int kExitModal = 3;
constexpr int kExitNoPaint = 4;

qint64 MonotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Milliseconds since the driver started this process; without the driver's
// time stamp, since the kernel started it (/proc/self/stat, clock ticks).
double MsSinceStart()
{
    if (const char* t0 = std::getenv(kT0Env)) return (MonotonicNs() - std::atoll(t0)) / 1e6;
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly)) return -1;
    const QByteArray line = stat.readAll();
    // The fields after the command name, which is in parentheses; the
    // start time is field 22 of the whole line.
    const QList<QByteArray> f = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (f.size() < 20) return -1;
    const double startS = f[19].toDouble() / double(sysconf(_SC_CLK_TCK));
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return (ts.tv_sec + ts.tv_nsec / 1e9 - startS) * 1000.0;
}

// A "Vm...:  1234 kB" line of /proc/self/status, in kB.
long StatusKb(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    const QByteArray k = QByteArray(key) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(k)) return line.mid(k.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Ends the child the moment a modal window opens (the game's start-up must
// not ask anything) or when nothing was painted in time.
void ArmWatchdog(QApplication& app)
{
    auto* poll = new QTimer(&app);
    poll->setInterval(50);
    QObject::connect(poll, &QTimer::timeout, [] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            std::printf("MODAL %s\n", qPrintable(w->windowTitle()));
            std::fflush(stdout);
            _exit(kExitModal);
        }
    });
    poll->start();
    QTimer::singleShot(kChildTimeoutMs - 5000, [] {
        std::printf("NOPAINT\n");
        std::fflush(stdout);
        _exit(kExitNoPaint);
    });
}

// On the first paint event of the watched widget, lets the paint run and
// then, back in the event loop, prints the result line and ends the process.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget* watched, double mainMs) : m_watched(watched), m_mainMs(mainMs)
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (obj == m_watched && ev->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, [this] {
                const double ms = MsSinceStart();
                const QWidget* top = m_watched->window();
                std::printf("RESULT paint_ms=%.3f main_ms=%.3f rss_kb=%ld hwm_kb=%ld size=%dx%d\n", ms,
                            m_mainMs, StatusKb("VmRSS"), StatusKb("VmHWM"), top->width(), top->height());
                std::fflush(stdout);
                // Nothing of the tear-down is measured.
                _exit(0);
            });
        }
        return false;
    }

private:
    QWidget* m_watched;
    double m_mainMs;
    bool m_seen = false;
};

// The results are read back by the driver: numbers with a point, in
// whatever locale the child runs.
void NumbersWithPoint()
{
    std::setlocale(LC_NUMERIC, "C");
}

int RunGame(int argc, char** argv, double mainMs)
{
    // As the program's own entry does it.
    QApplication app(argc, argv);
    NumbersWithPoint();
    LoadTranslations();
    SetUpApplication();
    ArmWatchdog(app);

    const double appMs = MsSinceStart();
    frmMain window;
    const double builtMs = MsSinceStart();
    window.Form_Load();
    const double loadedMs = MsSinceStart();
    std::printf("PHASES app_ms=%.3f built_ms=%.3f loaded_ms=%.3f\n", appMs, builtMs, loadedMs);
    FirstPaint probe(window.Grid(), mainMs);
    window.show();
    return app.exec();
}

int RunEmpty(int argc, char** argv, double mainMs, const QByteArray& size)
{
    QApplication app(argc, argv);
    NumbersWithPoint();
    ArmWatchdog(app);
    QMainWindow window;
    const QList<QByteArray> wh = size.split('x');
    if (wh.size() == 2 && wh[0].toInt() > 0 && wh[1].toInt() > 0) window.resize(wh[0].toInt(), wh[1].toInt());
    FirstPaint probe(&window, mainMs);
    window.show();
    return app.exec();
}

// The smallest window that shows text: a menu bar with one menu and a
// label, so the font system starts up as it does for any real program.
int RunText(int argc, char** argv, double mainMs, const QByteArray& size)
{
    QApplication app(argc, argv);
    NumbersWithPoint();
    ArmWatchdog(app);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&Game"))->addAction(QStringLiteral("&Quit"));
    auto* label = new QLabel(QStringLiteral("Score: 0"), &window);
    window.setCentralWidget(label);
    const QList<QByteArray> wh = size.split('x');
    if (wh.size() == 2 && wh[0].toInt() > 0 && wh[1].toInt() > 0) window.resize(wh[0].toInt(), wh[1].toInt());
    FirstPaint probe(label, mainMs);
    window.show();
    return app.exec();
}

// ---- the driver ----------------------------------------------------------

struct Sample {
    double paintMs = 0;
    double mainMs = 0;
    double rssMb = 0;
    // The game only: QApplication made, frmMain built, Form_Load done.
    double appMs = 0;
    double builtMs = 0;
    double loadedMs = 0;
    QByteArray size;
};

double Median(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The "key=value ..." fields of the line that starts with `tag`.
void ReadFields(const QByteArray& text, const QByteArray& tag, Sample& out)
{
    const int at = text.indexOf(tag + ' ');
    if (at < 0) return;
    const QByteArray line = text.mid(at + tag.size() + 1).split('\n').value(0).trimmed();
    for (const QByteArray& kv : line.split(' ')) {
        const int eq = kv.indexOf('=');
        const QByteArray k = kv.left(eq), v = kv.mid(eq + 1);
        if (k == "paint_ms") out.paintMs = v.toDouble();
        else if (k == "main_ms") out.mainMs = v.toDouble();
        else if (k == "rss_kb") out.rssMb = v.toDouble() / 1024.0;
        else if (k == "size") out.size = v;
        else if (k == "app_ms") out.appMs = v.toDouble();
        else if (k == "built_ms") out.builtMs = v.toDouble();
        else if (k == "loaded_ms") out.loadedMs = v.toDouble();
    }
}

class Driver {
public:
    Driver(QString self, QString workDir, QProcessEnvironment env)
        : m_self(std::move(self)), m_workDir(std::move(workDir)), m_env(std::move(env))
    {
    }

    // One child; false with a reason when it did not paint.
    bool Run(const QStringList& args, Sample& out, QString& why)
    {
        QProcess p;
        p.setProgram(m_self);
        p.setArguments(args);
        p.setWorkingDirectory(m_workDir);
        p.setProcessChannelMode(QProcess::SeparateChannels);
        QProcessEnvironment env = m_env;
        env.insert(QString::fromLatin1(kT0Env), QString::number(MonotonicNs()));
        p.setProcessEnvironment(env);
        p.start();
        if (!p.waitForFinished(kChildTimeoutMs)) {
            p.kill();
            p.waitForFinished(2000);
            why = QStringLiteral("no answer within %1 s, ended").arg(kChildTimeoutMs / 1000);
            return false;
        }
        const QByteArray text = p.readAllStandardOutput();
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            if (p.exitCode() == kExitModal)
                why = QStringLiteral("a message box opened at start: ") +
                      QString::fromLocal8Bit(text.mid(text.indexOf("MODAL ") + 6).trimmed());
            else if (p.exitCode() == kExitNoPaint)
                why = QStringLiteral("nothing painted in time");
            else
                why = QStringLiteral("child failed (exit %1): %2")
                          .arg(p.exitCode())
                          .arg(QString::fromLocal8Bit(p.readAllStandardError().right(400)));
            return false;
        }
        if (!text.contains("RESULT ")) {
            why = QStringLiteral("no result line");
            return false;
        }
        ReadFields(text, "RESULT", out);
        ReadFields(text, "PHASES", out);
        return true;
    }

    // The three modes in turn; prints the medians and the verdicts.
    // Returns false when a child failed.
    bool Measure(const char* label, int runs)
    {
        QString why;
        // Warm-up (page cache, font cache); the game's run gives the window
        // size the other two windows get.
        Sample game;
        for (int i = 0; i < 3; ++i)
            if (!Run({QStringLiteral("game")}, game, why)) return Fail(label, "game", why);
        const QString size = QString::fromLatin1(game.size);
        const QStringList modes[3] = {{QStringLiteral("empty"), size},
                                      {QStringLiteral("text"), size},
                                      {QStringLiteral("game")}};
        for (int m = 0; m < 2; ++m) {
            Sample s;
            if (!Run(modes[m], s, why)) return Fail(label, qPrintable(modes[m][0]), why);
        }

        std::vector<Sample> samples[3];
        std::vector<double> pairRatios, textRatios;
        for (int i = 0; i < runs; ++i) {
            // A different mode goes first each round, so that a slow moment
            // of the machine falls on all alike.
            Sample round[3];
            for (int k = 0; k < 3; ++k) {
                const int m = (i + k) % 3;
                if (!Run(modes[m], round[m], why)) return Fail(label, qPrintable(modes[m][0]), why);
            }
            for (int m = 0; m < 3; ++m) samples[m].push_back(round[m]);
            pairRatios.push_back(round[2].paintMs / round[0].paintMs);
            textRatios.push_back(round[2].paintMs / round[1].paintMs);
        }
        auto med = [&](int m, double Sample::*field) {
            std::vector<double> v;
            for (const Sample& s : samples[m]) v.push_back(s.*field);
            return Median(v);
        };
        const double empty = med(0, &Sample::paintMs), text = med(1, &Sample::paintMs),
                     gameMs = med(2, &Sample::paintMs), rss = med(2, &Sample::rssMb);
        const double ratio = gameMs / empty;
        std::printf("%s, %d runs of each, window %s (times from the process start):\n", label, runs,
                    qPrintable(size));
        const char* names[3] = {"empty QMainWindow", "QMainWindow + menu + label", "game (frmMain)"};
        for (int m = 0; m < 3; ++m)
            std::printf("  %-27s first paint %7.1f ms (main() at %5.1f ms), %5.1f MB resident\n", names[m],
                        med(m, &Sample::paintMs), med(m, &Sample::mainMs), med(m, &Sample::rssMb));
        std::printf("  game phases: QApplication made %.1f ms, frmMain built %.1f ms, Form_Load done %.1f ms\n",
                    med(2, &Sample::appMs), med(2, &Sample::builtMs), med(2, &Sample::loadedMs));
        std::printf("  start-up game/empty: %.2fx (median of the rounds %.2fx; target 1.3x): %s\n", ratio,
                    Median(pairRatios), ratio <= 1.3 ? "met" : "MISSED");
        const double textRatio = gameMs / text;
        std::printf("  start-up game/(window with text): %.2fx (median of the rounds %.2fx; target 1.2x): %s\n",
                    textRatio, Median(textRatios), textRatio <= 1.2 ? "met" : "MISSED");
        std::printf("  resident: %.1f MB (target under 45 MB): %s\n", rss, rss < 45 ? "met" : "MISSED");
        std::fflush(stdout);
        return true;
    }

private:
    static bool Fail(const char* label, const char* mode, const QString& why)
    {
        std::printf("%s, %s: %s\n", label, mode, qPrintable(why));
        std::fflush(stdout);
        return false;
    }

    QString m_self;
    QString m_workDir;
    QProcessEnvironment m_env;
};

// A private Xvfb server: it picks a free display number itself and writes
// it to its standard output.
class Xvfb {
public:
    bool Start()
    {
        const QString exe = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (exe.isEmpty()) return false;
        m_proc.setProgram(exe);
        m_proc.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                             QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                             QStringLiteral("tcp")});
        m_proc.setStandardErrorFile(QProcess::nullDevice());
        m_proc.start();
        if (!m_proc.waitForStarted(5000)) return false;
        QByteArray out;
        while (!out.contains('\n')) {
            if (!m_proc.waitForReadyRead(10000)) return false;
            out += m_proc.readAllStandardOutput();
        }
        bool ok = false;
        const int n = out.trimmed().toInt(&ok);
        if (!ok) return false;
        m_display = QStringLiteral(":%1").arg(n);
        return true;
    }
    QString Display() const { return m_display; }
    ~Xvfb()
    {
        if (m_proc.state() == QProcess::NotRunning) return;
        m_proc.terminate();
        if (!m_proc.waitForFinished(5000)) {
            m_proc.kill();
            m_proc.waitForFinished(2000);
        }
    }

private:
    QProcess m_proc;
    QString m_display;
};

// The options file with sound off and an empty webmaster-list file,
// written by the game's own writers into `folder`.
bool PrepareDataFolder(const QString& folder)
{
    const QString old = QDir::currentPath();
    if (!QDir::setCurrent(folder)) {
        std::fprintf(stderr, "bench_startup: cannot enter %s\n", qPrintable(folder));
        return false;
    }
    ResetOptionsModule();
    CurOpts().bSound = false;
    const bool optionsOk = SaveOptions();
    ResetHighScores();
    WriteHighScores();
    const bool listsOk = QFile::exists(kHighScoreFileName);
    QDir::setCurrent(old);
    if (!optionsOk) std::fprintf(stderr, "bench_startup: cannot write the options file\n");
    if (!listsOk) std::fprintf(stderr, "bench_startup: cannot write the webmaster-list file\n");
    return optionsOk && listsOk;
}

int RunDriver(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int runs = 15;
    QString where = QStringLiteral("all");
    QString locale = QStringLiteral("C.UTF-8");
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a.toInt() > 0) runs = a.toInt();
        else if (a == QLatin1String("offscreen") || a == QLatin1String("xvfb") || a == QLatin1String("all")) where = a;
        else locale = a;
    }

    // The player's data folder: the options file with sound off and an
    // empty webmaster-list file, written by the game's own writers.
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "bench_startup: no temporary directory\n");
        return 1;
    }
    const QString home = dir.path();
    const QString data = home + QStringLiteral("/data");
    QDir().mkpath(data);
    for (const char* sub : {"/config", "/share", "/cache"}) QDir().mkpath(home + QLatin1String(sub));
    if (!PrepareDataFolder(data)) return 1;

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.remove(QStringLiteral("LANGUAGE"));
    env.remove(QStringLiteral("OMBRIX_SOURCE_DIR"));
    const QString self = QCoreApplication::applicationFilePath();

    bool ok = true;
    if (where != QLatin1String("xvfb")) {
        QProcessEnvironment e = env;
        e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        e.remove(QStringLiteral("DISPLAY"));
        e.remove(QStringLiteral("WAYLAND_DISPLAY"));
        ok = Driver(self, data, e).Measure("offscreen", runs) && ok;
    }
    if (where != QLatin1String("offscreen")) {
        Xvfb x;
        if (!x.Start()) {
            std::printf("xvfb: Xvfb not available, skipped\n");
        } else {
            QProcessEnvironment e = env;
            e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            e.insert(QStringLiteral("DISPLAY"), x.Display());
            e.remove(QStringLiteral("WAYLAND_DISPLAY"));
            ok = Driver(self, data, e).Measure("xvfb (xcb)", runs) && ok;
        }
    }
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const double mainMs = MsSinceStart();
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "prepare") {
        QCoreApplication app(argc, argv);
        return PrepareDataFolder(QDir::currentPath()) ? 0 : 1;
    }
    if (mode == "game") return RunGame(argc, argv, mainMs);
    if (mode == "text") return RunText(argc, argv, mainMs, argc > 2 ? QByteArray(argv[2]) : QByteArray());
    if (mode == "empty") return RunEmpty(argc, argv, mainMs, argc > 2 ? QByteArray(argv[2]) : QByteArray());
    return RunDriver(argc, argv);
}
