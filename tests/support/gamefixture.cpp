#include "gamefixture.h"

#include <QDir>
#include <QFile>

#include "debuglog/debuglog.h"
#include "engine/engine.h"
#include "options/profiles.h"
#include "platform/random.h"
#include "score/highscores.h"
#include "score/score.h"
#include "ui/session.h"

GameFixture::GameFixture()
{
    m_oldDir = QDir::currentPath();
    m_oldClock = gClockSeedSource;
    QDir::setCurrent(m_dir.path());
    DebugResetForTests();
    InstallView(&view);
    ResetOptionsModule();
    CurOpts().bSound = true;
    ResetEngineState();
    ResetSession();
    ResetScoreModule();
    ResetHighScores();
    InitScore();
    glNextLife = ExtraLifeOfDiff();
    gbGameInit = false;
}

GameFixture::~GameFixture()
{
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

void GameFixture::Place(Coord mouse, const QList<Coord>& viruses, const QList<Coord>& infected)
{
    for (auto& col : view.cells)
        for (auto& c : col) c = CellPic::None;
    gctPlayerPos = mouse;
    gctVirusPos = {kOffMap};
    gctVirusPos.append(viruses);
    gnVirusLive = static_cast<int16_t>(viruses.size());
    gnVirusMax = gnVirusLive;
    gctInfectedPos = {kOffMap};
    gctInfectedPos.append(infected);
    gnInfectedCount = static_cast<int16_t>(infected.size());
    for (const Coord& c : infected) view.cells[c.nX][c.nY] = CellPic::Infected;
    for (const Coord& c : viruses) view.cells[c.nX][c.nY] = CellPic::Virus;
    view.cells[mouse.nX][mouse.nY] = PlayerPic(gnPlayerDir);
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
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

QString GameFixture::Path(const QString& name) const
{
    return m_dir.filePath(name);
}
