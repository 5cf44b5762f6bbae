#include "access/announcer.h"

#include <QAccessible>
#include <QAction>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QStringList>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdlib>

#include "score/score.h"
#include "access/mapaccessible.h"
#include "widgets/mapgrid.h"
#include "widgets/windowstate.h"

namespace {

// Parts of one announcement, spoken in this order, are joined into one text.
QString Join(const QStringList& parts)
{
    return parts.join(QStringLiteral(". "));
}

QString DirWord(int16_t nDir)
{
    switch (nDir) {
    case 8: return Announcer::tr("up");
    case 9: return Announcer::tr("up-right");
    case 6: return Announcer::tr("right");
    case 3: return Announcer::tr("down-right");
    case 2: return Announcer::tr("down");
    case 1: return Announcer::tr("down-left");
    case 4: return Announcer::tr("left");
    case 7: return Announcer::tr("up-left");
    default: return {};
    }
}

QString BandWord(LagBand band)
{
    switch (band) {
    case LagBand::Blue: return Announcer::tr("blue");
    case LagBand::Yellow: return Announcer::tr("yellow");
    case LagBand::Red: return Announcer::tr("red");
    case LagBand::Timeout: return Announcer::tr("timed out");
    }
    return {};
}

// "2 up, 3 left": where c lies seen from Tansy at p, its parts joined by
// sep.
QString OffsetJoined(Coord p, Coord c, QStringView sep)
{
    QStringList parts;
    const int dy = c.nY - p.nY;
    const int dx = c.nX - p.nX;
    if (dy < 0) parts << Announcer::tr("%1 up").arg(-dy);
    if (dy > 0) parts << Announcer::tr("%1 down").arg(dy);
    if (dx < 0) parts << Announcer::tr("%1 left").arg(-dx);
    if (dx > 0) parts << Announcer::tr("%1 right").arg(dx);
    if (parts.isEmpty()) return Announcer::tr("on her cell");
    return parts.join(sep);
}

QString OffsetText(Coord p, Coord c)
{
    return OffsetJoined(p, c, u", ");
}

// "2 up 3 right": the same without the pause of a comma, for the terse
// texts.
QString ShortOffset(Coord p, Coord c)
{
    return OffsetJoined(p, c, u" ");
}

// "row 3 column 17" without the comma.
QString ShortPlace(Coord c)
{
    return Announcer::tr("row %1 column %2").arg(c.nY + 1).arg(c.nX + 1);
}

int Steps(Coord a, Coord b)
{
    return std::max(std::abs(a.nX - b.nX), std::abs(a.nY - b.nY));
}

// The index of the nearest virus in steps (the lowest index on a tie),
// -1 when there is none. A sector filter keeps only viruses in direction
// nDir from Tansy (0 keeps all).
int NearestVirus(const TurnState& s, int16_t nDir = 0)
{
    int best = -1;
    int bestSteps = 1 << 30;
    for (int i = 0; i < s.ctViruses.size(); ++i) {
        const Coord c = s.ctViruses[i];
        if (nDir != 0) {
            const int sx = (c.nX > s.ctPlayer.nX) - (c.nX < s.ctPlayer.nX);
            const int sy = (c.nY > s.ctPlayer.nY) - (c.nY < s.ctPlayer.nY);
            // Keypad layout: 7 8 9 / 4 5 6 / 1 2 3.
            const int dir = (1 - sy) * 3 + (sx + 1) + 1;
            if (dir != nDir) continue;
        }
        const int d = Steps(s.ctPlayer, c);
        if (d < bestSteps) {
            bestSteps = d;
            best = i;
        }
    }
    return best;
}

// The cells in cells ordered nearest to Tansy first (the list's order on a
// tie), at most one entry per cell.
QList<Coord> NearestFirst(Coord p, const QList<Coord>& cells)
{
    QList<Coord> out;
    for (const Coord& c : cells) {
        bool seen = false;
        for (const Coord& o : std::as_const(out)) seen = seen || PosEqual(o, c);
        if (!seen) out << c;
    }
    std::stable_sort(out.begin(), out.end(), [p](Coord a, Coord b) { return Steps(p, a) < Steps(p, b); });
    return out;
}

QString OffsetList(Coord p, const QList<Coord>& cells)
{
    QStringList items;
    for (const Coord& c : NearestFirst(p, cells)) items << ShortOffset(p, c);
    return items.join(QStringLiteral("; "));
}

QString VirusesLeftText(int n)
{
    if (n == 1) return Announcer::tr("1 virus left");
    return Announcer::tr("%1 viruses left").arg(n);
}

QString ThreatText(const TurnState& s)
{
    const int i = NearestVirus(s);
    if (i < 0) return VirusesLeftText(0);
    return Announcer::tr("nearest virus: %1; %2")
        .arg(OffsetText(s.ctPlayer, s.ctViruses[i]), VirusesLeftText(int(s.ctViruses.size())));
}

QString ShortThreat(const TurnState& s)
{
    const int i = NearestVirus(s);
    if (i < 0) return Announcer::tr("no virus");
    return Announcer::tr("near %1").arg(ShortOffset(s.ctPlayer, s.ctViruses[i]));
}

QString CauseOfDeathText(const TurnState& before, const TurnState& end)
{
    const Coord p = end.ctPlayer;
    if (end.bLinking) {
        return end.IsInfected(p) ? Announcer::tr("the link landed on an infected cell")
                                 : Announcer::tr("the link landed on a virus");
    }
    if (end.IsInfected(p)) return Announcer::tr("she walked onto an infected cell");
    if (before.HasVirusAt(p)) return Announcer::tr("she walked onto a virus");
    if (end.bWaitOn) return Announcer::tr("a virus caught her waiting");
    return Announcer::tr("a virus reached her");
}

QString ReconnectsText(int n)
{
    if (n == 1) return Announcer::tr("1 reconnect left");
    return Announcer::tr("%1 reconnects left").arg(n);
}

QString ContentWord(const TurnState& s, Coord c)
{
    if (PosEqual(c, s.ctPlayer)) return Announcer::tr("Tansy");
    if (s.HasVirusAt(c)) return Announcer::tr("virus");
    if (s.IsInfected(c)) return Announcer::tr("infected cell");
    return {};
}

} // namespace

