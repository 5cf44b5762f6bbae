// Score events, bonuses, extra reconnects and the pending score messages.
#include "score/score.h"

#include <algorithm>
#include <cmath>

#include "trace/tracelog.h"
#include "state/gamestate.h"
#include "state/profiles.h"
#include "platform/arith.h"
#include "platform/textformat.h"
#include "screen/seam.h"
#include "screen/view.h"

ScoreState gScoreState;

namespace {

// The current difficulty as an index into the per-difficulty tables; a
// difficulty outside 1 to 4 (a hand-edited options file) counts as Normal.
int Diff()
{
    const int16_t d = CurOpts().nDiff;
    return ValidDiff(d) ? d : kDiffNormal;
}

const QString kBonusTitle = QStringLiteral("Bonus Points");
const QString kBonusSound = QStringLiteral("jad0025a3.mp3");
const QString kExtraTitle = QStringLiteral("Extra Reconnect");
const QString kExtraSound = QStringLiteral("comp-extra life.mp3");

} // namespace

int32_t ExtraLifeOfDiff()
{
    return glExtraLife[Diff()];
}

void ShowScore()
{
    View().SetLabelText(StatusLabel::Score, FormatScore(glScore));
}

void ResetScoreModule()
{
    gScoreState = ScoreState{};
}

void InitScore()
{
    glScoreMod = kScoreModStart;
    glExtraLife = kExtraLifeStart;
    glBasePoints = kBasePointsStart;
    gnScoreMesgNum = 0;
    gScoreMesg = {ScoreMesg{}};
    gbScoreNoLinkSite = true;
    gnMoveCount = 0;
    SetPoints();
}

void SetPoints()
{
    const int d = Diff();
    for (int i = 1; i <= 8; ++i) glPoints[i] = SatMul<int32_t>(glScoreMod[d], glBasePoints[i]);
    if (DebugOn()) {
        QString list = QStringLiteral("{ ");
        for (int i = 1; i <= 8; ++i) list += QString::number(glPoints[i]) + QLatin1Char(' ');
        list += QLatin1Char('}');
        DebugWrite(DebugRec(QStringLiteral("SetPoints"))
                       .Var(1, QStringLiteral("gopOpts(gnOpt).nDiff"), CurOpts().nDiff)
                       .Var(2, QStringLiteral("glScoreMod(gopOpts(gnOpt).nDiff)"), glScoreMod[d])
                       .Var(3, QStringLiteral("glPoints(1-8)"), list));
    }
}

namespace {

// Adds points to the score and returns them.
int32_t Award(int32_t lPoints)
{
    glScore = SatAdd<int32_t>(glScore, lPoints);
    return lPoints;
}

// The site was hit without a link: points and a box.
int32_t NoLinkBonus()
{
    if (!gbScoreNoLinkSite) return 0;
    const int32_t lBonus = Award(glPoints[kEventNoLinkBonus]);
    ShowScore();
    ShowMsg(QStringLiteral("Amazing!  You hit the site without having to link!\nBonus ") +
                FormatScore(lBonus) + QStringLiteral(" points awarded!"),
            kMsgOk, kBonusTitle, kBonusSound);
    return lBonus;
}

// The site was hit in eight moves or fewer: the fewer, the more points, and
// a box.
int32_t FewMovesBonus()
{
    if (gnMoveCount > 8) return 0;
    // Real division rounded half to even; exact with the standard tables.
    const double exact = static_cast<double>(glPoints[kEventFewMovesBonus]) * (10 - gnMoveCount) / 9.0;
    const int32_t lBonus =
        Award(static_cast<int32_t>(std::clamp(std::nearbyint(exact), -2147483648.0, 2147483647.0)));
    ShowScore();
    ShowMsg(QStringLiteral("Good job!  You hit the site making only ") + QString::number(gnMoveCount) +
                QStringLiteral(" moves!\nBonus ") + FormatScore(lBonus) + QStringLiteral(" points awarded!"),
            kMsgOk, kBonusTitle, kBonusSound);
    return lBonus;
}

// Above Easy, the lowest lag band reached on the site earns a multiple of
// the event's points (none from the red band up).
int32_t LowLagBonus()
{
    if (CurOpts().nDiff == kDiffEasy) return 0;
    switch (gbScoreMinLag) {
    case 1: return Award(SatMul<int32_t>(glPoints[kEventLowLagBonus], 8));
    case 2: return Award(SatMul<int32_t>(glPoints[kEventLowLagBonus], 4));
    case 3: return Award(SatMul<int32_t>(glPoints[kEventLowLagBonus], 2));
    default: return 0;
    }
}

// Awards a valid event (1 to 8) and returns its own points. A site hit
// earns points by the sites hit so far, then tries each site bonus as an
// event of its own (each with its own record).
int32_t AwardEvent(int16_t nEvent, int d)
{
    switch (nEvent) {
    case kEventVirusDied:
    case 3:
    case 4:
        return Award(glPoints[nEvent]);
    case kEventSiteHit: {
        const int32_t lBonus = Award(SatAdd<int32_t>(glPoints[kEventSiteHit],
                                                     SatMul<int32_t>(glScoreMod[d] * 2LL, gnSitesHit)));
        AddPoints(kEventNoLinkBonus);
        AddPoints(kEventFewMovesBonus);
        AddPoints(kEventLowLagBonus);
        return lBonus;
    }
    case kEventNoLinkBonus: return NoLinkBonus();
    case kEventFewMovesBonus: return FewMovesBonus();
    case kEventLowLagBonus: return LowLagBonus();
    default: return 0;  // event 7 earns nothing
    }
}

// An extra reconnect earned with the maximum already held is paid in
// points instead (returned), with its message queued; the next mark moves
// on by those points as well.
int32_t PayReconnectInPoints(int d)
{
    const int32_t lInstead = Award(SatMul<int32_t>(glScoreMod[d], 1500));
    ShowScore();
    AddScoreMesg(QStringLiteral("This is unheard of!  You have earned an extra reconnect "
                                "but you already have the maximum number of reconnects!\n"
                                "You get ") +
                     FormatScore(lInstead) + QStringLiteral(" extra points instead!"),
                 kExtraSound, kMsgOk, kExtraTitle);
    glNextLife = SatAdd<int32_t>(glNextLife, lInstead);
    return lInstead;
}

// One more reconnect, shown at once, with its message queued.
void GrantExtraReconnect()
{
    gnReconnects = SatAdd<int16_t>(gnReconnects, 1);
    View().SetLabelText(StatusLabel::Reconnects, QString::number(gnReconnects));
    AddScoreMesg(QStringLiteral("Unbelieveable!  You have earned an extra reconnect!\n"
                                "Keep going, webmaster!"),
                 kExtraSound, kMsgOk, kExtraTitle);
}

} // namespace

