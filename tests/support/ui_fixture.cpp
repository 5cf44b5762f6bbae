#include "ui_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include "trace/tracelog.h"
#include "engine/engine.h"
#include "gamefixture.h"
#include "modal.h"
#include "modulereset.h"
#include "options/optionsfile.h"
#include "state/profiles.h"
#include "platform/random.h"
#include "score/highscores.h"
#include "widgets/mapgrid.h"
#include "widgets/windowstate.h"

namespace {

// Window tests run on the offscreen platform with the screens of
// screens.json beside this file: a 1920 x 1080 desktop first, where every
// window has room at its design size, and to the right of it the smaller
// and high-density screens players have (their sizes in Qt's
// device-independent pixels, with the device pixel ratio). Set before the
// application starts, as the platform reads it then. The file is found in
// the source tree that CTest names (a build that maps its paths, as the
// package's does, leaves __FILE__ relative), else beside this file.
const bool kTestScreens = [] {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen") return false;
    const QString sourceDir = qEnvironmentVariable("OMBRIX_SOURCE_DIR");
    const QString json = sourceDir.isEmpty()
                             ? QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath(QStringLiteral("screens.json"))
                             : sourceDir + QStringLiteral("/tests/support/screens.json");
    if (!QFileInfo::exists(json)) return false;
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(json));
    return true;
}();

} // namespace

void RecordingSound::Open(const QString& path)
{
    commands << QStringLiteral("Open ") + path;
    opened << path.section(QLatin1Char('/'), -1);
}

UiFixture::UiFixture(const std::function<void()>& configure, uint64_t seed, const QString& windowSettingsFile)
{
    // Nothing of the player's configuration folder is read or written:
    // Qt's test locations, and the window's own file in the test's folder.
    QStandardPaths::setTestModeEnabled(true);
    SetWindowSettingsPath(windowSettingsFile.isEmpty() ? m_dir.filePath(QStringLiteral("window.conf"))
                                                       : windowSettingsFile);
    m_oldDir = QDir::currentPath();
    m_oldClock = gClockSeedSource;
    QDir::setCurrent(m_dir.path());
    gClockSeedSource = [seed] { return seed; };

    // The window installs itself as the view when it is made.
    ResetAllModules(nullptr);

    // Start-up reads both files; they exist, so it reports nothing.
    if (configure) configure();
    SaveOptions();
    WriteHighScores();


    auto recorder = std::make_unique<RecordingSound>();
    sound = recorder.get();
    window = new frmMain(std::move(recorder));
    window->SetEndAction([this] { ++ended; });
    window->Form_Load();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QApplication::setActiveWindow(window);
}

UiFixture::~UiFixture()
{
    delete window;
    SetWindowSettingsPath({});
    DebugResetForTests();
    gClockSeedSource = m_oldClock;
    QDir::setCurrent(m_oldDir);
}

QAction* UiFixture::Item(const QString& name) const
{
    return window->findChild<QAction*>(name);
}

QLabel* UiFixture::Label(const QString& name) const
{
    return window->findChild<QLabel*>(name);
}

void UiFixture::Place(Coord mouse, const QList<Coord>& viruses)
{
    PlaceOnMap(*window, mouse, viruses, {}, 5);
    sound->Clear();
}

CellPic UiFixture::At(int x, int y) const
{
    return window->Grid()->Picture(x, y);
}

QString UiFixture::Path(const QString& name) const
{
    return m_dir.filePath(name);
}

void AnswerNextBox(const QString& buttonName, std::shared_ptr<SeenBox> seen)
{
    WhenModal([buttonName, seen](QWidget* w) {
        if (seen) {
            seen->seen = true;
            seen->title = w->windowTitle();
            if (auto* l = w->findChild<QLabel*>(QStringLiteral("lblMesg"))) seen->text = l->text();
        }
        if (auto* b = w->findChild<QPushButton*>(buttonName)) b->click();
        else w->close();
    });
}

ModalAction Press(const QString& button)
{
    return [button](QWidget* w) {
        if (auto* b = button.isEmpty() ? nullptr : w->findChild<QPushButton*>(button)) b->click();
        else w->close();
    };
}

void RunModals(QList<ModalAction> actions, std::shared_ptr<QStringList> titles, int timeoutMs)
{
    struct State {
        QList<ModalAction> actions;
        std::shared_ptr<QStringList> titles;
        QPointer<QWidget> last;
        QElapsedTimer since;
        std::function<void()> poll;
    };
    auto st = std::make_shared<State>();
    st->actions = std::move(actions);
    st->titles = std::move(titles);
    st->since.start();
    st->poll = [st, timeoutMs]() {
        QWidget* w = QApplication::activeModalWidget();
        if (w && w->isVisible() && (st->last.isNull() || w != st->last.data())) {
            st->last = w;
            st->titles->append(w->windowTitle());
            const ModalAction act = st->actions.takeFirst();
            act(w);
        }
        if (!st->actions.isEmpty() && st->since.elapsed() < timeoutMs) QTimer::singleShot(10, st->poll);
        else st->poll = nullptr;  // ends the cycle
    };
    QTimer::singleShot(0, st->poll);
}

void AnswerInTurn(const QStringList& buttons, std::shared_ptr<QStringList> titles)
{
    QList<ModalAction> actions;
    for (const QString& b : buttons) actions << Press(b);
    RunModals(std::move(actions), std::move(titles), 10000);
}
