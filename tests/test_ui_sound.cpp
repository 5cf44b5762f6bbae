// The media player's decoding: whole MP3 files into PCM, and silence for a
// missing or broken file. Nothing here plays audio.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "widgets/soundplayer.h"

// Feeds DecodeMp3File the game's own sounds and a set of unusable inputs, one data row per file.
// Good files must give plausible, audible 16-bit PCM; the others must give a result that is not
// valid.
class TestUiSound : public QObject {
    Q_OBJECT
private slots:
    void decodesEveryGameSound_data();
    void decodesEveryGameSound();
    void unplayableFilesGiveNothing_data();
    void unplayableFilesGiveNothing();
};

void TestUiSound::decodesEveryGameSound_data()
{
    QTest::addColumn<QString>("path");
    const QDir dir(qEnvironmentVariable("OMBRIX_SOURCE_DIR") + QStringLiteral("/assets/sounds"));
    const QStringList files = dir.entryList({QStringLiteral("*.mp3")}, QDir::Files);
    // A wrong source directory would list no files; this fails then instead of leaving the
    // decoding test without rows.
    QVERIFY(files.size() >= 15);
    for (const QString& f : files) QTest::newRow(qPrintable(f)) << dir.filePath(f);
}

void TestUiSound::decodesEveryGameSound()
{
    QFETCH(QString, path);
    const DecodedSound s = DecodeMp3File(path);
    QVERIFY(s.IsValid());
    // Also keeps frameBytes at 2 or 4, so the remainder and division below never divide by zero.
    QVERIFY(s.channels == 1 || s.channels == 2);
    QVERIFY(s.sampleRate >= 8000 && s.sampleRate <= 48000);
    // Whole 16-bit frames; between a tenth of a second and a few seconds.
    const qsizetype frameBytes = 2 * s.channels;
    QCOMPARE(s.pcm.size() % frameBytes, 0);
    // For example, 176400 stereo bytes at 44100 Hz are 44100 frames, or 1 second.
    const double seconds = double(s.pcm.size()) / frameBytes / s.sampleRate;
    QVERIFY2(seconds > 0.1 && seconds < 5.0, qPrintable(QString::number(seconds)));
    // Not silence.
    const auto* samples = reinterpret_cast<const int16_t*>(s.pcm.constData());
    int loud = 0;
    // Widening to int before abs keeps -32768 in range.
    for (qsizetype i = 0; i < s.pcm.size() / 2; ++i) loud = std::max(loud, std::abs(int(samples[i])));
    QVERIFY(loud > 1000);
}

void TestUiSound::unplayableFilesGiveNothing_data()
{
    QTest::addColumn<QByteArray>("content");  // null: no file at all
    QTest::newRow("missing") << QByteArray();
    // Empty but not null, so a file of zero length is written.
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("text") << QByteArray("This is not an MP3 file at all.\n").repeated(50);
    // The repeated byte never forms the run of set bits that starts an MPEG audio frame.
    QTest::newRow("noise") << QByteArray(4096, char(0xA5));
}

void TestUiSound::unplayableFilesGiveNothing()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sound.mp3"));
    if (!content.isNull()) {
        // Leaving this block closes the file, so the content is on disk before decoding.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QVERIFY(!DecodeMp3File(path).IsValid());
}

QTEST_MAIN(TestUiSound)
#include "test_ui_sound.moc"
