// The webmaster lists: qualification and tie rules and the insertion of a
// finished game's score.
#include "debuglog/debuglog.h"
#include "engine/gamestate.h"
#include "options/profiles.h"
#include "platform/textformat.h"
#include "platform/view.h"
#include "score/highscores.h"
#include "score/score.h"
#include "ui/seam.h"

HighScoreRec gHighScores[kHighScoreTypes][5][kHighScoreSlots + 1];
int16_t gnGlobalSlot = 0;
int16_t gnPersonalSlot = 0;

namespace {

bool ValidDiff(int16_t d)
{
    return d >= 1 && d <= 4;
}

// The slot at which the current score enters a list, or 0. A score equal
// to an entry in both score and sites does not go before it.
int16_t QualifyingSlot(int nType, int16_t nDiff)
{
    for (int16_t i = 1; i <= kHighScoreSlots; ++i) {
        const HighScoreRec& e = gHighScores[nType][nDiff][i];
        if (glScore > e.lScore || (glScore == e.lScore && gnSitesHit > e.nSites)) return i;
    }
    return 0;
}

void InsertAt(int nType, int16_t nDiff, int16_t nSlot)
{
    for (int16_t k = kHighScoreSlots; k > nSlot; --k)
        gHighScores[nType][nDiff][k] = gHighScores[nType][nDiff][k - 1];
    gHighScores[nType][nDiff][nSlot] = HighScoreRec{glScore, gnSitesHit, QString()};
}

} // namespace

void ResetHighScores()
{
    for (auto& kind : gHighScores)
        for (auto& list : kind)
            for (auto& e : list) e = HighScoreRec{};
    gnGlobalSlot = 0;
    gnPersonalSlot = 0;
}

int32_t TopScore(int16_t nDiff)
{
    return ValidDiff(nDiff) ? gHighScores[1][nDiff][1].lScore : 0;
}

void ShowHighScore()
{
    View().SetLabelText(StatusLabel::HighScore, FormatScore(TopScore(CurOpts().nDiff)));
}

void CheckHighScore()
{
    if (gbGameInit) return;
    gnGlobalSlot = 0;
    gnPersonalSlot = 0;
    const int16_t nDiff = CurOpts().nDiff;
    if (glScore != 0 && ValidDiff(nDiff)) {
        gnGlobalSlot = QualifyingSlot(1, nDiff);
        gnPersonalSlot = QualifyingSlot(0, nDiff);
    }
    if (gnGlobalSlot <= 0 && gnPersonalSlot <= 0) return;

    if (DebugOn()) {
        DebugWrite(DebugRec(QStringLiteral("CheckHighScore"))
                       .In(1, QStringLiteral("glScore"), glScore)
                       .In(2, QStringLiteral("gopOpts(gnOpt).nDiff"), nDiff)
                       .Var(1, QStringLiteral("gnGlobalSlot"), gnGlobalSlot)
                       .Var(2, QStringLiteral("gnPersonalSlot"), gnPersonalSlot));
    }
    ShowMsg(QStringLiteral("Well done!  A new high score!\nYou shall be added to the webmaster lists!"),
            0, QStringLiteral("New Webmaster"), QStringLiteral("comp-webmaster qualify.mp3"));
    AddHighScore();
}

void AddHighScore()
{
    if (DebugOn()) DebugWrite(DebugRec(QStringLiteral("AddHighScore"), true));
    const int16_t nDiff = CurOpts().nDiff;
    if (gnGlobalSlot > 0) InsertAt(1, nDiff, gnGlobalSlot);
    if (gnPersonalSlot > 0) InsertAt(0, nDiff, gnPersonalSlot);
    View().ShowWebmasterLists(false);
    glScore = 0;
}
