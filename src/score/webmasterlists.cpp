// The webmaster lists: qualification and tie rules, the insertion of a
// finished game's score, the name entry of the new entry and the clearing
// of lists.
#include "trace/tracelog.h"
#include "state/gamestate.h"
#include "state/profiles.h"
#include "platform/textformat.h"
#include "score/highscorefile.h"
#include "score/highscores.h"
#include "score/score.h"
#include "score/webmasterlists.h"
#include "screen/seam.h"
#include "screen/view.h"

ListsState gListsState;

namespace {

// The slot at which the current score enters a list, or 0. A score equal
// to an entry in both score and sites does not go before it.
int16_t QualifyingSlot(int nType, int16_t nDiff)
{
    // The first entry beaten decides, so the search has to run from the best slot down. With 500
    // points and 3 sites, an entry of 500 and 3 is passed over, while one of 500 and 2 gives up
    // its slot.
    for (int16_t i = 1; i <= kHighScoreSlots; ++i) {
        const HighScoreRec& e = gHighScores[nType][nDiff][i];
        if (glScore > e.lScore || (glScore == e.lScore && gnSitesHit > e.nSites)) return i;
    }
    return 0;
}

void InsertAt(int nType, int16_t nDiff, int16_t nSlot)
{
    // Runs from the bottom up so that an entry is copied before it is overwritten. For slot 8,
    // entry 9 moves to 10, then 8 to 9, and the old tenth entry drops out; for slot 10 nothing
    // moves.
    for (int16_t k = kHighScoreSlots; k > nSlot; --k)
        gHighScores[nType][nDiff][k] = gHighScores[nType][nDiff][k - 1];
    gHighScores[nType][nDiff][nSlot] = HighScoreRec{glScore, gnSitesHit, QString()};
}

} // namespace

void ResetHighScores()
{
    gListsState = ListsState{};
    ForgetUncopiedDamage();
}

int32_t TopScore(int16_t nDiff)
{
    // The test keeps a bad difficulty from indexing outside the table; the result is then 0, the
    // same as for an empty list.
    return ValidDiff(nDiff) ? gHighScores[1][nDiff][1].lScore : 0;
}

void ShowHighScore()
{
    View().SetLabelText(StatusLabel::HighScore, FormatScore(TopScore(CurOpts().nDiff)));
}

void CheckHighScore()
{
    // Leaving here keeps the slots of an earlier entry as they are.
    if (gbGameInit) return;
    gnGlobalSlot = 0;
    gnPersonalSlot = 0;
    const int16_t nDiff = CurOpts().nDiff;
    // A zero score is kept out here because the tie rule would let it in: with one site hit it
    // beats an empty entry of 0 and 0.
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
            kMsgOk, QStringLiteral("New Webmaster"), QStringLiteral("comp-webmaster qualify.mp3"));
    AddHighScore();
}

void AddHighScore()
{
    if (DebugOn()) DebugWrite(DebugRec(QStringLiteral("AddHighScore"), true));
    const int16_t nDiff = CurOpts().nDiff;
    // A positive slot implies that CheckHighScore found the difficulty valid, so the difficulty
    // must not change between the two calls. One score can enter both lists, at different slots.
    if (gnGlobalSlot > 0) InsertAt(1, nDiff, gnGlobalSlot);
    if (gnPersonalSlot > 0) InsertAt(0, nDiff, gnPersonalSlot);
    View().ShowWebmasterLists(false);
    // Cleared only after the insertions, which read it; a repeated CheckHighScore then cannot
    // enter the same score twice.
    glScore = 0;
}

bool IsOpenNameBox(int16_t nType, int16_t nDiff, int16_t nIndex)
{
    if (nIndex < 1 || nDiff != CurOpts().nDiff) return false;
    const int16_t nSlot = nType == 1 ? gnGlobalSlot : gnPersonalSlot;
    // A closed slot is negative and so matches no box.
    return nSlot > 0 && nSlot == nIndex;
}

