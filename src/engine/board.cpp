// The map look-ups every command and virus step makes, and drawing the
// viruses and their count.
#include "engine/board.h"

#include <algorithm>
#include <bit>

#include "engine/engine.h"
#include "screen/view.h"
#include "state/profiles.h"
#include "trace/tracelog.h"

// An upward step lowers nY: 7 takes (5, 5) to (4, 4). Direction 5 and values outside 1 to 9 leave
// the position as it is. The result may lie off the map, which MovePlayer, for one, tests
// afterwards.
void MoveNumDir(Coord& ctPos, int16_t nDir)
{
    const Coord before = ctPos;
    int dx = 0;
    int dy = 0;
    switch (nDir) {
    case 7: dx = -1; dy = -1; break;
    case 8: dy = -1; break;
    case 9: dx = 1; dy = -1; break;
    case 4: dx = -1; break;
    case 6: dx = 1; break;
    case 1: dx = -1; dy = 1; break;
    case 2: dy = 1; break;
    case 3: dx = 1; dy = 1; break;
    default: break;
    }
    // Positions stay near the map, so the sum never leaves 16 bits; clamp
    // anyway so that no caller can overflow a coordinate.
    ctPos.nX = static_cast<int16_t>(std::clamp(ctPos.nX + dx, -32768, 32767));
    ctPos.nY = static_cast<int16_t>(std::clamp(ctPos.nY + dy, -32768, 32767));
    if (DebugOn()) {
        DebugWrite(DebugRec(QStringLiteral("MoveNumDir"))
                       .In(1, QStringLiteral("ctPos"), PosText(before))
                       .In(2, QStringLiteral("nDir"), nDir)
                       .Ret(QStringLiteral("ctPos"), PosText(ctPos)));
    }
}

// Returns the index of the first live virus on the cell, or 0 for none, which is unambiguous
// because the records start at 1. With nSkipVirus 0 no virus is left out.
int16_t CheckVirus(Coord ctPos, int16_t nSkipVirus)
{
    return CheckVirusFrom(ctPos, nSkipVirus, 1);
}

int16_t CheckVirusFrom(Coord ctPos, int16_t nSkipVirus, int16_t nFrom)
{
    // Positions compared as one 32-bit word: this loop is the inner loop of
    // every crash check.
    static_assert(sizeof(Coord) == sizeof(uint32_t));
    const uint32_t key = std::bit_cast<uint32_t>(ctPos);
    // The raw pointer has no bounds check, so gnVirusLive must stay below the list's size and
    // nFrom must be at least 1.
    const Coord* virus = gctVirusPos.constData();
    const int n = gnVirusLive;
    for (int i = nFrom; i <= n; ++i) {
        // Skipping one index lets a caller look for other viruses on a virus's own cell; a second
        // virus at the same position is still found.
        if (std::bit_cast<uint32_t>(virus[i]) == key && i != nSkipVirus) {
            if (DebugOn()) {
                DebugWrite(DebugRec(QStringLiteral("CheckVirus"))
                               .In(1, QStringLiteral("ctPos"), PosText(ctPos))
                               .In(2, QStringLiteral("nSkipVirus"), nSkipVirus)
                               .Ret(QStringLiteral("gctVirusPos - index"), i));
            }
            return static_cast<int16_t>(i);
        }
    }
    return 0;
}

// Returns the first matching record's index, or 0 when none matches or the count is 0.
int16_t CheckInfected(Coord ctPos)
{
    const Coord* infected = gctInfectedPos.constData();
    const int16_t n = gnInfectedCount;
    for (int16_t i = 1; i <= n; ++i) {
        if (PosEqual(infected[i], ctPos)) {
            if (DebugOn()) {
                DebugWrite(DebugRec(QStringLiteral("CheckInfected"))
                               .In(1, QStringLiteral("ctPos"), PosText(ctPos))
                               .Ret(QStringLiteral("gctInfectedPos - index"), i));
            }
            return i;
        }
    }
    return 0;
}

int16_t CheckDownServers(Coord ctPos)
{
    const Coord* down = gctDownServerPos.constData();
    for (int16_t i = 1; i <= gnDownServerCount; ++i) {
        if (PosEqual(down[i], ctPos)) {
            if (DebugOn()) {
                DebugWrite(DebugRec(QStringLiteral("CheckDownServers"))
                               .In(1, QStringLiteral("ctPos"), PosText(ctPos))
                               .Ret(QStringLiteral("gctDownServerPos - index"), i));
            }
            return i;
        }
    }
    return 0;
}

// Down servers and cells off the map are never free; bCheckObjects also rules out viruses and the
// mouse. Infected cells are not looked at, so a caller that must avoid them has to ask
// CheckInfected itself.
bool IsCellFree(Coord ctPos, bool bCheckObjects)
{
    if (CheckDownServers(ctPos) != 0) return false;
    if (!IsOnMap(ctPos)) return false;
    if (bCheckObjects) {
        if (CheckVirus(ctPos, 0) != 0) return false;
        if (PosEqual(ctPos, gctPlayerPos)) return false;
    }
    return true;
}

void DrawViruses()
{
    GameView& view = View();
    for (int16_t i = 1; i <= gnVirusLive; ++i) {
        view.SelectCell(gctVirusPos[i]);
        view.SetCellPicture(CellPic::Virus);
    }
}

// Works from the current positions and count, so it has to run before either changes; otherwise
// the pictures on the old cells stay.
void EraseViruses()
{
    GameView& view = View();
    for (int16_t i = 1; i <= gnVirusLive; ++i) {
        view.SelectCell(gctVirusPos[i]);
        view.SetCellPicture(CellPic::None);
    }
}

void ShowVirusCount()
{
    GameView& view = View();
    view.SetLabelText(StatusLabel::Virus, QString::number(gnVirusLive));
    // At 29, say, a default QColor is passed instead of red; Qt treats it as invalid, so it names
    // no colour.
    view.SetLabelForeColor(StatusLabel::Virus, gnVirusLive == 30 ? GameColors::Red : QColor());
}
