// The high-score file Ombrixhscore.dat: the whole table as one scrambled
// line. Both the load and the write pass the plain text through the
// temporary file Ombrixhscore.tmp, which is gone again when they return,
// failures included. That file holds the names in the clear and is ours
// alone: whatever stands at its name (a file, or a link planted to make us
// write elsewhere) is removed first, and it is created anew, exclusively,
// never through a link, readable by its owner only. Where it cannot be made
// or read back (a full disk, a read-only folder, a folder at its name), the
// plain text is taken as it is in memory: the copy would have held the same
// bytes, so the lists load, show and save all the same.
//
// The stored file is written whole under a new name and renamed over the
// old one (through a link to wherever the link leads), so a crash or a full
// disk keeps the old lists, and every failure is reported with the path
// that failed. A stored file that fails to load part-way is damaged: a copy
// of it is kept (Ombrixhscore.dat.damaged, then .damaged.2, ...; the same
// damage once, however often it is loaded) before any write can replace it,
// so no entry it holds is lost to a table that did not come from it. Clear
// All is such a write: it makes a copy still owed, or fails.
#include "score/highscorefile.h"

#include <cerrno>

#include "state/profiles.h"
#include "trace/tracelog.h"
#include "platform/diskfile.h"
#include "score/cipher.h"
#include "score/highscores.h"
#include "screen/seam.h"

namespace {

// Any failure of a step: the error to report, the path that failed (none
// for a file that does not hold the lists) and a line to add.
struct Failed {
    FileError err;
    QString szPath;
    QString szNote;
};

void Check(bool ok, const FileFailure& failure)
{
    // A refused file (no plain file, or far too large) says why.
    if (!ok)
        throw Failed{failure.Error(), failure.Path(),
                     failure.refusal == FileFailure::Refusal::None ? QString() : failure.Reason()};
}

// A stored file that a load could not take in, and of which no copy has
// been made yet: it is copied before the next write, which fails while it
// cannot be. gOwed holds its bytes, or is null when it could not even be
// read (it is read again then).
bool gbOweCopy = false;
QByteArray gOwed;

QByteArray ReadAllOf(const QString& name, bool bFollowLinks)
{
    QByteArray bytes;
    FileFailure failure;
    Check(ReadFileBytes(name, bytes, failure, bFollowLinks), failure);
    return bytes;
}

// The plain text by way of the temporary file. Where that file cannot be
// made or read back, the text itself: bMade tells which.
QByteArray ThroughTemp(const QByteArray& plain, bool& bMade)
{
    FileFailure failure;
    QByteArray back;
    bMade = WriteFreshFile(kHighScoreTempName, plain, 0600, failure) &&
            ReadFileBytes(kHighScoreTempName, back, failure, false);
    if (bMade) return back;
    FileFailure ignored;
    RemoveFileOrLink(kHighScoreTempName, ignored);
    return plain;
}

// A stored file holds something beyond a line end.
bool HoldsAnything(const QByteArray& stored)
{
    QByteArray content = stored;
    while (content.endsWith('\n') || content.endsWith('\r')) content.chop(1);
    return !content.isEmpty();
}

// Makes the copy a failed load still owes, before a write replaces the file.
void CopyOwed()
{
    if (!gbOweCopy) return;
    QByteArray stored = gOwed;
    if (stored.isNull()) {
        // Read now; where nothing is there, there is nothing to keep.
        FileFailure failure;
        if (!ReadFileBytes(kHighScoreFileName, stored, failure) && failure.nErrno != ENOENT) Check(false, failure);
    }
    if (HoldsAnything(stored)) {
        QString keptAs;
        FileFailure failure;
        Check(KeepDamagedCopy(kHighScoreFileName, stored, keptAs, failure), failure);
    }
    gbOweCopy = false;
    gOwed = QByteArray();
}

// After a load that failed part-way: a stored file that held anything is
// damaged and kept. The line the load's box adds about it.
QString KeepDamaged(const QByteArray& stored)
{
    if (!HoldsAnything(stored)) return {};
    QString keptAs;
    FileFailure failure;
    if (KeepDamagedCopy(kHighScoreFileName, stored, keptAs, failure))
        return QStringLiteral("A copy of the damaged file was kept as ") + keptAs + QLatin1Char('.');
    gbOweCopy = true;
    gOwed = stored;
    return QStringLiteral("No copy of the damaged file could be made (") + failure.Path() +
           QStringLiteral(": ") + failure.Reason() + QStringLiteral("); it is not replaced until one can be.");
}

void RemoveTemp()
{
    FileFailure failure;
    Check(RemoveFileOrLink(kHighScoreTempName, failure), failure);
}

// Removes the temporary file after a failure, if there is one: a file or a
// link of that name, never a folder that happens to bear it.
void CleanUpTemp()
{
    FileFailure ignored;
    RemoveFileOrLink(kHighScoreTempName, ignored);
}

DebugRec FileRecord(const QString& szProc, bool bBegin)
{
    return DebugRec(szProc, bBegin).Var(1, QStringLiteral("File Name"), kHighScoreFileName);
}

void ReportFailure(const QString& szProc, const QString& szTitle, const Failed& failed)
{
    const FileError& err = failed.err;
    if (DebugOn()) {
        DebugWrite(FileRecord(szProc, false)
                       .Comment(QStringLiteral("Failed to open high score file - Error #") +
                                QString::number(err.nNumber) + QStringLiteral(" - ") +
                                err.szDescription),
                   true, true);
    }
    ShowMsg(QStringLiteral("Failed to open high score file\nError #") + QString::number(err.nNumber) +
                QLatin1Char('\n') + err.szDescription +
                (failed.szPath.isEmpty() ? QString() : QStringLiteral("\nPath: ") + failed.szPath) +
                (failed.szNote.isEmpty() ? QString() : QLatin1Char('\n') + failed.szNote),
            kMsgOk, szTitle, QStringLiteral("powerup2.mp3"));
    CleanUpTemp();
}

bool NumberField(FieldReader& reader, TextField& f, FileError& err)
{
    if (!reader.Next(f)) {
        err = FileError::InputPastEnd();
        return false;
    }
    if (!WholeNumber(f.text) || f.delim != TextField::Delim::Comma) {
        err = FileError::TypeMismatch();
        return false;
    }
    return true;
}

} // namespace

