// The high-score file: the stored form, the round trip of all 80 entries,
// the temporary file and the failure handling.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QMap>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#include "gamefixture.h"
#include "testfiles.h"
#include "platform/diskfile.h"
#include "platform/random.h"
#include "score/cipher.h"
#include "score/highscorefile.h"
#include "score/highscores.h"

namespace {


unsigned ModeOf(const QString& name)
{
    struct stat st {};
    if (::stat(QFile::encodeName(name).constData(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

bool TempFileLeft()
{
    const QFileInfo fi(kHighScoreTempName);
    return fi.exists() && !fi.isDir();
}

HighScoreRec& Entry(int index)
{
    // File order: kind, then difficulty 1 to 4, then slot 1 to 10.
    return gHighScores[index / 40][index / 10 % 4 + 1][index % 10 + 1];
}

// 80 entries whose names hold every Latin-1 character between them, with
// a double quote, a comma and a line break among them; a few names empty.
void FillEveryCharacter()
{
    for (int i = 0; i < 80; ++i) {
        HighScoreRec& e = Entry(i);
        e.lScore = i == 0 ? 2147483647 : (80 - i) * 1234;
        e.nSites = static_cast<int16_t>(i % 7 == 0 ? 32767 : i);
        QString name;
        for (int c = i; c < 256; c += 80) name += QChar(c);
        if (i % 9 == 4) name.clear();
        e.szWebmaster = name;
    }
    Entry(5).szWebmaster = QStringLiteral("\"quoted\", he said");
    Entry(6).szWebmaster = QStringLiteral("\"");
}

// The plain list text built here from the entries, quotes doubled.
QByteArray ExpectedPlainText()
{
    QByteArray out;
    for (int i = 0; i < 80; ++i) {
        const HighScoreRec& e = Entry(i);
        QByteArray name = e.szWebmaster.toLatin1();
        name.replace("\"", "\"\"");
        out += QByteArray::number(e.lScore) + ',' + QByteArray::number(e.nSites) + ",\"" + name + "\"\r\n";
    }
    return out;
}

QByteArray StoredFor(const QByteArray& plain)
{
    return ScrambleHighScores(plain) + "\r\n";
}

QList<HighScoreRec> Snapshot()
{
    QList<HighScoreRec> all;
    for (int i = 0; i < 80; ++i) all << Entry(i);
    return all;
}

} // namespace

class TestHighScoreFile : public QObject {
    Q_OBJECT

private slots:
    // The first start finds no file and creates it empty; until a name is
    // entered it stays empty. Both are lists without entries, not a failure:
    // no box, no trace of one, nothing left behind. The table reads as empty
    // whatever it held before.
    void missingOrEmptyFileLoadsAsEmptyLists_data()
    {
        QTest::addColumn<bool>("fileThere");
        QTest::newRow("first start: no file") << false;
        QTest::newRow("empty file of an earlier start") << true;
    }
    void missingOrEmptyFileLoadsAsEmptyLists()
    {
        QFETCH(bool, fileThere);
        GameFixture fx;
        fx.EnableLog();
        if (fileThere) WriteFile(kHighScoreFileName, QByteArray());
        Entry(17) = HighScoreRec{300, 2, QStringLiteral("stale")};
        LoadHighScores();
        QVERIFY(fx.view.boxes.isEmpty());
        QVERIFY(fx.view.sounds.isEmpty());
        QVERIFY(QFileInfo(kHighScoreFileName).isFile());
        QCOMPARE(QFileInfo(kHighScoreFileName).size(), 0);
        QVERIFY(!TempFileLeft());
        QCOMPARE(Snapshot(), QList<HighScoreRec>(80));
        const QStringList log = fx.LogLines();
        QVERIFY(log.contains(QStringLiteral("{{ LoadHighScores }} [BEGIN] (variables) File Name=Ombrixhscore.dat")));
        QVERIFY(!log.join(QLatin1Char('\n')).contains(QStringLiteral("Failed to open high score file")));

        // Loaded again, it is still the same empty file and still no box.
        LoadHighScores();
        QVERIFY(fx.view.boxes.isEmpty());
        QCOMPARE(QFileInfo(kHighScoreFileName).size(), 0);
    }

    // Any content at all is a stored list: one that does not load is
    // reported as before, the shortest ones included; one that holds more
    // than a line end is kept as a damaged copy, which the box says.
    void shortestBrokenFilesAreReported_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("copyLine");
        const QString kept = QStringLiteral("\nA copy of the damaged file was kept as Ombrixhscore.dat.damaged.");
        QTest::newRow("one byte") << QByteArray(";") << kept;
        QTest::newRow("line end only") << QByteArray("\r\n") << QString();
        QTest::newRow("a NUL byte") << QByteArray(1, '\0') << kept;
    }
    void shortestBrokenFilesAreReported()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, copyLine);
        GameFixture fx;
        WriteFile(kHighScoreFileName, stored);
        LoadHighScores();
        QCOMPARE(fx.view.BoxTitles(), QStringList{QStringLiteral("Error: LoadHighScoresError")});
        QCOMPARE(fx.view.boxes[0].szMesg,
                 QStringLiteral("Failed to open high score file\nError #62\nInput past end of file") + copyLine);
        QCOMPARE(int16_t(fx.view.boxes[0].nButtons), int16_t(0));
        QCOMPARE(fx.view.sounds, QStringList{QStringLiteral("powerup2.mp3")});
        QCOMPARE(ReadFile(kHighScoreFileName), stored);
        QVERIFY(!TempFileLeft());
        QCOMPARE(Snapshot(), QList<HighScoreRec>(80));
    }

    void everyNameSurvivesTheRoundTrip()
    {
        GameFixture fx;
        FillEveryCharacter();
        const QList<HighScoreRec> written = Snapshot();
        gRandom.SetState(424242);
        WriteHighScores();
        QVERIFY(fx.view.boxes.isEmpty());
        QVERIFY(!TempFileLeft());

        // One line of ';' to 'z', n + (n + 2) div 3 characters, then CR LF.
        const QByteArray stored = ReadFile(kHighScoreFileName);
        const qsizetype n = ExpectedPlainText().size();
        QCOMPARE(stored.size(), n + (n + 2) / 3 + 2);
        QVERIFY(stored.endsWith("\r\n"));
        for (char ch : stored.chopped(2)) QVERIFY2(ch >= ';' && ch <= 'z', QByteArray(1, ch).toHex().constData());
        QCOMPARE(UnscrambleHighScores(stored), ExpectedPlainText());

        ResetHighScores();
        LoadHighScores();
        QVERIFY(fx.view.boxes.isEmpty());
        QVERIFY(!TempFileLeft());
        QCOMPARE(Snapshot(), written);
        // The game's generator is not the scrambler's.
        QCOMPARE(gRandom.State(), uint64_t(424242));
    }

    void namesOutsideLatin1AreStoredAsQuestionMarks()
    {
        GameFixture fx;
        Entry(0) = HighScoreRec{500, 3, QStringLiteral("\u20ac-Man \u00e9")};
        WriteHighScores();
        ResetHighScores();
        LoadHighScores();
        QCOMPARE(Entry(0).szWebmaster, QStringLiteral("?-Man \u00e9"));
    }

    void tracesTheLoadAndTheWrite()
    {
        GameFixture fx;
        fx.EnableLog();
        WriteHighScores();
        LoadHighScores();
        const QStringList log = fx.LogLines();
        QVERIFY(log.contains(QStringLiteral("{{ WriteHighScores }} [BEGIN] (variables) File Name=Ombrixhscore.dat")));
        QVERIFY(log.contains(QStringLiteral("{{ LoadHighScores }} [BEGIN] (variables) File Name=Ombrixhscore.dat")));
        QVERIFY(!log.contains(QStringLiteral("{{ LoadHighScores }} (variables) File Name=Ombrixhscore.dat")));
    }

    void failureIsTracedWithMarkerAndDump()
    {
        GameFixture fx;
        fx.EnableLog();
        WriteFile(kHighScoreFileName, "\r\n");
        LoadHighScores();
        const QStringList log = fx.LogLines();
        const qsizetype at = log.indexOf(QStringLiteral("{{ LoadHighScores }} (variables) File Name=Ombrixhscore.dat"));
        QVERIFY(at >= 3);
        QCOMPARE(log[at - 3], QString());
        QCOMPARE(log[at - 2], QStringLiteral("#-").repeated(45));
        QCOMPARE(log[at - 1], QStringLiteral("-#").repeated(45));
        QCOMPARE(log[at + 1].trimmed(),
                 QStringLiteral("--> Failed to open high score file - Error #62 - Input past end of file"));
        QVERIFY(log.mid(at + 2).contains(QStringLiteral("Begin: DebugWriteAll")));
    }

    void brokenFilesAreReportedAndNeverStopTheGame_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("mayLoadAsGarbage");
        QRandomGenerator rng(7);
        QByteArray random(3000, '\0');
        for (char& ch : random) ch = static_cast<char>(rng.bounded(256));
        QByteArray printable(3000, '\0');
        for (char& ch : printable) ch = static_cast<char>(';' + rng.bounded(64));

        QTest::newRow("line end only") << QByteArray("\r\n") << false;
        QTest::newRow("random bytes") << random << false;
        QTest::newRow("random printable") << printable << true;
        QTest::newRow("plain text") << QByteArray("1500,3,\"Guest\"\r\n") << false;
        QTest::newRow("scrambled short list") << StoredFor("1500,3,\"Guest\"\r\n") << false;
        QTest::newRow("scrambled word") << StoredFor("hello") << false;
        QTest::newRow("number too large")
            << StoredFor(QByteArray("99999999999,1,\"x\"\r\n").repeated(80)) << false;
        QTest::newRow("sites too large") << StoredFor(QByteArray("1,40000,\"x\"\r\n").repeated(80)) << false;
        QTest::newRow("name not the last field")
            << StoredFor(QByteArray("1,2,\"x\",3\r\n").repeated(80)) << false;
    }
    void brokenFilesAreReportedAndNeverStopTheGame()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, mayLoadAsGarbage);
        GameFixture fx;
        WriteFile(kHighScoreFileName, stored);
        LoadHighScores();
        QVERIFY(!TempFileLeft());
        if (mayLoadAsGarbage && fx.view.boxes.isEmpty()) return;
        QCOMPARE(fx.view.BoxTitles(), QStringList{QStringLiteral("Error: LoadHighScoresError")});
        QVERIFY(fx.view.boxes[0].szMesg.startsWith(QStringLiteral("Failed to open high score file\nError #")));
    }

    void truncatedListKeepsTheEntriesReadSoFar()
    {
        GameFixture fx;
        FillEveryCharacter();
        const QList<HighScoreRec> full = Snapshot();
        WriteHighScores();
        // The first 35 lines of the plain text, scrambled.
        const QByteArray plain = ExpectedPlainText();
        qsizetype cut = 0;
        for (int i = 0; i < 35; ++i) cut = plain.indexOf("\r\n", cut) + 2;
        QVERIFY(cut > 0);
        // Entry 5 holds a quoted comma and entry 6 a lone quote; both come
        // before the cut, whose lines still split where they should.
        WriteFile(kHighScoreFileName, StoredFor(plain.left(cut)));

        ResetHighScores();
        Entry(50) = HighScoreRec{7, 7, QStringLiteral("old")};
        LoadHighScores();
        QCOMPARE(fx.view.BoxTitles(), QStringList{QStringLiteral("Error: LoadHighScoresError")});
        const QList<HighScoreRec> now = Snapshot();
        QCOMPARE(now.mid(0, 35), full.mid(0, 35));
        QCOMPARE(now[35], HighScoreRec{});
        QCOMPARE(now[50], (HighScoreRec{7, 7, QStringLiteral("old")}));
        QVERIFY(!TempFileLeft());
    }

    // A folder at the temporary name blocks nothing: the plain text is
    // taken from memory, the write and the load both work, and the folder,
    // the player's, is left as it is.
    void temporaryNameTakenByAFolder()
    {
        GameFixture fx;
        Entry(0) = HighScoreRec{900, 5, QStringLiteral("Ann")};
        WriteHighScores();
        QVERIFY(QDir().mkdir(kHighScoreTempName));

        Entry(0).szWebmaster = QStringLiteral("Changed");
        WriteHighScores();
        QCOMPARE(fx.view.BoxTitles(), QStringList());
        ResetHighScores();
        LoadHighScores();
        QCOMPARE(fx.view.BoxTitles(), QStringList());
        QCOMPARE(Entry(0), (HighScoreRec{900, 5, QStringLiteral("Changed")}));
        QVERIFY(QFileInfo(kHighScoreTempName).isDir());
    }

    // A stored file that fails to load part-way is kept as a copy, byte for
    // byte, before any write replaces it, under the first free name of
    // .damaged, .damaged.2, ...; an earlier copy, or anything else at one
    // of those names, is never overwritten. The load's box says where the
    // copy is. An empty file (the first start) is no damage.
    void damagedFileIsKeptBeforeItIsReplaced_data()
    {
        QTest::addColumn<QStringList>("taken");   // names already in use
        QTest::addColumn<QString>("keptAs");
        QTest::newRow("first") << QStringList() << "Ombrixhscore.dat.damaged";
        QTest::newRow("second") << QStringList{"Ombrixhscore.dat.damaged"} << "Ombrixhscore.dat.damaged.2";
        QTest::newRow("fourth") << QStringList{"Ombrixhscore.dat.damaged", "Ombrixhscore.dat.damaged.2",
                                               "Ombrixhscore.dat.damaged.3"}
                                << "Ombrixhscore.dat.damaged.4";
        QTest::newRow("a folder and a link in the way")
            << QStringList{"folder:Ombrixhscore.dat.damaged", "link:Ombrixhscore.dat.damaged.2"}
            << "Ombrixhscore.dat.damaged.3";
    }
    void damagedFileIsKeptBeforeItIsReplaced()
    {
        QFETCH(QStringList, taken);
        QFETCH(QString, keptAs);
        GameFixture fx;
        FillEveryCharacter();
        const QByteArray plain = ExpectedPlainText();
        qsizetype cut = 0;
        for (int i = 0; i < 50; ++i) cut = plain.indexOf("\r\n", cut) + 2;
        const QByteArray damaged = StoredFor(plain.left(cut));
        WriteFile(kHighScoreFileName, damaged);
        QMap<QString, QByteArray> before;
        for (const QString& t : taken) {
            if (t.startsWith(QLatin1String("folder:"))) {
                QVERIFY(QDir().mkdir(t.mid(7)));
            } else if (t.startsWith(QLatin1String("link:"))) {
                QVERIFY(QFile::link(QStringLiteral("nowhere"), t.mid(5)));
            } else {
                WriteFile(t, "an earlier copy " + t.toLatin1());
                before[t] = ReadFile(t);
            }
        }

        ResetHighScores();
        LoadHighScores();
        QCOMPARE(fx.view.BoxTitles(), QStringList{QStringLiteral("Error: LoadHighScoresError")});
        QCOMPARE(fx.view.boxes[0].szMesg, QStringLiteral("Failed to open high score file\nError #62\n"
                                                         "Input past end of file\nA copy of the damaged file was "
                                                         "kept as ") +
                                              keptAs + QLatin1Char('.'));
        QCOMPARE(ReadFile(keptAs), damaged);
        QCOMPARE(ModeOf(keptAs), 0600u);
        for (auto it = before.cbegin(); it != before.cend(); ++it) QCOMPARE(ReadFile(it.key()), it.value());

        // The write that follows replaces the stored file; the copy stays.
        Entry(60) = HighScoreRec{5, 1, QStringLiteral("After")};
        WriteHighScores();
        QCOMPARE(fx.view.boxes.size(), 1);
        QCOMPARE(ReadFile(keptAs), damaged);
        QVERIFY(ReadFile(kHighScoreFileName) != damaged);
    }

    // Neither a missing file (the first start) nor a line end alone is a
    // damaged list: no copy is kept. The missing file loads as empty lists
    // without a box; the line end is reported as it always was.
    void emptyFileIsNoDamage_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("missing") << QByteArray() << QStringList();
        QTest::newRow("line end only")
            << QByteArray("\r\n")
            << QStringList{QStringLiteral("Failed to open high score file\nError #62\nInput past end of file")};
    }
    void emptyFileIsNoDamage()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QStringList, boxes);
        GameFixture fx;
        if (!stored.isEmpty()) WriteFile(kHighScoreFileName, stored);
        LoadHighScores();
        QStringList shown;
        for (const auto& box : fx.view.boxes) shown << box.szMesg;
        QCOMPARE(shown, boxes);
        QStringList entries = QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QCOMPARE(entries, QStringList{kHighScoreFileName});
    }

    // Where no copy can be made at the load (a full disk), the box says so,
    // and the stored file is not replaced until the copy has been made: a
    // write fails, naming the copy's path, while it cannot be.
    void damagedFileWithoutRoomForItsCopy()
    {
        GameFixture fx;
        const QByteArray damaged = StoredFor("1500,3,\"Guest\"\r\n");
        WriteFile(kHighScoreFileName, damaged);
        const QByteArray copyName = QFile::encodeName(kHighScoreFileName + QStringLiteral(".damaged"));
        bool full = true;
        SetFileOpHook([&full, copyName](FileOp op, const QByteArray& name) {
            return full && name == copyName && (op == FileOp::Write || op == FileOp::Flush) ? ENOSPC : 0;
        });
        ResetHighScores();
        LoadHighScores();
        Entry(0).szWebmaster = QStringLiteral("Named");
        WriteHighScores();
        const QByteArray afterFailedWrite = ReadFile(kHighScoreFileName);
        full = false;
        WriteHighScores();
        SetFileOpHook({});

        QCOMPARE(fx.view.BoxTitles(), (QStringList{QStringLiteral("Error: LoadHighScoresError"),
                                                   QStringLiteral("Error: WriteHighScoresError")}));
        QCOMPARE(fx.view.boxes[0].szMesg,
                 QStringLiteral("Failed to open high score file\nError #62\nInput past end of file\n"
                                "No copy of the damaged file could be made (Ombrixhscore.dat.damaged: ") +
                     QString::fromLocal8Bit(std::strerror(ENOSPC)) +
                     QStringLiteral("); it is not replaced until one can be."));
        QCOMPARE(fx.view.boxes[1].szMesg, QStringLiteral("Failed to open high score file\nError #61\nDisk full\n"
                                                         "Path: Ombrixhscore.dat.damaged"));
        QCOMPARE(afterFailedWrite, damaged);
        QCOMPARE(ReadFile(kHighScoreFileName + QStringLiteral(".damaged")), damaged);
        QCOMPARE(UnscrambleHighScores(ReadFile(kHighScoreFileName)), HighScoreListText(gHighScores));
    }

    void folderThatCannotBeWritten()
    {
        GameFixture fx;
        // A current folder that has gone: nothing can be created in it, not
        // even by the super-user.
        QDir().mkdir(QStringLiteral("gone"));
        QVERIFY(QDir::setCurrent(QStringLiteral("gone")));
        QVERIFY(QDir().rmdir(QDir::currentPath()));

        LoadHighScores();
        WriteHighScores();
        QCOMPARE(fx.view.BoxTitles(), (QStringList{QStringLiteral("Error: LoadHighScoresError"),
                                                   QStringLiteral("Error: WriteHighScoresError")}));
        QVERIFY(!TempFileLeft());
        QVERIFY(!QFileInfo::exists(kHighScoreFileName));
    }

    void storedFileNamedByAFolder()
    {
        GameFixture fx;
        QVERIFY(QDir().mkdir(kHighScoreFileName));
        LoadHighScores();
        WriteHighScores();
        QCOMPARE(fx.view.BoxTitles(), (QStringList{QStringLiteral("Error: LoadHighScoresError"),
                                                   QStringLiteral("Error: WriteHighScoresError")}));
        QVERIFY(!TempFileLeft());
    }
};

QTEST_GUILESS_MAIN(TestHighScoreFile)
#include "test_highscorefile.moc"
