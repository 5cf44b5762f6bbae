// The spoken side of the game for a screen reader: after every command one
// short announcement of what happened, and the look commands (F7 to F10)
// that describe the site on demand. Both reach the screen reader as a
// notification shown in a status bar of the map's (Announce in
// mapaccessible), which Orca speaks by its text alone without the player
// moving the focus.
//
// The announcement is derived in the window layer alone: the game state is
// taken before the key reaches the dispatcher, at every message box the
// turn shows (the state before a site is rebuilt) and after the turn, and
// the three are compared. Nothing runs while no assistive technology is
// active.
#pragma once

#include <QKeyCombination>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>
#include <cstdint>
#include <utility>

#include "engine/engine.h"
#include "state/profiles.h"
#include "screen/view.h"

class MapGrid;
class QLabel;
class QMainWindow;
class QWindow;

// The part of the game state an announcement is made from.
struct TurnState {
    bool bGameOn = false;
    bool bSleep = false;
    bool bWaitOn = false;
    bool bLinking = false;
    Coord ctPlayer;
    QList<Coord> ctViruses;   // the live viruses, in index order
    QList<Coord> ctInfected;  // the infected cells, one entry per crash
    int16_t nSitesHit = 0;
    int16_t nReconnects = 0;
    int16_t nLag = 0;
    LagBand band = LagBand::Blue;
    int16_t nGameNum = 0;
    int16_t nDiff = 0;
    int32_t lScore = 0;

    static TurnState Take();
    bool HasVirusAt(Coord c) const;
    bool IsInfected(Coord c) const;
    // Tansy stands on a virus or an infected cell: she has just died.
    bool PlayerOnThreat() const;
};

// The command a key gives with the active control profile, as the key
// dispatcher matches it; nDir is the direction of a move.
KeyCommand CommandOfKey(int16_t key, int16_t* nDir = nullptr);

// How much is said: the fewest words (the default), whole sentences, or
// whole sentences with every virus after each turn.
enum class Verbosity { Terse = 0, Normal = 1, Full = 2 };

// The announcement of one command. end: the state at the last message box
// that showed the site's end (a death or the last virus's), or nullptr.
QString TurnAnnouncement(const TurnState& before, const TurnState* end, const TurnState& after,
                         KeyCommand cmd, int16_t nDir, Verbosity v = Verbosity::Normal);

// The look commands' texts.
QString WhereText(const TurnState& s, Verbosity v = Verbosity::Normal);
// Every virus, nearest first, as steps from Tansy; every infected cell.
QString VirusesText(const TurnState& s);
QString InfectedText(const TurnState& s);
// The cell at c as the review cursor reads it.
QString CursorText(const TurnState& s, Coord c, Verbosity v);
// "Row 6: ..." for any row, "Column 1: ..." for any column.
QString RowTextAt(const TurnState& s, int16_t row);
QString ColumnTextAt(const TurnState& s, int16_t col);
QString RowText(const TurnState& s);
QString ColumnText(const TurnState& s);
QString StatusText(const TurnState& s);

// "row 3, column 17" for a map position (counted from 1).
QString PlaceText(Coord c);

class QAction;
class QKeyEvent;

class Announcer : public QObject {
    Q_OBJECT
public:
    // window: the main window, which gets the look commands; grid: the map
    // that takes the focus and speaks.
    Announcer(QMainWindow* window, MapGrid* grid);

    // Around the key dispatcher.
    void BeforeKey(int16_t code);
    void AfterKey();
    // A message box is about to open inside the turn.
    void NoteMessageBox();

    // After a menu command: a new game, if it started one.
    void SayNewGame();

    // A look command's key pressed in the main window: the command is done
    // and true returned. The look keys come as key presses, as the game's
    // own keys do, so that a screen reader is told of each (it stops
    // speaking at a key press); as shortcuts they would be taken before it
    // heard of them.
    bool LookKey(const QKeyEvent& key);

    // The look commands.
    void SayWhere();
    void SayRow();
    void SayColumn();
    void SayStatus();
    void SayViruses();
    void SayInfected();

    // The review cursor over the map: it starts on Tansy after every turn
    // and moves without changing anything in the game.
    enum class CursorMove { Left, Right, Up, Down, RowStart, RowEnd, ColumnTop, ColumnBottom, ToTansy };
    void MoveCursor(CursorMove move);
    Coord Cursor() const { return m_cursor; }

    // The verbosity, kept in the window's own settings file.
    Verbosity CurrentVerbosity() const { return m_verbosity; }
    void SetVerbosity(Verbosity v);
    void CycleVerbosity();

    // Speaks a text: the map's description becomes it, with its event.
    void Speak(const QString& text);
    QString LastSpoken() const { return m_last; }

    // The description of a status value label, with its colours when they
    // carry meaning (the lag's band, the full virus count, the score's
    // blue). Only while assistive technology is active, unless bAlways.
    static void DescribeLook(QLabel* label, bool bAlways = false);

private:
    // The focus has gone to another window (w) or come back to the main
    // one; back from one of the game's own windows, the screen reader is
    // kept from reading the window and the map again (QuietReturn).
    void FocusWindowChanged(QWindow* w);

    QPointer<QMainWindow> m_window;
    QPointer<MapGrid> m_grid;
    bool m_bInOwnWindow = false;
    bool m_bSpokeAway = false;
    int m_depth = 0;
    bool m_bTurn = false;
    int16_t m_code = 0;
    TurnState m_before;
    TurnState m_end;
    bool m_bHaveEnd = false;
    bool m_bEndFixed = false;
    int16_t m_nReconnectsSeen = 0;
    int16_t m_nGameNum = 0;
    QVector<CellPic> m_pictures;
    QString m_last;
    Coord m_cursor;
    Verbosity m_verbosity = Verbosity::Terse;
    QList<std::pair<QKeyCombination, QAction*>> m_lookKeys;
};