void AddPoints(int16_t nEvent)
{
    const int32_t lOriginal = glScore;
    int32_t lBonus = 0;
    bool bInvalid = false;
    QString szComment;
    const int d = Diff();

    if (nEvent < 1 || nEvent > 8) {
        const QString text =
            QStringLiteral("Invalid score event [") + QString::number(nEvent) + QLatin1Char(']');
        ShowMsg(text, kMsgOk, QStringLiteral("AddPoints Error"), QString());
        if (DebugOn()) {
            szComment = text;
            bInvalid = true;
        }
    } else {
        lBonus = AwardEvent(nEvent, d);
        ShowScore();
    }

    // The score has reached the next extra-reconnect mark. Points paid in
    // place of a reconnect stand as this call's bonus in its record.
    if (glScore >= glNextLife) {
        if (gnReconnects >= kMaxReconnects) lBonus = PayReconnectInPoints(d);
        else GrantExtraReconnect();
        glNextLife = SatAdd<int32_t>(glNextLife, glExtraLife[d]);
    }

    if (DebugOn()) {
        DebugRec rec(QStringLiteral("AddPoints"));
        rec.In(1, QStringLiteral("nEvent"), nEvent)
            .Var(1, QStringLiteral("original glScore"), lOriginal)
            .Var(2, QStringLiteral("lBonus"), lBonus)
            .Var(3, QStringLiteral("new glScore"), SatAdd<int32_t>(lOriginal, lBonus))
            .Comment(szComment);
        DebugWrite(rec, bInvalid, bInvalid);
    }
}

void AddScoreMesg(const QString& szMesg, const QString& szSound, int32_t msButtons,
                  const QString& szTitle)
{
    gnScoreMesgNum = SatAdd<int16_t>(gnScoreMesgNum, 1);
    gScoreMesg.append(ScoreMesg{szMesg, msButtons, szTitle, szSound});
    if (DebugOn()) {
        DebugWrite(DebugRec(QStringLiteral("AddScoreMesg"))
                       .In(1, QStringLiteral("szMesg"), szMesg)
                       .In(2, QStringLiteral("msButtons"), msButtons)
                       .In(3, QStringLiteral("szTitle"), szTitle)
                       .Var(1, QStringLiteral("gnScoreMesgNum"), gnScoreMesgNum)
                       .Comment(QStringLiteral("szSound=") + szSound));
    }
}

void WriteScoreMesg()
{
    if (gnScoreMesgNum == 0) return;
    if (DebugOn()) {
        DebugWrite(DebugRec(QStringLiteral("WriteScoreMesg"), true)
                       .Var(1, QStringLiteral("gnScoreMesgNum"), gnScoreMesgNum));
    }
    const QList<ScoreMesg> pending = gScoreMesg.mid(1, gnScoreMesgNum);
    for (const ScoreMesg& m : pending)
        ShowMsg(m.szMesg, static_cast<int16_t>(m.msButtons), m.szTitle, m.szSound);
    gnScoreMesgNum = 0;
    gScoreMesg = {ScoreMesg{}};
}
