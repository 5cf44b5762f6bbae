/*
 * Runs engine code against a recording view inside a temporary current directory. The constructor
 * saves the current directory and the clock seed source before anything is replaced, and the
 * destructor puts both back. In between, a test starts a game or lays out a map by writing the
 * engine's globals directly, then reads the outcome from the view or the debug log.
 */
#include "gamefixture.h"

#include <QDir>
#include <QFile>

#include "debuglog/debuglog.h"
#include "engine/engine.h"
#include "modulereset.h"
#include "state/profiles.h"
#include "platform/random.h"
#include "score/score.h"

GameFixture::GameFixture()
{
    m_oldDir = QDir::currentPath();
    m_oldClock = gClockSeedSource;
    QDir::setCurrent(m_dir.path());
    ResetAllModules(&view);
    // Has to follow the reset, which puts the options back to the default profile.
    CurOpts().bSound = true;
    InitScore();
    glNextLife = ExtraLifeOfDiff();
    gbGameInit = false;
}

GameFixture::~GameFixture()
{
    // The members outlive this body, so the view is uninstalled and the temporary directory left
    // before either is destroyed.
    DebugResetForTests();
    InstallView(nullptr);
    gClockSeedSource = m_oldClock;
    QDir::setCurrent(m_oldDir);
}

void GameFixture::SetDiff(int16_t nDiff)
{
    CurOpts().nDiff = nDiff;
    SetPoints();
}

void GameFixture::Start(uint64_t seed)
{
    gClockSeedSource = [seed] { return seed; };
    StartGame();
    view.Clear();
}

void PlaceOnMap(GameView& view, Coord mouse, const QList<Coord>& viruses, const QList<Coord>& infected,
                std::optional<int16_t> nFacing)
{
    for (int16_t x = 0; x < gnMapWidth; ++x) {
        for (int16_t y = 0; y < gnMapHeight; ++y) {
            view.SelectCell(MakePos(x, y));
            view.SetCellPicture(CellPic::None);
        }
    }
    gctPlayerPos = mouse;
    // Slot 0 holds kOffMap, so the pieces are numbered from 1: two viruses make a list of three
    // while gnVirusLive is 2.
    gctVirusPos = {kOffMap};
    gctVirusPos.append(viruses);
    gnVirusLive = static_cast<int16_t>(viruses.size());
    gnVirusMax = gnVirusLive;
    gctInfectedPos = {kOffMap};
    gctInfectedPos.append(infected);
    gnInfectedCount = static_cast<int16_t>(infected.size());
    if (nFacing) gnPlayerDir = *nFacing;
    auto draw = [&view](Coord c, CellPic pic) {
        view.SelectCell(c);
        view.SetCellPicture(pic);
    };
    // Where positions coincide the later draw wins, so the mouse covers a virus and a virus covers
    // an infected cell.
    for (const Coord& c : infected) draw(c, CellPic::Infected);
    for (const Coord& c : viruses) draw(c, CellPic::Virus);
    draw(mouse, PlayerPic(gnPlayerDir));
}

void GameFixture::Place(Coord mouse, const QList<Coord>& viruses, const QList<Coord>& infected)
{
    PlaceOnMap(view, mouse, viruses, infected, std::nullopt);
    view.Clear();
}

QString GameFixture::EnableLog()
{
    CurOpts().bDebug = true;
    DebugOpen(true, true);
    return Path(kDebugLogName);
}

QStringList GameFixture::LogLines() const
{
    QFile f(Path(kDebugLogName));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromLatin1(f.readAll());
    QStringList lines = text.split(QStringLiteral("\r\n"));
    // Text that ends in CR LF splits with an empty last part, and an empty file splits into one
    // empty string; both are dropped.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

QString GameFixture::Path(const QString& name) const
{
    return m_dir.filePath(name);
}
