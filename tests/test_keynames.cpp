// Key names in the key boxes and the names reserved for the built-in
// control profiles.
#include <QTest>

#include "options/keynames.h"
#include "state/profiles.h"

// Checks the key names in both directions, code to name and name to code, and the test for names
// kept for the built-in profiles. Each slot ending in _data fills a table, and Qt Test runs the
// slot of the same name once per row. The options module is reset before every run, so the
// profiles read from CurOpts() do not depend on an earlier test.
class TestKeyNames : public QObject {
    Q_OBJECT
private slots:
    void init() { ResetOptionsModule(); }

    void keyName_data();
    void keyName();
    void codeOfText_data();
    void codeOfText();
    void builtInKeysReadBack();
    void namedKeyList();
    void reserved_data();
    void reserved();
};

void TestKeyNames::keyName_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("Enter") << 13 << "Enter";
    QTest::newRow("Backspace") << 8 << "Backspace";
    QTest::newRow("Space") << 32 << "Space";
    QTest::newRow("Escape") << 27 << "Escape";
    QTest::newRow("Tab") << 9 << "Tab";
    QTest::newRow("letter upper-cased") << 97 << "A";
    QTest::newRow("already upper") << 81 << "Q";
    QTest::newRow("digit") << 56 << "8";
    QTest::newRow("punctuation") << 59 << ";";
    QTest::newRow("plus") << 43 << "+";
    // Upper-casing reaches beyond ASCII: 0xE9 less 0x20 is 0xC9. Building the character from its
    // number keeps the row independent of the source encoding.
    QTest::newRow("Latin-1 letter") << 0xE9 << QString(QChar(0xC9));
    QTest::newRow("unbound") << 0 << "";
}

void TestKeyNames::keyName()
{
    QFETCH(int, code);
    QFETCH(QString, name);
    QCOMPARE(KeyName(static_cast<int16_t>(code)), name);
}

void TestKeyNames::codeOfText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::newRow("lower letter") << "a" << 97;
    // Both letter cases give the lower-case code, 97 and not 65. KeyName shows 97 as "A", so a
    // letter survives the trip to text and back only because of this.
    QTest::newRow("upper letter") << "A" << 97;
    QTest::newRow("Tab") << "Tab" << 9;
    QTest::newRow("Enter") << "Enter" << 13;
    QTest::newRow("Backspace") << "Backspace" << 8;
    QTest::newRow("Space") << "Space" << 32;
    QTest::newRow("Escape") << "Escape" << 27;
    QTest::newRow("digit") << "7" << 55;
    QTest::newRow("slash") << "/" << 47;
    QTest::newRow("empty is no key") << "" << 0;
}

void TestKeyNames::codeOfText()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    QCOMPARE(int(KeyCodeOfText(text)), code);
}

// Every key of the built-in profiles shows as a name that reads back as the
// same binding.
void TestKeyNames::builtInKeysReadBack()
{
    const QList<ControlProfile>& list = CurOpts().cpProfiles;
    // Index 0 is skipped because it holds the temporary profile; the built-in ones stand at 1 to
    // 4.
    for (int p = 1; p <= 4; ++p) {
        const ControlProfile& cp = list[p];
        for (int16_t code : {cp.nMoveUp, cp.nMoveUpRight, cp.nMoveRight, cp.nMoveDownRight,
                             cp.nMoveDown, cp.nMoveDownLeft, cp.nMoveLeft, cp.nMoveUpLeft, cp.nWait,
                             cp.nPause, cp.nLink, cp.nAntiVirus, cp.nReboot, cp.nBackup,
                             cp.nRestore, cp.nSoftUpgrade, cp.nDedLine}) {
            QCOMPARE(KeyCodeOfText(KeyName(code)), code);
        }
    }
}

void TestKeyNames::namedKeyList()
{
    const QStringList expected = {"Enter", "Backspace", "Space", "Escape", "Tab"};
    QCOMPARE(NamedKeyList(), expected);
    for (int i = 0; i < expected.size(); ++i) {
        // Position to code and back to position must agree, so the list order and the code lookup
        // cannot drift apart.
        QCOMPARE(NamedKeyIndex(NamedKeyCode(i)), i);
        QCOMPARE(NamedKeyListIndex(expected[i]), i);
    }
    // Unlike the reserved profile names, the named keys match by exact letter case.
    QCOMPARE(NamedKeyListIndex("tab"), -1);
    QCOMPARE(NamedKeyIndex(97), -1);
}

void TestKeyNames::reserved_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("reserved");
    QTest::newRow("exact") << "Keyboard Left" << true;
    QTest::newRow("lower case") << "number pad (default)" << true;
    QTest::newRow("upper case") << "KEYBOARD RIGHT" << true;
    QTest::newRow("mixed case") << "old SCHOOL (Larn)" << true;
    // Only the whole name is reserved: a leading part of one stays free, and a trailing blank
    // makes a different name.
    QTest::newRow("part of a name") << "Number Pad" << false;
    QTest::newRow("one word") << "Keyboard" << false;
    QTest::newRow("trailing space") << "Keyboard Left " << false;
    QTest::newRow("own name") << "My Keys" << false;
}

void TestKeyNames::reserved()
{
    QFETCH(QString, name);
    QFETCH(bool, reserved);
    QCOMPARE(IsReservedProfileName(name), reserved);
}

QTEST_MAIN(TestKeyNames)
#include "test_keynames.moc"