// ---- The state ----

TurnState TurnState::Take()
{
    TurnState s;
    s.bGameOn = gbGameOn;
    s.bSleep = gbSleep;
    s.bWaitOn = gbWaitOn;
    s.bLinking = gbLinking;
    s.ctPlayer = gctPlayerPos;
    s.ctViruses = gctVirusPos.mid(1, gnVirusLive);
    s.ctInfected = gctInfectedPos.mid(1, gnInfectedCount);
    s.nSitesHit = gnSitesHit;
    s.nReconnects = gnReconnects;
    s.nLag = gnLag;
    s.band = CurrentLagBand();
    s.nGameNum = gnGameNum;
    s.nDiff = CurOpts().nDiff;
    s.lScore = glScore;
    return s;
}

bool TurnState::HasVirusAt(Coord c) const
{
    for (const Coord& v : ctViruses)
        if (PosEqual(v, c)) return true;
    return false;
}

bool TurnState::IsInfected(Coord c) const
{
    for (const Coord& v : ctInfected)
        if (PosEqual(v, c)) return true;
    return false;
}

bool TurnState::PlayerOnThreat() const
{
    return IsOnMap(ctPlayer) && (HasVirusAt(ctPlayer) || IsInfected(ctPlayer));
}

KeyCommand CommandOfKey(int16_t key, int16_t* nDir)
{
    if (nDir) *nDir = 5;
    const ControlProfile* cp = ActiveControlProfile();
    if (!cp || key == 0) return KeyCommand::None;
    for (const KeyBinding& b : kKeyBindings) {
        if (b.cmd != KeyCommand::None && cp->*b.field == key) {
            if (nDir) *nDir = b.nDir;
            return b.cmd;
        }
    }
    return KeyCommand::None;
}

QString PlaceText(Coord c)
{
    return Announcer::tr("row %1, column %2").arg(c.nY + 1).arg(c.nX + 1);
}

// ---- The announcement of a turn ----