QByteArray HighScoreListText(const HighScoreTable& table)
{
    QByteArray out;
    for (int nType = 0; nType < kHighScoreTypes; ++nType)
        for (int nDiff = kDiffEasy; nDiff <= kDiffNightmare; ++nDiff)
            for (int i = 1; i <= kHighScoreSlots; ++i) {
                const HighScoreRec& e = table[nType][nDiff][i];
                out += QByteArray::number(e.lScore);
                out += ',';
                out += QByteArray::number(e.nSites);
                out += ',';
                out += QuoteField(e.szWebmaster);
                out += "\r\n";
            }
    return out;
}

bool ParseHighScoreList(const QByteArray& plain, HighScoreTable& table, FileError& err)
{
    FieldReader reader(plain);
    TextField f;
    for (int nType = 0; nType < kHighScoreTypes; ++nType)
        for (int nDiff = kDiffEasy; nDiff <= kDiffNightmare; ++nDiff)
            for (int i = 1; i <= kHighScoreSlots; ++i) {
                HighScoreRec e;
                if (!NumberField(reader, f, err)) return false;
                const std::optional<int32_t> score = RoundToInt32(*WholeNumber(f.text));
                if (!NumberField(reader, f, err)) return false;
                const std::optional<int16_t> sites = RoundToInt16(*WholeNumber(f.text));
                if (!score || !sites) {
                    err = FileError::Overflow();
                    return false;
                }
                if (!reader.Next(f)) {
                    err = FileError::InputPastEnd();
                    return false;
                }
                if (f.delim == TextField::Delim::Comma) {
                    err = FileError::TypeMismatch();
                    return false;
                }
                e.lScore = *score;
                e.nSites = *sites;
                e.szWebmaster = f.text;
                table[nType][nDiff][i] = e;
            }
    return true;
}

QByteArray ScrambleHighScores(const QByteArray& plain)
{
    Cipher c;
    c.SetTextBytes(plain);
    c.KeyString(Cipher::BuiltInKey());
    c.DoXor();
    c.Stretch();
    return c.TextBytes();
}

QByteArray UnscrambleHighScores(const QByteArray& stored)
{
    QByteArray text = stored;
    if (text.endsWith("\r\n")) {
        text.chop(2);
    } else if (text.endsWith('\n') || text.endsWith('\r')) {
        text.chop(1);
    }
    Cipher c;
    c.SetTextBytes(text);
    c.KeyString(Cipher::BuiltInKey());
    c.Shrink();
    c.DoXor();
    return c.TextBytes();
}

void LoadHighScores()
{
    const QString szProc = QStringLiteral("LoadHighScores");
    if (DebugOn()) DebugWrite(FileRecord(szProc, true));
    ForgetUncopiedDamage();
    try {
        // A file that is there but cannot be read is not replaced by a
        // write before a copy of it has been made.
        gbOweCopy = true;
        FileFailure failure;
        Check(CreateFileIfMissing(kHighScoreFileName, failure), failure);
        const QByteArray stored = ReadAllOf(kHighScoreFileName, true);
        gbOweCopy = false;
        // An empty file is what the first start leaves before any name has
        // been entered: no lists yet, which is no failure. It reads as the
        // 80 empty entries would.
        if (stored.isEmpty()) {
            ResetHighScores();
            return;
        }
        bool bTemp = false;
        const QByteArray text = ThroughTemp(UnscrambleHighScores(stored) + "\r\n", bTemp);
        FileError err;
        if (!ParseHighScoreList(text, gHighScores, err)) throw Failed{err, {}, KeepDamaged(stored)};
        if (bTemp) RemoveTemp();
    } catch (const Failed& failure) {
        ReportFailure(szProc, QStringLiteral("Error: LoadHighScoresError"), failure);
    }
}

void WriteHighScores()
{
    const QString szProc = QStringLiteral("WriteHighScores");
    if (DebugOn()) DebugWrite(FileRecord(szProc, true));
    try {
        CopyOwed();
        bool bTemp = false;
        const QByteArray plain = ThroughTemp(HighScoreListText(gHighScores), bTemp);
        if (bTemp) RemoveTemp();
        const QByteArray stored = ScrambleHighScores(plain) + "\r\n";
        FileFailure failure;
        Check(ReplaceFile(kHighScoreFileName, stored, 0666, failure), failure);
    } catch (const Failed& failure) {
        ReportFailure(szProc, QStringLiteral("Error: WriteHighScoresError"), failure);
    }
}

void ForgetUncopiedDamage()
{
    gbOweCopy = false;
    gOwed = QByteArray();
}
