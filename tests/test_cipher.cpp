// The text scrambler: the printable expansion and its inverse, and the key
// stream's independence from the game's generator.
#include <QTest>

#include "platform/random.h"
#include "score/cipher.h"

namespace {

QByteArray Stretched(const QByteArray& plain)
{
    Cipher c;
    c.SetTextBytes(plain);
    c.Stretch();
    return c.TextBytes();
}

QByteArray Shrunk(const QByteArray& stored)
{
    Cipher c;
    c.SetTextBytes(stored);
    c.Shrink();
    return c.TextBytes();
}

QString Scramble(const QString& text, const QString& key)
{
    Cipher c;
    c.Text(text);
    c.KeyString(key);
    c.DoXor();
    c.Stretch();
    return c.Text();
}

QString Unscramble(const QString& text, const QString& key)
{
    Cipher c;
    c.Text(text);
    c.KeyString(key);
    c.Shrink();
    c.DoXor();
    return c.Text();
}

// A text of the given length whose characters run through all 256 codes,
// starting at `offset`.
QByteArray AllCodes(int length, int offset)
{
    QByteArray b(length, '\0');
    for (int i = 0; i < length; ++i) b[i] = static_cast<char>((i * 97 + offset) & 0xFF);
    return b;
}

bool OnlyPrintable(const QByteArray& b)
{
    for (char ch : b)
        if (ch < ';' || ch > 'z') return false;
    return true;
}

} // namespace

class TestCipher : public QObject {
    Q_OBJECT

private slots:
    void stretchLength_data()
    {
        QTest::addColumn<int>("plain");
        QTest::addColumn<int>("stretched");
        QTest::newRow("empty") << 0 << 0;
        QTest::newRow("one") << 1 << 2;
        QTest::newRow("two") << 2 << 3;
        QTest::newRow("three") << 3 << 4;
        QTest::newRow("four") << 4 << 6;
        QTest::newRow("eighty lines") << 1600 << 2134;
    }
    void stretchLength()
    {
        QFETCH(int, plain);
        QFETCH(int, stretched);
        QCOMPARE(Stretched(AllCodes(plain, 0)).size(), stretched);
    }

    // Worked by hand: "ABC" has the low bits 1, 2, 3 and the top bits 1, 1,
    // 1 (16 + 4 + 1 = 21, so 'P'); a lone 255 has 63 ('z') and 3 at weight 16
    // ('k').
    void stretchLayout_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("stretched");
        QTest::newRow("full group") << QByteArray("ABC") << QByteArray("<=>P");
        QTest::newRow("partial group") << QByteArray("\xff") << QByteArray("zk");
        // 0x40: low 0, top 1 at weight 16; 0x80: low 0, top 2 at weight 4.
        QTest::newRow("group and a half") << QByteArray("ABC\x40\x80") << QByteArray("<=>P;;S");
    }
    void stretchLayout()
    {
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, stretched);
        QCOMPARE(Stretched(plain), stretched);
    }

    void shrinkUndoesStretch()
    {
        for (int length = 0; length <= 64; ++length) {
            for (int offset : {0, 85, 170}) {
                const QByteArray plain = AllCodes(length, offset);
                const QByteArray stored = Stretched(plain);
                QVERIFY2(OnlyPrintable(stored), qPrintable(QStringLiteral("length %1").arg(length)));
                QCOMPARE(Shrunk(stored), plain);
            }
        }
        QByteArray every(256, '\0');
        for (int i = 0; i < 256; ++i) every[i] = static_cast<char>(i);
        QCOMPARE(Shrunk(Stretched(every)), every);
    }

    void shrinkOfForeignCharacters_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("plain");
        // '!' is below ';': its position keeps a space; the others decode.
        QTest::newRow("bad low char") << QByteArray("<!>P") << QByteArray("A C");
        // A bad bit character spoils its whole group.
        QTest::newRow("bad bit char") << QByteArray("<=>~") << QByteArray("   ");
        QTest::newRow("one char") << QByteArray("<") << QByteArray();
        QTest::newRow("odd length") << QByteArray("<=>P<") << QByteArray("ABC");
    }
    void shrinkOfForeignCharacters()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, plain);
        QCOMPARE(Shrunk(stored), plain);
    }

    void scrambleRoundTrip()
    {
        QString text;
        for (int i = 0; i < 256; ++i) text += QChar(i);
        text += QStringLiteral("1500,3,\"Guest\"\r\n");
        const QString key = Cipher::BuiltInKey();
        const QString stored = Scramble(text, key);
        QVERIFY(OnlyPrintable(stored.toLatin1()));
        QVERIFY(stored.toLatin1() != Stretched(text.toLatin1()));  // the XOR did something
        QCOMPARE(Unscramble(stored, key), text);

        const QString other = Unscramble(stored, QStringLiteral("abcdefg"));
        QCOMPARE(other.size(), text.size());
        QVERIFY(other != text);
    }

    void builtInKeyIsSevenLowercaseLetters()
    {
        const QString key = Cipher::BuiltInKey();
        QCOMPARE(key.size(), 7);
        for (QChar ch : key) QVERIFY(ch >= QLatin1Char('a') && ch <= QLatin1Char('z'));
    }

    void keyStreamIsItsOwn()
    {
        const QString text = QStringLiteral("900,5,\"Ann\"\r\n500,3,\"Bob\"\r\n");
        const QString key = Cipher::BuiltInKey();
        gRandom.SetState(12345);
        const QString first = Scramble(text, key);

        // Whatever the game's generator did before, the scramble is the same,
        // and the game's generator is left as it was.
        gRandom.SetState(987654321);
        for (int i = 0; i < 17; ++i) gRandom.Draw();
        const uint64_t before = gRandom.State();
        QCOMPARE(Scramble(text, key), first);
        QCOMPARE(Unscramble(first, key), text);
        QCOMPARE(gRandom.State(), before);
    }

    void charactersOutsideLatin1BecomeQuestionMarks()
    {
        Cipher c;
        c.Text(QStringLiteral("a\u20acb"));
        QCOMPARE(c.Text(), QStringLiteral("a?b"));
    }
};

QTEST_GUILESS_MAIN(TestCipher)
#include "test_cipher.moc"