namespace {

// The terse announcement: the same events in the fewest words, joined by
// commas, which a speech synthesizer pauses on less than on full stops.
QString TerseAnnouncement(const TurnState& before, const TurnState* end, const TurnState& after, KeyCommand cmd,
                          int16_t nDir)
{
    const TurnState& play = end ? *end : after;
    const bool bDied = end && end->PlayerOnThreat();
    const bool bSiteHit = end && !bDied && end->ctViruses.isEmpty();
    const bool bEasy = before.nDiff == kDiffEasy;
    QStringList parts;
    switch (cmd) {
    case KeyCommand::Move:
        if (PosEqual(play.ctPlayer, before.ctPlayer) && !bDied) return Announcer::tr("Blocked");
        parts << DirWord(nDir);
        break;
    case KeyCommand::Wait: parts << Announcer::tr("Waiting"); break;
    case KeyCommand::Pause: parts << Announcer::tr("Paused"); break;
    case KeyCommand::Link:
        if (!bEasy && before.band == LagBand::Timeout) return Announcer::tr("Link refused, timed out");
        parts << Announcer::tr("Link to %1").arg(ShortPlace(play.ctPlayer));
        break;
    case KeyCommand::AntiVirus:
    case KeyCommand::Reboot:
    case KeyCommand::Backup:
    case KeyCommand::Restore:
    case KeyCommand::SoftUpgrade: parts << Announcer::tr("No power-ups"); break;
    case KeyCommand::None: return Announcer::tr("No command");
    }
    const QList<Coord> crashes = play.ctInfected.mid(before.ctInfected.size());
    const int died = int(before.ctViruses.size() - play.ctViruses.size());
    const int onInfected = died - 2 * int(crashes.size());
    if (!crashes.isEmpty()) parts << Announcer::tr("crash %1").arg(OffsetList(before.ctPlayer, crashes));
    if (onInfected == 1) parts << Announcer::tr("virus died");
    if (onInfected > 1) parts << Announcer::tr("%1 viruses died").arg(onInfected);
    if (play.lScore != before.lScore) parts << Announcer::tr("+%L1").arg(play.lScore - before.lScore);
    const int extra = play.nReconnects - before.nReconnects + (bDied ? 1 : 0);
    if (extra > 0) parts << Announcer::tr("extra reconnect");
    if (bSiteHit) {
        parts << Announcer::tr("site %1 hit").arg(play.nSitesHit);
    } else if (bDied) {
        parts << Announcer::tr("dead, %1")
                     .arg(end->nReconnects >= 0 ? ReconnectsText(end->nReconnects) : Announcer::tr("game over"));
    }
    const bool bNewGame = after.bGameOn && after.nGameNum != before.nGameNum;
    if (bNewGame) parts << Announcer::tr("new game");
    if (!after.bGameOn) return parts.join(QStringLiteral(", "));
    const bool bNewSite = bSiteHit || bDied || bNewGame;
    if (bNewSite) {
        parts << Announcer::tr("new site, %1").arg(ShortPlace(after.ctPlayer));
    } else if (!bEasy && after.band != before.band) {
        parts << (after.band == LagBand::Timeout ? Announcer::tr("lag timed out")
                                                 : Announcer::tr("lag %1").arg(BandWord(after.band)));
    }
    // The nearest virus follows the events without a pause of its own.
    QString text = parts.join(QStringLiteral(", ")) + QLatin1Char(' ') + ShortThreat(after);
    if (bNewSite || died > 0) text += QStringLiteral(", ") + VirusesLeftText(int(after.ctViruses.size()));
    return text;
}

} // namespace

