// The high-score file Ombrixhscore.dat: the whole table as one scrambled
// line. Both the load and the write pass the plain text through the
// temporary file Ombrixhscore.tmp, which is gone again when they return,
// failures included. That file holds the names in the clear and is ours
// alone: whatever stands at its name (a file, or a link planted to make us
// write elsewhere) is removed first, and it is created anew, exclusively,
// never through a link, readable by its owner only. The stored file is
// written whole under a new name and renamed over the old one, so a crash
// or a full disk keeps the old lists, and every failure is reported.
#include "score/highscorefile.h"

#include "trace/tracelog.h"
#include "state/profiles.h"
#include "platform/diskfile.h"
#include "score/cipher.h"
#include "score/highscores.h"
#include "screen/seam.h"

namespace {

// Any failure of a step: the error to report.
struct Failed {
    FileError err;
};

void Check(bool ok, const FileFailure& failure)
{
    if (!ok) throw Failed{failure.Error()};
}

void Check(bool ok, const FileError& err)
{
    if (!ok) throw Failed{err};
}

QByteArray ReadAllOf(const QString& name, bool bFollowLinks)
{
    QByteArray bytes;
    FileFailure failure;
    Check(ReadFileBytes(name, bytes, failure, bFollowLinks), failure);
    return bytes;
}

void WriteTemp(const QByteArray& bytes)
{
    FileFailure failure;
    Check(WriteFreshFile(kHighScoreTempName, bytes, 0600, failure), failure);
}

QByteArray ReadTemp()
{
    return ReadAllOf(kHighScoreTempName, false);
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

void ReportFailure(const QString& szProc, const QString& szTitle, const FileError& err)
{
    if (DebugOn()) {
        DebugWrite(FileRecord(szProc, false)
                       .Comment(QStringLiteral("Failed to open high score file - Error #") +
                                QString::number(err.nNumber) + QStringLiteral(" - ") +
                                err.szDescription),
                   true, true);
    }
    ShowMsg(QStringLiteral("Failed to open high score file\nError #") + QString::number(err.nNumber) +
                QLatin1Char('\n') + err.szDescription,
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
    try {
        FileFailure failure;
        Check(CreateFileIfMissing(kHighScoreFileName, failure), failure);
        const QByteArray stored = ReadAllOf(kHighScoreFileName, true);
        // An empty file is what the first start leaves before any name has
        // been entered: no lists yet, which is no failure. It reads as the
        // 80 empty entries would.
        if (stored.isEmpty()) {
            ResetHighScores();
            return;
        }
        const QByteArray plain = UnscrambleHighScores(stored);
        WriteTemp(plain + "\r\n");
        const QByteArray text = ReadTemp();
        FileError err;
        Check(ParseHighScoreList(text, gHighScores, err), err);
        RemoveTemp();
    } catch (const Failed& failure) {
        ReportFailure(szProc, QStringLiteral("Error: LoadHighScoresError"), failure.err);
    }
}

void WriteHighScores()
{
    const QString szProc = QStringLiteral("WriteHighScores");
    if (DebugOn()) DebugWrite(FileRecord(szProc, true));
    try {
        WriteTemp(HighScoreListText(gHighScores));
        const QByteArray plain = ReadTemp();
        RemoveTemp();
        const QByteArray stored = ScrambleHighScores(plain) + "\r\n";
        FileFailure failure;
        Check(ReplaceFile(kHighScoreFileName, stored, 0666, failure), failure);
    } catch (const Failed& failure) {
        ReportFailure(szProc, QStringLiteral("Error: WriteHighScoresError"), failure.err);
    }
}
