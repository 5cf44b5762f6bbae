// The key dispatcher and the player's commands: the eight moves, Wait,
// Pause, the power-up keys and Link, and MovePlayer with its causes of death.
// Form_KeyPress is the engine's: it is named, and traced, after the main
// window's key event that calls it, but the window only hands it the typed
// character code (host/keyinput.h).
#include <optional>

#include "trace/tracelog.h"
#include "engine/engine.h"
#include "state/profiles.h"
#include "platform/arith.h"
#include "screen/progbarmodel.h"
#include "screen/seam.h"
#include "screen/view.h"

namespace {

using Command = KeyCommand;

struct Match {
    Command cmd = Command::None;
    int16_t nDir = 5;
};

// Compares the key with the bindings in the table's order; the first equal
// binding decides. A binding without a command (Dedicated Line) is never
// consulted, so a later binding with the same key still acts.
Match MatchKey(const ControlProfile& cp, int16_t key)
{
    // No key press delivers 0, so an unbound (0) binding never matches.
    if (key == 0) return {};
    for (const KeyBinding& b : kKeyBindings) {
        if (b.cmd != Command::None && cp.*b.field == key) return {b.cmd, b.nDir};
    }
    return {};
}

void ShowPlayerAtRest()
{
    View().SelectCell(gctPlayerPos);
    View().SetCellPicture(PlayerPic(5));
}

QString KeyText(int16_t key)
{
    return QString::number(key) + QStringLiteral(" [") +
           QChar(static_cast<char16_t>(static_cast<uint16_t>(key))) + QLatin1Char(']');
}

// The Link command: the mouse jumps to a random free cell. Above Easy it
// costs lag by the bar's colour, and on a timed-out line nothing happens;
// from Hard up the viruses move after the jump. Returns false when the
// line had timed out (the key press ends without its closing record).
bool LinkPlayer()
{
    gbEndSite = false;
    gnMoveCount = SatAdd<int16_t>(gnMoveCount, 1);
    gnPlayerDir = 5;
    gbLinking = true;
    gbScoreNoLinkSite = false;
    if (CurOpts().nDiff != kDiffEasy) {
        switch (CurrentLagBand()) {
        case LagBand::Blue: gnLag = SatAdd<int16_t>(gnLag, 4); break;
        case LagBand::Yellow: gnLag = SatAdd<int16_t>(gnLag, 5); break;
        case LagBand::Red: gnLag = SatAdd<int16_t>(gnLag, 6); break;
        case LagBand::Timeout:
            gbLinking = false;
            return false;
        }
        gnLag = SatAdd<int16_t>(gnLag, 1);
        LagDown();
    }
    PlaySound(QStringLiteral("ammopu3.mp3"));
    PlacePlayer();
    if (!gbEndSite && CurOpts().nDiff >= kDiffHard) {
        View().Repaint();
        Delay(325);
        VirusTurn();
    }
    return true;
}

} // namespace

void Form_KeyPress(int16_t KeyAscii)
{
    if (gbSleep || !gbGameOn) return;

    gbLinking = false;
    Coord ctTarget = gctPlayerPos;
    bool bLagTick = true;

    if (DebugOn()) {
        DebugWrite(DebugRec(QStringLiteral("frmMain.Form_KeyPress"), true)
                       .In(1, QStringLiteral("KeyAscii"), KeyText(KeyAscii)));
    }

    // The key is matched once, before the command acts: bindings changed
    // during the turn (the Controls window can open while a pause handles
    // events) count from the next key press.
    const ControlProfile* active = ActiveControlProfile();
    const Match m = active ? MatchKey(*active, KeyAscii) : Match{};

    switch (m.cmd) {
    case Command::Move:
        gbEndSite = false;
        gnMoveCount = SatAdd<int16_t>(gnMoveCount, 1);
        gnPlayerDir = m.nDir;
        MoveNumDir(ctTarget, m.nDir);
        if (!MovePlayer(ctTarget)) return;
        if (!gbEndSite) VirusTurn();
        break;
    case Command::Wait:
        gbEndSite = false;
        gbWaitOn = true;
        gnPlayerDir = 5;
        ShowPlayerAtRest();
        bLagTick = false;
        LagDown();
        VirusTurn();
        break;
    case Command::Pause:
        gbEndSite = false;
        gnPlayerDir = 5;
        ShowPlayerAtRest();
        VirusTurn();
        break;
    case Command::AntiVirus:
    case Command::Reboot:
    case Command::Restore:
    case Command::SoftUpgrade:
        break;
    case Command::Backup:
        bLagTick = false;
        break;
    case Command::Link:
        bLagTick = false;
        if (!LinkPlayer()) return;
        break;
    case Command::None:
        if (DebugOn()) {
            DebugWrite(DebugRec(QStringLiteral("frmMain.Form_KeyPress"))
                           .Comment(QStringLiteral("Invalid key pressed")));
        }
        return;
    }

    // Closing step.
    if (bLagTick) LagDown();
    if (DebugOn()) {
        DebugWrite(DebugRec(QStringLiteral("frmMain.Form_KeyPress"))
                       .Var(1, QStringLiteral("gbEndSite"), gbEndSite)
                       .Var(2, QStringLiteral("gnMoveCount"), gnMoveCount)
                       .Var(3, QStringLiteral("gbScoreNoLinkSite"), gbScoreNoLinkSite)
                       .Ret(QStringLiteral("gnPlayerDir"), gnPlayerDir));
    }
}

bool MovePlayer(Coord ctPlayer)
{
    if (CheckDownServers(ctPlayer) != 0 || !IsOnMap(ctPlayer)) return false;

    GameView& view = View();
    if (gctPlayerPos.nX != -1 && gctPlayerPos.nY != -1) {
        view.SelectCell(gctPlayerPos);
        view.SetCellPicture(CellPic::None);
    }
    gctPlayerPos = ctPlayer;

    auto trace = [&](std::optional<DeathCause> nCause, const char* comment) {
        if (!DebugOn()) return;
        DebugRec rec(QStringLiteral("MovePlayer"));
        rec.In(1, QStringLiteral("ctPlayer"), PosText(ctPlayer))
            .Ret(QStringLiteral("sucessful"), true);
        if (nCause) {
            rec.Var(1, QStringLiteral("nCause"), *nCause).Comment(QString::fromLatin1(comment));
        }
        DebugWrite(rec);
    };

    if (CheckInfected(gctPlayerPos) != 0) {
        const DeathCause nCause = gbLinking ? DeathCause::LinkedIntoInfected : DeathCause::WalkedIntoInfected;
        PlayerDead(nCause);
        trace(nCause, "infected underfoot");
        return true;
    }
    if (CheckVirus(gctPlayerPos, 0) != 0) {
        const DeathCause nCause = gbLinking ? DeathCause::LinkedIntoVirus : DeathCause::WalkedIntoVirus;
        PlayerDead(nCause);
        trace(nCause, "virus underfoot");
        return true;
    }
    view.SelectCell(gctPlayerPos);
    view.SetCellPicture(PlayerPic(gnPlayerDir));
    trace(std::nullopt, nullptr);
    return true;
}