QString TurnAnnouncement(const TurnState& before, const TurnState* end, const TurnState& after,
                         KeyCommand cmd, int16_t nDir, Verbosity v)
{
    if (!before.bGameOn) return Announcer::tr("No game is running: F2 starts a new game");
    if (before.bSleep) return {};
    if (v == Verbosity::Terse) return TerseAnnouncement(before, end, after, cmd, nDir);

    // The state the command's play ended in: before a rebuilt site, if any.
    const TurnState& play = end ? *end : after;
    const bool bDied = end && end->PlayerOnThreat();
    const bool bSiteHit = end && !bDied && end->ctViruses.isEmpty();
    const bool bEasy = before.nDiff == kDiffEasy;
    QStringList parts;

    // 1. What Tansy did.
    switch (cmd) {
    case KeyCommand::Move:
        if (PosEqual(play.ctPlayer, before.ctPlayer) && !bDied) {
            parts << Announcer::tr("Can't move there");
            // A refused move makes no turn: nothing else changed.
            return Join(parts);
        }
        parts << Announcer::tr("Moved %1").arg(DirWord(nDir));
        break;
    case KeyCommand::Wait: parts << Announcer::tr("Waiting until the site ends"); break;
    case KeyCommand::Pause: parts << Announcer::tr("Paused"); break;
    case KeyCommand::Link:
        if (!bEasy && before.band == LagBand::Timeout) {
            parts << Announcer::tr("Link refused: timed out");
            return Join(parts);
        }
        parts << Announcer::tr("Linked to %1").arg(PlaceText(play.ctPlayer));
        break;
    case KeyCommand::AntiVirus:
    case KeyCommand::Reboot:
    case KeyCommand::Backup:
    case KeyCommand::Restore:
    case KeyCommand::SoftUpgrade: parts << Announcer::tr("Power-ups are not available"); break;
    case KeyCommand::None: return Announcer::tr("No command on this key");
    }

    // 2. The viruses that died: each crash leaves one infected entry and
    // kills two; the others stepped onto infected cells.
    const int died = int(before.ctViruses.size() - play.ctViruses.size());
    const int crashed = 2 * int(play.ctInfected.size() - before.ctInfected.size());
    const int onInfected = died - crashed;
    if (crashed > 0) {
        QStringList at;
        for (const Coord& c : NearestFirst(before.ctPlayer, play.ctInfected.mid(before.ctInfected.size())))
            at << OffsetText(before.ctPlayer, c);
        parts << Announcer::tr("%1 viruses crashed at %2").arg(crashed).arg(at.join(QStringLiteral("; ")));
    }
    if (onInfected == 1) parts << Announcer::tr("A virus died on an infected cell");
    if (onInfected > 1) parts << Announcer::tr("%1 viruses died on infected cells").arg(onInfected);

    // 3. The score.
    if (play.lScore != before.lScore)
        parts << Announcer::tr("Score %L1, up %L2").arg(play.lScore).arg(play.lScore - before.lScore);
    const int extra = play.nReconnects - before.nReconnects + (bDied ? 1 : 0);
    if (extra > 0) parts << Announcer::tr("Extra reconnect");

    // 4. The site's end.
    if (bSiteHit) {
        parts << Announcer::tr("Site %1 hit").arg(play.nSitesHit);
    } else if (bDied) {
        parts << Announcer::tr("Tansy died: %1").arg(CauseOfDeathText(before, *end));
        parts << (end->nReconnects >= 0 ? ReconnectsText(end->nReconnects) : Announcer::tr("Game over"));
    }

    // 5. What she faces now.
    const bool bNewGame = after.bGameOn && after.nGameNum != before.nGameNum;
    if (bNewGame) parts << Announcer::tr("New game");
    if (!after.bGameOn) return Join(parts);
    if (bSiteHit || bDied || bNewGame) {
        parts << Announcer::tr("New site: Tansy at %1").arg(PlaceText(after.ctPlayer));
    } else if (!bEasy && after.band != before.band) {
        parts << (after.band == LagBand::Timeout ? Announcer::tr("Net lag timed out: no more links on this site")
                                                 : Announcer::tr("Net lag %1").arg(BandWord(after.band)));
    }
    parts << ThreatText(after);
    if (v == Verbosity::Full && after.ctViruses.size() > 1) parts << VirusesText(after);
    return Join(parts);
}

// ---- The look commands ----

QString WhereText(const TurnState& s, Verbosity v)
{
    if (!s.bGameOn || !IsOnMap(s.ctPlayer)) return Announcer::tr("No game is running: F2 starts a new game");
    QStringList parts;
    if (v == Verbosity::Terse) {
        // Where she is, her edge and the nearest virus, without the pauses
        // of commas: the count and the whole list are Shift+F7's.
        parts << ShortPlace(s.ctPlayer);
        if (s.ctPlayer.nY == 0) parts << Announcer::tr("top edge");
        if (s.ctPlayer.nY == gnMapHeight - 1) parts << Announcer::tr("bottom edge");
        if (s.ctPlayer.nX == 0) parts << Announcer::tr("left edge");
        if (s.ctPlayer.nX == gnMapWidth - 1) parts << Announcer::tr("right edge");
        parts << ShortThreat(s);
        return parts.join(QLatin1Char(' '));
    }
    parts << Announcer::tr("Tansy at %1").arg(PlaceText(s.ctPlayer));
    QStringList edges;
    if (s.ctPlayer.nY == 0) edges << Announcer::tr("top");
    if (s.ctPlayer.nY == gnMapHeight - 1) edges << Announcer::tr("bottom");
    if (s.ctPlayer.nX == 0) edges << Announcer::tr("left");
    if (s.ctPlayer.nX == gnMapWidth - 1) edges << Announcer::tr("right");
    if (!edges.isEmpty()) parts << Announcer::tr("at the edge: %1").arg(edges.join(QStringLiteral(", ")));
    // The nearest virus in each of the eight directions, clockwise from up.
    QStringList dirs;
    for (int16_t d : {8, 9, 6, 3, 2, 1, 4, 7}) {
        const int i = NearestVirus(s, d);
        if (i >= 0) dirs << Announcer::tr("%1: %2").arg(DirWord(d), OffsetText(s.ctPlayer, s.ctViruses[i]));
    }
    parts << (dirs.isEmpty() ? Announcer::tr("no virus") : Announcer::tr("viruses %1").arg(dirs.join(QStringLiteral("; "))));
    QStringList infected;
    // Stepped here without the engine's MoveNumDir, which writes the trace.
    const int dx[10] = {0, -1, 0, 1, -1, 0, 1, -1, 0, 1};
    const int dy[10] = {0, 1, 1, 1, 0, 0, 0, -1, -1, -1};
    for (int16_t d : {8, 9, 6, 3, 2, 1, 4, 7}) {
        const Coord c = MakePos(int16_t(s.ctPlayer.nX + dx[d]), int16_t(s.ctPlayer.nY + dy[d]));
        if (IsOnMap(c) && s.IsInfected(c) && !s.HasVirusAt(c)) infected << DirWord(d);
    }
    if (!infected.isEmpty())
        parts << Announcer::tr("infected cells next to her: %1").arg(infected.join(QStringLiteral(", ")));
    parts << VirusesLeftText(int(s.ctViruses.size()));
    if (v == Verbosity::Full && !s.ctViruses.isEmpty()) parts << VirusesText(s);
    return Join(parts);
}

