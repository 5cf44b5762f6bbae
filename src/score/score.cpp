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

namespace {

// The tables' values at program start and after InitScore.
constexpr std::array<int16_t, 5> kScoreModStart{0, 1, 5, 25, 150};
constexpr std::array<int32_t, 9> kBasePointsStart{0, 3, 20, 1, 2, 25, 45, 5, 1};
constexpr std::array<int32_t, 5> kExtraLifeStart{0, 2000, 10000, 25000, 60000};

} // namespace

int32_t glScore = 0;
std::array<int16_t, 5> glScoreMod = kScoreModStart;
std::array<int32_t, 9> glBasePoints = kBasePointsStart;
std::array<int32_t, 9> glPoints{};
std::array<int32_t, 5> glExtraLife = kExtraLifeStart;
int32_t glNextLife = 0;
QList<ScoreMesg> gScoreMesg{ScoreMesg{}};
int16_t gnScoreMesgNum = 0;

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
    glScore = 0;
    glNextLife = 0;
    gScoreMesg = {ScoreMesg{}};
    gnScoreMesgNum = 0;
    glPoints.fill(0);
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

void AddPoints(int16_t nEvent)
{
    const int32_t lOriginal = glScore;
    int32_t lBonus = 0;
    bool bInvalid = false;
    QString szComment;
    const int d = Diff();

    auto award = [&](int32_t points) {
        lBonus = points;
        glScore = SatAdd<int32_t>(glScore, lBonus);
    };

    if (nEvent < 1 || nEvent > 8) {
        const QString text =
            QStringLiteral("Invalid score event [") + QString::number(nEvent) + QLatin1Char(']');
        ShowMsg(text, kMsgOk, QStringLiteral("AddPoints Error"), QString());
        if (DebugOn()) {
            szComment = text;
            bInvalid = true;
        }
    } else {
        switch (nEvent) {
        case kEventVirusDied:
        case 3:
        case 4:
            award(glPoints[nEvent]);
            break;
        case kEventSiteHit:
            award(SatAdd<int32_t>(glPoints[kEventSiteHit],
                                  SatMul<int32_t>(glScoreMod[d] * 2LL, gnSitesHit)));
            AddPoints(kEventNoLinkBonus);
            AddPoints(kEventFewMovesBonus);
            AddPoints(kEventLowLagBonus);
            break;
        case kEventNoLinkBonus:
            if (gbScoreNoLinkSite) {
                award(glPoints[kEventNoLinkBonus]);
                ShowScore();
                ShowMsg(QStringLiteral("Amazing!  You hit the site without having to link!\nBonus ") +
                            FormatScore(lBonus) + QStringLiteral(" points awarded!"),
                        kMsgOk, kBonusTitle, kBonusSound);
            }
            break;
        case kEventFewMovesBonus:
            if (gnMoveCount <= 8) {
                // Real division rounded half to even; exact with the standard tables.
                const double exact = static_cast<double>(glPoints[kEventFewMovesBonus]) * (10 - gnMoveCount) / 9.0;
                award(static_cast<int32_t>(
                    std::clamp(std::nearbyint(exact), -2147483648.0, 2147483647.0)));
                ShowScore();
                ShowMsg(QStringLiteral("Good job!  You hit the site making only ") +
                            QString::number(gnMoveCount) + QStringLiteral(" moves!\nBonus ") +
                            FormatScore(lBonus) + QStringLiteral(" points awarded!"),
                        kMsgOk, kBonusTitle, kBonusSound);
            }
            break;
        case 7:
            break;
        case kEventLowLagBonus:
            if (CurOpts().nDiff != kDiffEasy) {
                switch (gbScoreMinLag) {
                case 1: award(SatMul<int32_t>(glPoints[kEventLowLagBonus], 8)); break;
                case 2: award(SatMul<int32_t>(glPoints[kEventLowLagBonus], 4)); break;
                case 3: award(SatMul<int32_t>(glPoints[kEventLowLagBonus], 2)); break;
                default: break;
                }
            }
            break;
        }
        ShowScore();
    }

    if (glScore >= glNextLife) {
        if (gnReconnects >= kMaxReconnects) {
            lBonus = SatMul<int32_t>(glScoreMod[d], 1500);
            glScore = SatAdd<int32_t>(glScore, lBonus);
            ShowScore();
            AddScoreMesg(QStringLiteral("This is unheard of!  You have earned an extra reconnect "
                                        "but you already have the maximum number of reconnects!\n"
                                        "You get ") +
                             FormatScore(lBonus) + QStringLiteral(" extra points instead!"),
                         kExtraSound, kMsgOk, kExtraTitle);
            glNextLife = SatAdd<int32_t>(glNextLife, lBonus);
        } else {
            gnReconnects = SatAdd<int16_t>(gnReconnects, 1);
            View().SetLabelText(StatusLabel::Reconnects, QString::number(gnReconnects));
            AddScoreMesg(QStringLiteral("Unbelieveable!  You have earned an extra reconnect!\n"
                                        "Keep going, webmaster!"),
                         kExtraSound, kMsgOk, kExtraTitle);
        }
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
