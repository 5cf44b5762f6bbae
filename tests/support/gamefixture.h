// Puts every module in its program-start state with a recording view
// installed, the way start-up leaves it before the first game.
#pragma once

#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>

#include "recordingview.h"
#include "strayboxguard.h"

// Empties the map and puts the mouse, the viruses and the infected cells
// directly, drawn through `view` (infected cells first, then the viruses,
// then the mouse). With nFacing the mouse turns that way (gnPlayerDir);
// without it the mouse keeps the facing it had.
void PlaceOnMap(GameView& view, Coord mouse, const QList<Coord>& viruses, const QList<Coord>& infected,
                std::optional<int16_t> nFacing);

class GameFixture {
public:
    // Runs in a fresh temporary current directory, so that the debug log and
    // other files never land in the source tree.
    GameFixture();
    ~GameFixture();

    RecordingView view;

    // Sets the difficulty and recomputes the points.
    void SetDiff(int16_t nDiff);
    // Starts a game with a fixed clock seed.
    void Start(uint64_t seed = 1);
    // PlaceOnMap on the recording view, the mouse keeping its facing; the
    // view's records start afresh.
    void Place(Coord mouse, const QList<Coord>& viruses, const QList<Coord>& infected = {});
    // Turns the debug log on (a fresh file) and returns its path.
    QString EnableLog();
    // The log's lines so far (CR LF stripped).
    QStringList LogLines() const;
    QString Path(const QString& name) const;

private:
    // The dialog tests run real windows over this fixture: a box that no
    // test answers fails the running test.
    StrayBoxGuard m_strayBoxes;
    QTemporaryDir m_dir;
    QString m_oldDir;
    std::function<uint64_t()> m_oldClock;
};