QString VirusesText(const TurnState& s)
{
    if (!s.bGameOn || !IsOnMap(s.ctPlayer)) return Announcer::tr("No game is running: F2 starts a new game");
    if (s.ctViruses.isEmpty()) return Announcer::tr("no virus");
    return Announcer::tr("%1 viruses: %2").arg(s.ctViruses.size()).arg(OffsetList(s.ctPlayer, s.ctViruses));
}

QString InfectedText(const TurnState& s)
{
    if (!s.bGameOn || !IsOnMap(s.ctPlayer)) return Announcer::tr("No game is running: F2 starts a new game");
    const QList<Coord> cells = NearestFirst(s.ctPlayer, s.ctInfected);
    if (cells.isEmpty()) return Announcer::tr("no infected cell");
    return Announcer::tr("%1 infected: %2").arg(cells.size()).arg(OffsetList(s.ctPlayer, cells));
}

QString CursorText(const TurnState& s, Coord c, Verbosity v)
{
    if (!s.bGameOn || !IsOnMap(s.ctPlayer)) return Announcer::tr("No game is running: F2 starts a new game");
    QString what = ContentWord(s, c);
    if (what.isEmpty()) what = CellWord(CellPic::None);
    const QString cell = Announcer::tr("%1, %2").arg(what, PlaceText(c));
    if (v == Verbosity::Terse || PosEqual(c, s.ctPlayer)) return cell;
    return Announcer::tr("%1; %2").arg(cell, OffsetText(s.ctPlayer, c));
}

QString RowTextAt(const TurnState& s, int16_t row)
{
    if (!s.bGameOn || !IsOnMap(s.ctPlayer)) return Announcer::tr("No game is running: F2 starts a new game");
    QStringList items;
    for (int16_t x = 0; x < gnMapWidth; ++x) {
        const QString w = ContentWord(s, MakePos(x, row));
        if (!w.isEmpty()) items << Announcer::tr("%1 in column %2").arg(w).arg(x + 1);
    }
    if (items.isEmpty()) items << CellWord(CellPic::None);
    return Announcer::tr("Row %1: %2").arg(row + 1).arg(items.join(QStringLiteral(", ")));
}

QString ColumnTextAt(const TurnState& s, int16_t col)
{
    if (!s.bGameOn || !IsOnMap(s.ctPlayer)) return Announcer::tr("No game is running: F2 starts a new game");
    QStringList items;
    for (int16_t y = 0; y < gnMapHeight; ++y) {
        const QString w = ContentWord(s, MakePos(col, y));
        if (!w.isEmpty()) items << Announcer::tr("%1 in row %2").arg(w).arg(y + 1);
    }
    if (items.isEmpty()) items << CellWord(CellPic::None);
    return Announcer::tr("Column %1: %2").arg(col + 1).arg(items.join(QStringLiteral(", ")));
}

QString RowText(const TurnState& s)
{
    return RowTextAt(s, s.ctPlayer.nY);
}

QString ColumnText(const TurnState& s)
{
    return ColumnTextAt(s, s.ctPlayer.nX);
}

QString StatusText(const TurnState& s)
{
    QStringList parts;
    parts << Announcer::tr("Score %L1").arg(s.lScore);
    parts << Announcer::tr("sites hit %1").arg(s.nSitesHit);
    parts << (s.nReconnects >= 0 ? ReconnectsText(s.nReconnects) : Announcer::tr("no reconnect left"));
    if (s.nDiff == kDiffEasy) {
        parts << Announcer::tr("no net lag on Easy");
    } else {
        parts << Announcer::tr("net lag %1, %2").arg(s.nLag).arg(BandWord(s.band));
    }
    parts << VirusesLeftText(int(s.ctViruses.size()));
    parts << Announcer::tr("difficulty %1").arg(DiffName(s.nDiff));
    if (!s.bGameOn) parts << Announcer::tr("Game over");
    return Join(parts);
}

