// Net lag: links raise it, every tick lowers it by one turn, and its band
// (blue, yellow, red, timeout) is held as the colour of the lag bar.
#include "trace/tracelog.h"
#include "engine/engine.h"
#include "state/profiles.h"
#include "screen/progbarmodel.h"
#include "screen/view.h"

// The band has no variable of its own: it is read back from the bar's colour, and a colour other
// than these three counts as Blue. A colour changed where the bar is painted must change here too.
LagBand CurrentLagBand()
{
    const QColor c = View().NetLagBar().BarColor();
    if (c == GameColors::Black) return LagBand::Timeout;
    if (c == GameColors::Red) return LagBand::Red;
    if (c == GameColors::Yellow) return LagBand::Yellow;
    return LagBand::Blue;
}

// Painting the bar blue also ends a timeout, which LagDown by itself never leaves. gbScoreMinLag
// keeps its value.
void ResetLagDisplay()
{
    GameView& view = View();
    gnLag = 0;
    gnColorLag = 0;
    view.SetLabelText(StatusLabel::NetLag, QStringLiteral("0"));
    view.SetLabelBackColor(StatusLabel::NetLag, GameColors::Grey);
    view.SetLabelForeColor(StatusLabel::NetLag, GameColors::Black);
    ProgBarModel& bar = view.NetLagBar();
    bar.SetValue(0);
    bar.SetBarColor(GameColors::Blue);
}

void LagDown()
{
    // In a timeout gnLag stays frozen, so further ticks do not bring it back into red.
    if (gnLag <= 0 || CurOpts().nDiff == kDiffEasy || CurrentLagBand() == LagBand::Timeout) return;

    gnLag = static_cast<int16_t>(gnLag - 1);
    const int16_t t = gnLag;
    GameView& view = View();
    ProgBarModel& bar = view.NetLagBar();

    QColor barColor, back, fore;
    QString text;
    const char* word;
    int32_t value = t;
    // Tested after the decrement: a lag of 14 drops to 13 and times out, while 13 drops to 12 and
    // shows red 6.
    if (t > 12) {
        gbScoreMinLag = LagBand::Timeout;
        gnColorLag = -1;
        barColor = GameColors::Black;
        value = bar.Max();
        back = GameColors::Black;
        fore = GameColors::White;
        text = QStringLiteral("X");
        word = "timeout";
    } else if (t >= 7) {
        // Only ever raised here, so it keeps the worst band reached; this relies on LagBand's
        // order.
        if (gbScoreMinLag < LagBand::Red) gbScoreMinLag = LagBand::Red;
        // The label counts down within the band: 12 to 7 show 6 to 1, then yellow starts at 4 for
        // a lag of 6.
        gnColorLag = static_cast<int16_t>(t - 6);
        barColor = back = GameColors::Red;
        fore = GameColors::White;
        word = "red";
    } else if (t >= 3) {
        if (gbScoreMinLag < LagBand::Yellow) gbScoreMinLag = LagBand::Yellow;
        gnColorLag = static_cast<int16_t>(t - 2);
        barColor = back = GameColors::Yellow;
        fore = GameColors::Black;
        word = "yellow";
    } else {
        gnColorLag = t;
        barColor = GameColors::Blue;
        // At 0 the label turns grey while the bar stays blue.
        back = gnColorLag > 0 ? GameColors::Blue : GameColors::Grey;
        fore = gnColorLag > 0 ? GameColors::White : GameColors::Black;
        word = "blue";
    }
    // Only the timeout has set its text, so its -1 is never shown.
    if (text.isEmpty()) text = QString::number(gnColorLag);

    bar.SetBarColor(barColor);
    bar.SetValue(value);
    view.SetLabelBackColor(StatusLabel::NetLag, back);
    view.SetLabelForeColor(StatusLabel::NetLag, fore);
    view.SetLabelText(StatusLabel::NetLag, text);

    if (DebugOn()) {
        DebugWrite(DebugRec(QStringLiteral("LagDown"))
                       .Var(1, QStringLiteral("gnLag"), gnLag)
                       .Var(2, QStringLiteral("lag color"), word)
                       .Var(3, QStringLiteral("gnColorLag"), gnColorLag));
    }
}