bool NameEntered(int16_t nType, int16_t nDiff, int16_t nIndex, const QString& szName)
{
    if (!IsOpenNameBox(nType, nDiff, nIndex)) return false;
    // Negated, the slot stays highlighted but takes no more typing.
    int16_t& nSlot = nType == 1 ? gnGlobalSlot : gnPersonalSlot;
    // Slot 3 becomes -3, so a second call for the same box fails the test above and cannot replace
    // the name.
    nSlot = static_cast<int16_t>(-nSlot);
    if (DebugOn()) {
        DebugWrite(DebugRec(QStringLiteral("frmHighScore.txtName_LostFocus"))
                       .In(1, QStringLiteral("Index"), nIndex)
                       .Ret(nType == 1 ? QStringLiteral("gnGlobalSlot") : QStringLiteral("gnpersonalSlot"),
                            nSlot)
                       .Var(1, QStringLiteral("nType"), nType)
                       .Var(2, QStringLiteral("nDiff"), nDiff)
                       .Var(3, QStringLiteral("frmHighScore.txtName(Index).Text"), szName));
    }
    // Kept as the file stores it: a character outside Latin-1 becomes "?"
    // here too, so the list shows what the next start will read.
    gHighScores[nType][nDiff][nIndex].szWebmaster = QString::fromLatin1(szName.toLatin1());
    WriteHighScores();
    return true;
}

QString KindText(int16_t nType)
{
    return nType == 0 ? QStringLiteral("your personal") : QStringLiteral("the all-time");
}

QString DiffText(int16_t nDiff)
{
    return DiffName(nDiff).toLower();
}

// The slots describe the current difficulty only, so clearing a list of another difficulty leaves
// an open name box open.
bool ClearCurrentList(int16_t nType, int16_t nDiff)
{
    // Checked before the question is asked, since both values index the table below.
    if ((nType != 0 && nType != 1) || !ValidDiff(nDiff)) return false;
    if (!AskYesNo(QStringLiteral("Are you sure that you want to clear all of ") + KindText(nType) +
                      QStringLiteral(", ") + DiffText(nDiff) + QStringLiteral(" difficulty webmaster list?"),
                  QStringLiteral("Clear Current Webmaster List"), QStringLiteral("question2.mp3")))
        return false;
    if (DebugOn()) {
        DebugWrite(DebugRec(QStringLiteral("frmHighScore.cmdClearCur_Click"))
                       .Var(1, QStringLiteral("nType"),
                            FormatSignedField(nType) + QStringLiteral(" (") + KindText(nType) + QLatin1Char(')'))
                       .Var(2, QStringLiteral("nDiff"),
                            FormatSignedField(nDiff) + QStringLiteral(" (") + DiffText(nDiff) + QLatin1Char(')')));
    }
    for (int i = 1; i <= kHighScoreSlots; ++i) gHighScores[nType][nDiff][i] = HighScoreRec{};
    // The new entry of this list is gone with it: nothing stays highlighted
    // or open for a name.
    if (nDiff == CurOpts().nDiff) (nType == 1 ? gnGlobalSlot : gnPersonalSlot) = 0;
    WriteHighScores();
    return true;
}

bool ClearAllLists()
{
    if (!AskYesNo(QStringLiteral("Are you sure that you want to clear ALL of the webmaster lists?"),
                  QStringLiteral("Clear All Webmaster Lists"), QStringLiteral("question2.mp3")))
        return false;
    if (DebugOn()) DebugWrite(DebugRec(QStringLiteral("frmHighScore.cmdClearAll_Click")));
    // The entries and both slots go; a copy of a damaged file that a failed
    // load still owes stays owed, and the write makes it first.
    const ListsState cleared;
    for (int nType = 0; nType < kHighScoreTypes; ++nType)
        for (int nDiff = 0; nDiff < 5; ++nDiff)
            for (int i = 0; i <= kHighScoreSlots; ++i) gHighScores[nType][nDiff][i] = cleared.gHighScores[nType][nDiff][i];
    gnGlobalSlot = 0;
    gnPersonalSlot = 0;
    WriteHighScores();
    return true;
}