// ---- The announcer ----

Announcer::Announcer(QMainWindow* window, MapGrid* grid) : QObject(window), m_window(window), m_grid(grid)
{
    InstallAccessibleInterfaces();
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &Announcer::FocusWindowChanged);
    // The map holds the keyboard focus, so that what it says is what the
    // screen reader presents; keys reach the game through the window.
    grid->setFocusPolicy(Qt::StrongFocus);
    grid->setFocus(Qt::OtherFocusReason);

    // A game started from a menu (New Game, a difficulty, a starting site)
    // is said when the command is done. The game start-up begins is counted
    // once the event loop runs.
    for (QAction* item : window->findChildren<QAction*>())
        connect(item, &QAction::triggered, this, &Announcer::SayNewGame, Qt::QueuedConnection);
    QTimer::singleShot(0, this, [this] {
        m_nGameNum = gnGameNum;
        // The keypad profile under a screen reader: once, at start, what
        // the keypad needs to reach the game.
        const ControlProfile* cp = ActiveControlProfile();
        if (AccessibilityOn() && cp && cp->nMoveUp == '8' && cp->nMoveDown == '2')
            Speak(Announcer::tr("With the screen reader's desktop layout the keypad is the screen reader's, Num "
                                "Lock on or off: play on the digit keys above the letters. F1 has the details"));
    });

    // The look commands: function keys that type no character, so that no
    // control profile can bind them and the game never sees them.
    struct Look {
        const char* name;
        QKeyCombination key;
        void (Announcer::*say)();
    };
    const Look looks[] = {
        {"actSayWhere", Qt::Key_F7, &Announcer::SayWhere},
        {"actSayRow", Qt::Key_F8, &Announcer::SayRow},
        {"actSayColumn", Qt::Key_F9, &Announcer::SayColumn},
        {"actSayStatus", Qt::Key_F10, &Announcer::SayStatus},
    };
    const Look more[] = {
        {"actSayViruses", Qt::SHIFT | Qt::Key_F7, &Announcer::SayViruses},
        {"actSayInfected", Qt::SHIFT | Qt::Key_F8, &Announcer::SayInfected},
        {"actCursorToTansy", Qt::Key_F12, nullptr},
        {"actVerbosity", Qt::SHIFT | Qt::Key_F12, &Announcer::CycleVerbosity},
    };
    QList<Look> all(std::begin(looks), std::end(looks));
    all.append(QList<Look>(std::begin(more), std::end(more)));
    for (const Look& l : std::as_const(all)) {
        auto* act = new QAction(window);
        act->setObjectName(QString::fromLatin1(l.name));
        if (l.say) connect(act, &QAction::triggered, this, l.say);
        else connect(act, &QAction::triggered, this, [this] { MoveCursor(CursorMove::ToTansy); });
        window->addAction(act);
        m_lookKeys.append({l.key, act});
    }
    m_verbosity = Verbosity(std::clamp(LoadSpeechVerbosity(), 0, 2));

    // The status strip as pairs: every value label is labelled by its
    // caption.
    const char* pairs[][2] = {
        {"lbSitesHitT", "lblSitesHit"}, {"lblReconnectsT", "lblReconnects"}, {"lblDiffT", "lblDiff"},
        {"lblNetLagT", "lblNetLag"},   {"lblHighScoreT", "lblHighScore"},   {"lblScoreT", "lblScore"},
        {"lblVirusT", "lblVirus"},
    };
    for (const auto& p : pairs) {
        auto* caption = window->findChild<QLabel*>(QString::fromLatin1(p[0]));
        auto* value = window->findChild<QLabel*>(QString::fromLatin1(p[1]));
        if (caption && value) caption->setBuddy(value);
    }
    // The score's blue never changes; its description says it from the start.
    DescribeLook(window->findChild<QLabel*>(QStringLiteral("lblScore")), true);
}

bool Announcer::LookKey(const QKeyEvent& key)
{
    const QKeyCombination pressed(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key()));
    for (const auto& [combination, act] : std::as_const(m_lookKeys)) {
        if (combination != pressed) continue;
        act->trigger();
        return true;
    }
    return false;
}

