// A key press as the game's character code under the keyboard layouts
// players use: a letter no binding can hold (Cyrillic, Greek, Arabic,
// Hebrew) is taken by its place on the US layout, a Latin layout's typed
// character stays, and the letter profiles play under a Russian layout.
#include <QFile>
#include <QKeyEvent>
#include <QTest>

#include "engine/engine.h"
#include "host/keyinput.h"
#include "state/profiles.h"
#include "ui_fixture.h"

namespace {

// The X keycodes (kernel key number + 8) of the keys used here.
constexpr quint32 kKeyQ = 24, kKeyW = 25, kKeyE = 26, kKeyA = 38, kKeyS = 39, kKeyZ = 52, kKeyY = 29,
                  kKeySemicolon = 47, kKeyComma = 59, kKeySlash = 61;

QKeyEvent Press(const QString& text, quint32 keycode, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    // Qt's key for a non-Latin letter is its Unicode value, as xkb gives it.
    const int key = text.isEmpty() ? 0 : int(text.at(0).toUpper().unicode());
    return QKeyEvent(QEvent::KeyPress, key, mods, keycode, 0, 0, text);
}

} // namespace

class TestKeyInput : public QObject {
    Q_OBJECT
private slots:
    void layouts_data();
    void layouts();
    void russianLayoutPlaysKeyboardLeft();
};

void TestKeyInput::layouts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("keycode");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<int>("code");
    // Letters beyond the single-byte range: the US key at that place.
    QTest::newRow("Russian ts on W") << QStringLiteral("ц") << uint(kKeyW) << false << int('w');
    QTest::newRow("Russian TS with Shift") << QStringLiteral("Ц") << uint(kKeyW) << true << int('W');
    QTest::newRow("Ukrainian i on S") << QStringLiteral("і") << uint(kKeyS) << false << int('s');
    QTest::newRow("Russian ya on Z") << QStringLiteral("я") << uint(kKeyZ) << false << int('z');
    QTest::newRow("Russian zhe on semicolon") << QStringLiteral("ж") << uint(kKeySemicolon) << false << int(';');
    QTest::newRow("Russian be on comma") << QStringLiteral("б") << uint(kKeyComma) << false << int(',');
    QTest::newRow("Greek final sigma on W") << QStringLiteral("ς") << uint(kKeyW) << false << int('w');
    QTest::newRow("Arabic dad on Q") << QStringLiteral("ض") << uint(kKeyQ) << false << int('q');
    QTest::newRow("Hebrew qof on E") << QStringLiteral("ק") << uint(kKeyE) << false << int('e');
    // A typed character a binding can hold stays as it is: the Hebrew
    // layout's "/" on Q, the Russian layout's "." on the slash key, Latin
    // layouts' letters wherever they lie.
    QTest::newRow("Hebrew slash on Q") << QStringLiteral("/") << uint(kKeyQ) << false << int('/');
    QTest::newRow("Russian period on slash") << QStringLiteral(".") << uint(kKeySlash) << false << int('.');
    QTest::newRow("AZERTY a on Q") << QStringLiteral("a") << uint(kKeyQ) << false << int('a');
    QTest::newRow("AZERTY q on A") << QStringLiteral("q") << uint(kKeyA) << false << int('q');
    QTest::newRow("QWERTZ z on Y") << QStringLiteral("z") << uint(kKeyY) << false << int('z');
    QTest::newRow("German sharp s") << QStringLiteral("ß") << uint(20) << false << 0xDF;
    // A letter at a place the US layout has no typing key for, or with no
    // place at all (a synthetic event), gives nothing.
    QTest::newRow("Cyrillic without a place") << QStringLiteral("ц") << uint(0) << false << -1;
    QTest::newRow("Cyrillic on an unknown key") << QStringLiteral("ц") << uint(94) << false << -1;
}

void TestKeyInput::layouts()
{
    QFETCH(QString, text);
    QFETCH(uint, keycode);
    QFETCH(bool, shift);
    QFETCH(int, code);
    const QKeyEvent e = Press(text, keycode, shift ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(KeyAsciiOf(e), code);
}

// Under a Russian layout the Keyboard Left profile moves Tansy, and the
// debug log records the key the game matched.
void TestKeyInput::russianLayoutPlaysKeyboardLeft()
{
    UiFixture f([] {
        CurOpts().nProfile = 2;  // Keyboard Left
        CurOpts().bDebug = -1;
    });
    QCOMPARE(CurOpts().cpProfiles[2].nMoveUp, int16_t('e'));
    f.Place({10, 7}, {{0, 0}, {23, 13}});
    QKeyEvent press = Press(QStringLiteral("у"), kKeyE);  // the E key: up
    QApplication::sendEvent(f.window, &press);
    QVERIFY(PosEqual(gctPlayerPos, {10, 6}));
    QKeyEvent right = Press(QStringLiteral("а"), 41);  // the F key: right
    QApplication::sendEvent(f.window, &right);
    QVERIFY(PosEqual(gctPlayerPos, {11, 6}));

    QFile log(f.Path(QStringLiteral("OmbrixDebug.log")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(log.readAll());
    QVERIFY(text.contains(QStringLiteral("{{ frmMain.Form_KeyPress }} [BEGIN] (input) KeyAscii=101 [e]")));
    QVERIFY(text.contains(QStringLiteral("{{ frmMain.Form_KeyPress }} [BEGIN] (input) KeyAscii=102 [f]")));
}

QTEST_MAIN(TestKeyInput)
#include "test_keyinput.moc"