void Announcer::BeforeKey(int16_t code)
{
    // A key typed during a pause inside a turn is dropped by the game.
    if (m_depth++ > 0 || !AccessibilityOn()) return;
    m_bTurn = true;
    m_code = code;
    m_bHaveEnd = false;
    m_bEndFixed = false;
    m_before = TurnState::Take();
    m_nReconnectsSeen = m_before.nReconnects;
    if (m_grid) {
        m_pictures.resize(m_grid->Cols() * m_grid->Rows());
        for (int r = 0; r < m_grid->Rows(); ++r)
            for (int c = 0; c < m_grid->Cols(); ++c) m_pictures[r * m_grid->Cols() + c] = m_grid->Picture(c, r);
    }
}

void Announcer::NoteMessageBox()
{
    if (!m_bTurn || m_bEndFixed) return;
    // The boxes that close a site come before it is rebuilt. A site hit
    // ends with its own box, the last of them; a death with the box that
    // has taken her reconnect, after which the game-over boxes and the
    // lists (which take the score) change nothing that was played.
    TurnState s = TurnState::Take();
    if (s.PlayerOnThreat()) {
        m_bEndFixed = s.nReconnects < m_nReconnectsSeen;
        m_nReconnectsSeen = std::max(m_nReconnectsSeen, s.nReconnects);
    } else if (!s.bGameOn || !s.ctViruses.isEmpty()) {
        return;
    }
    m_end = std::move(s);
    m_bHaveEnd = true;
}

void Announcer::AfterKey()
{
    if (--m_depth > 0 || !m_bTurn) return;
    m_bTurn = false;
    if (!AccessibilityOn()) return;
    int16_t nDir = 5;
    const KeyCommand cmd = CommandOfKey(m_code, &nDir);
    const TurnState after = TurnState::Take();
    // The cells whose picture changed say so, for a screen reader's copy of
    // the table.
    if (m_grid && m_pictures.size() == m_grid->Cols() * m_grid->Rows()) {
        for (int r = 0; r < m_grid->Rows(); ++r)
            for (int c = 0; c < m_grid->Cols(); ++c)
                if (m_pictures[r * m_grid->Cols() + c] != m_grid->Picture(c, r)) NotifyCellChanged(m_grid, r, c);
    }
    m_nGameNum = after.nGameNum;
    // The review cursor starts again where Tansy stands.
    m_cursor = after.ctPlayer;
    const QString text = TurnAnnouncement(m_before, m_bHaveEnd ? &m_end : nullptr, after, cmd, nDir, m_verbosity);
    if (!text.isEmpty()) Speak(text);
}

void Announcer::SayNewGame()
{
    if (gnGameNum == m_nGameNum) return;
    m_nGameNum = gnGameNum;
    if (!AccessibilityOn() || !gbGameOn) return;
    const TurnState s = TurnState::Take();
    Speak(Join({Announcer::tr("New game"), Announcer::tr("New site: Tansy at %1").arg(PlaceText(s.ctPlayer)),
                ThreatText(s)}));
}

void Announcer::SayWhere()
{
    if (AccessibilityOn()) Speak(WhereText(TurnState::Take(), m_verbosity));
}

// The review cursor's place, on Tansy when it has none on this map.
static Coord CursorOrTansy(Coord cursor, const TurnState& s)
{
    return IsOnMap(cursor) ? cursor : s.ctPlayer;
}

void Announcer::SayRow()
{
    if (!AccessibilityOn()) return;
    const TurnState s = TurnState::Take();
    Speak(RowTextAt(s, CursorOrTansy(m_cursor, s).nY));
}

void Announcer::SayColumn()
{
    if (!AccessibilityOn()) return;
    const TurnState s = TurnState::Take();
    Speak(ColumnTextAt(s, CursorOrTansy(m_cursor, s).nX));
}

void Announcer::SayViruses()
{
    if (AccessibilityOn()) Speak(VirusesText(TurnState::Take()));
}

void Announcer::SayInfected()
{
    if (AccessibilityOn()) Speak(InfectedText(TurnState::Take()));
}

void Announcer::MoveCursor(CursorMove move)
{
    if (!AccessibilityOn()) return;
    const TurnState s = TurnState::Take();
    if (!s.bGameOn || !IsOnMap(s.ctPlayer)) {
        Speak(CursorText(s, s.ctPlayer, m_verbosity));
        return;
    }
    Coord c = CursorOrTansy(m_cursor, s);
    const int16_t right = int16_t(gnMapWidth - 1), bottom = int16_t(gnMapHeight - 1);
    const Coord was = c;
    switch (move) {
    case CursorMove::Left: c.nX = std::max<int16_t>(0, int16_t(c.nX - 1)); break;
    case CursorMove::Right: c.nX = std::min<int16_t>(right, int16_t(c.nX + 1)); break;
    case CursorMove::Up: c.nY = std::max<int16_t>(0, int16_t(c.nY - 1)); break;
    case CursorMove::Down: c.nY = std::min<int16_t>(bottom, int16_t(c.nY + 1)); break;
    case CursorMove::RowStart: c.nX = 0; break;
    case CursorMove::RowEnd: c.nX = right; break;
    case CursorMove::ColumnTop: c.nY = 0; break;
    case CursorMove::ColumnBottom: c.nY = bottom; break;
    case CursorMove::ToTansy: c = s.ctPlayer; break;
    }
    m_cursor = c;
    const QString cell = CursorText(s, c, m_verbosity);
    // A step that the edge stops says the edge before the cell again.
    const bool bStep = move == CursorMove::Left || move == CursorMove::Right || move == CursorMove::Up ||
                       move == CursorMove::Down;
    Speak(bStep && PosEqual(c, was) ? Announcer::tr("edge, %1").arg(cell) : cell);
}

void Announcer::SetVerbosity(Verbosity v)
{
    m_verbosity = v;
    SaveSpeechVerbosity(int(v));
}

void Announcer::CycleVerbosity()
{
    if (!AccessibilityOn()) return;
    const Verbosity next = Verbosity((int(m_verbosity) + 1) % 3);
    SetVerbosity(next);
    switch (next) {
    case Verbosity::Terse: Speak(Announcer::tr("Speech terse")); break;
    case Verbosity::Normal: Speak(Announcer::tr("Speech normal")); break;
    case Verbosity::Full: Speak(Announcer::tr("Speech full")); break;
    }
}

void Announcer::SayStatus()
{
    if (AccessibilityOn()) Speak(StatusText(TurnState::Take()));
}

void Announcer::Speak(const QString& text)
{
    if (!m_grid || !AccessibilityOn()) return;
    m_last = text;
    // Said while a box of the turn may still hold the focus: said again
    // once the main window has it back, after the quiet step, which would
    // cut it short.
    if (m_bInOwnWindow) m_bSpokeAway = true;
    // A fresh notification for every text, the same text twice too.
    SetMapAnnouncement(m_grid, text);
}

void Announcer::FocusWindowChanged(QWindow* w)
{
    if (!m_window) return;
    if (!w) {
        // Another program has the keyboard: coming back from it, the screen
        // reader's reading of the window is the player's bearings.
        m_bInOwnWindow = m_bSpokeAway = false;
        return;
    }
    // A menu takes nothing from the main window.
    if (w->type() == Qt::Popup || w->type() == Qt::ToolTip) return;
    if (w != m_window->windowHandle()) {
        m_bInOwnWindow = true;
        return;
    }
    if (!m_bInOwnWindow) return;
    m_bInOwnWindow = false;
    // Qt has told the screen reader of the window's activation and the
    // map's focus by now (the focus window's change is the last of it), and
    // nothing the map says after the box has gone out yet, unless the turn
    // spoke while the box still had the keyboard.
    if (!m_grid || !AccessibilityOn()) return;
    QuietReturn(m_grid);
    if (m_bSpokeAway) {
        m_bSpokeAway = false;
        SetMapAnnouncement(m_grid, m_last);
    }
}

void Announcer::DescribeLook(QLabel* label, bool bAlways)
{
    if (!label || (!bAlways && !AccessibilityOn())) return;
    const QColor fore = label->palette().color(QPalette::WindowText);
    const QColor back = label->palette().color(QPalette::Window);
    QString look;
    const QString name = label->objectName();
    if (name == QLatin1String("lblScore") && fore == QColor(0, 0, 255)) {
        look = Announcer::tr("in blue");
    } else if (name == QLatin1String("lblVirus") && fore == QColor(255, 0, 0)) {
        look = Announcer::tr("in red: the most viruses a site holds");
    } else if (name == QLatin1String("lblNetLag")) {
        if (back == QColor(0, 0, 0)) look = Announcer::tr("black: timed out");
        else if (back == QColor(255, 0, 0)) look = Announcer::tr("red band");
        else if (back == QColor(255, 255, 0)) look = Announcer::tr("yellow band");
        else if (back == QColor(0, 0, 255)) look = Announcer::tr("blue band");
        else look = Announcer::tr("no lag");
    }
    const QString tip = label->toolTip();
    label->setAccessibleDescription(look.isEmpty() ? tip : Announcer::tr("%1; %2").arg(tip, look));
}
