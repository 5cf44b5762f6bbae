// The game's command line: what is answered on the terminal, what is
// refused, and what is left to Qt. The texts are read back from the two
// streams the answer is written to.
#include <QTest>
#include <cstdio>

#include "launcher/commandline.h"
#include "ombrixversion.h"

namespace {

// Returns what was written to the stream, however far its position has moved. An empty file gives
// an empty array, so a stream that received nothing compares equal to QByteArray().
QByteArray Contents(std::FILE* f)
{
    // After the writes the position is at the end. Going back is also the step C requires between
    // writing and reading on one stream.
    std::rewind(f);
    QByteArray bytes;
    char buf[4096];
    while (const std::size_t n = std::fread(buf, 1, sizeof buf, f)) bytes.append(buf, qsizetype(n));
    return bytes;
}

// What one call left behind. The tests expect status -1 when nothing was answered and the game
// goes on, 0 when help or version was shown, and 2 for a refusal.
struct Answered {
    int status;
    QByteArray out;
    QByteArray err;
};

// Runs AnswerCommandLine with the arguments laid out as main receives them. {"-h"} becomes a count
// of 2 and the pointers "ombrix", "-h" and null.
Answered Answer(const QStringList& args)
{
    // The arrays own the encoded text and argv holds pointers into them, so they have to live
    // until the call has returned.
    QList<QByteArray> bytes{"ombrix"};
    for (const QString& a : args) bytes << a.toUtf8();
    QList<const char*> argv;
    for (const QByteArray& b : bytes) argv << b.constData();
    // The closing null is not counted: the count passed below comes from bytes, not from argv.
    argv << nullptr;
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    const int status = AnswerCommandLine(int(bytes.size()), argv.constData(), out, err);
    // Both streams are read back before they are closed, because closing a tmpfile deletes it.
    Answered a{status, Contents(out), Contents(err)};
    std::fclose(out);
    std::fclose(err);
    return a;
}

// Stands in two places: as the first line of the help on the output stream, and after the message
// of a refusal on the error stream.
const QByteArray kUsageLine = "Usage: ombrix [--help | --version]\n";

}  // namespace

// Qt Test runs a test once for each row of the function with the same name and _data. The first
// three pairs cover the outcomes of Answer; the last pair calls MissingDisplayText directly,
// because that result also depends on the environment.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    // Nothing to answer: the game starts, with Qt's options for Qt.
    void gameStarts_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no arguments") << QStringList{};
        QTest::newRow("-platform offscreen") << QStringList{"-platform", "offscreen"};
        QTest::newRow("--platform offscreen") << QStringList{"--platform", "offscreen"};
        QTest::newRow("-display :1") << QStringList{"-display", ":1"};
        QTest::newRow("-style=fusion -reverse") << QStringList{"-style=fusion", "-reverse"};
        QTest::newRow("-style fusion") << QStringList{"-style", "fusion"};
        // -qwindowtitle takes the next argument as its value, so --bogus is skipped here, although
        // it is refused where it stands as an option of its own.
        QTest::newRow("window title that looks like an option")
            << QStringList{"-qwindowtitle", "--bogus", "-geometry", "640x480+0+0"};
        QTest::newRow("-platformtheme, -session, -name")
            << QStringList{"-platformtheme", "gtk3", "-session", "abc", "-name", "ombrix"};
        // Stepping over the value of the last option would lead past the end of the arguments. The
        // result is still -1 with both streams empty.
        QTest::newRow("value missing at the end") << QStringList{"-platform"};
    }
    void gameStarts()
    {
        QFETCH(QStringList, args);
        const Answered a = Answer(args);
        QCOMPARE(a.status, -1);
        QCOMPARE(a.out, QByteArray());
        QCOMPARE(a.err, QByteArray());
    }

    void answered_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("out");  // the whole output, or for the help its start
        QTest::addColumn<bool>("help");
        const QByteArray version = "Ombrix " OMBRIX_VERSION "\n";
        QTest::newRow("--version") << QStringList{"--version"} << version << false;
        QTest::newRow("-V") << QStringList{"-V"} << version << false;
        QTest::newRow("after Qt's options") << QStringList{"-platform", "offscreen", "--version"} << version << false;
        QTest::newRow("--help") << QStringList{"--help"} << kUsageLine << true;
        QTest::newRow("-h") << QStringList{"-h"} << kUsageLine << true;
        // Two options that could both be answered: the one that comes first decides, and the
        // version is not looked at.
        QTest::newRow("the first of the two") << QStringList{"-h", "--version"} << kUsageLine << true;
    }
    void answered()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, out);
        QFETCH(bool, help);
        const Answered a = Answer(args);
        QCOMPARE(a.status, 0);
        QCOMPARE(a.err, QByteArray());
        // The version is compared in full. For the help just the usage line, the blank line after
        // it and the version option's line are fixed, so the other lines can change without
        // touching this test.
        if (!help) {
            QCOMPARE(a.out, out);
            return;
        }
        QVERIFY2(a.out.startsWith(out + "\n") && a.out.contains("  -V, --version  show the version and exit\n"),
                 a.out.constData());
    }

    // Refused, on the error stream, whatever else stands there.
    void refused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("--bogus") << QStringList{"--bogus"} << QByteArray("ombrix: unknown option '--bogus'\n");
        QTest::newRow("-v") << QStringList{"-v"} << QByteArray("ombrix: unknown option '-v'\n");
        QTest::newRow("--Version") << QStringList{"--Version"} << QByteArray("ombrix: unknown option '--Version'\n");
        // Together with the next row this shows that the order does not matter. In "--help -x"
        // nothing may reach the output stream, so the help cannot be printed before the later
        // arguments have been checked.
        QTest::newRow("before --version")
            << QStringList{"--bogus", "--version"} << QByteArray("ombrix: unknown option '--bogus'\n");
        QTest::newRow("after --help") << QStringList{"--help", "-x"} << QByteArray("ombrix: unknown option '-x'\n");
        QTest::newRow("after Qt's options")
            << QStringList{"-platform", "offscreen", "--bogus"} << QByteArray("ombrix: unknown option '--bogus'\n");
        // -platform is accepted with its value as the next argument, but not joined with "=",
        // unlike -style=fusion in gameStarts_data.
        QTest::newRow("joined value of a Qt option that takes the next")
            << QStringList{"-platform=offscreen"} << QByteArray("ombrix: unknown option '-platform=offscreen'\n");
        // Two dashes are refused like an unknown option and do not end the options; a single dash
        // counts as a plain argument.
        QTest::newRow("--") << QStringList{"--"} << QByteArray("ombrix: unknown option '--'\n");
        QTest::newRow("no option") << QStringList{"game.dat"} << QByteArray("ombrix: unexpected argument 'game.dat'\n");
        QTest::newRow("lone dash") << QStringList{"-"} << QByteArray("ombrix: unexpected argument '-'\n");
    }
    void refused()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, message);
        const Answered a = Answer(args);
        QCOMPARE(a.status, 2);
        QCOMPARE(a.out, QByteArray());
        QCOMPARE(a.err, message + kUsageLine);
    }

    // Whether the window has a display to go to, from the variables and
    // the platform asked for (the command line's before QT_QPA_PLATFORM).
    void missingDisplay_data()
    {
        QTest::addColumn<QByteArray>("display");  // "-": not set
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("missing");  // empty: none
        const QByteArray noX = "ombrix: no display to show the game on: DISPLAY is not set\n";
        const QByteArray none = "ombrix: no display to show the game on: neither DISPLAY nor WAYLAND_DISPLAY is set\n";
        QTest::newRow("nothing set") << QByteArray("-") << QByteArray("-") << QByteArray("-") << QStringList{} << none;
        QTest::newRow("empty DISPLAY") << QByteArray("") << QByteArray("-") << QByteArray("-") << QStringList{} << none;
        QTest::newRow("X") << QByteArray(":0") << QByteArray("-") << QByteArray("-") << QStringList{} << QByteArray();
        QTest::newRow("Wayland") << QByteArray("-") << QByteArray("wayland-0") << QByteArray("-") << QStringList{}
                                 << QByteArray();
        // Once xcb is asked for, a Wayland display does not help, and the message names DISPLAY
        // alone.
        QTest::newRow("xcb asked, Wayland only")
            << QByteArray("-") << QByteArray("wayland-0") << QByteArray("xcb") << QStringList{} << noX;
        QTest::newRow("xcb on the command line")
            << QByteArray("-") << QByteArray("wayland-0") << QByteArray("offscreen")
            << QStringList{"-platform", "xcb"} << noX;
        QTest::newRow("-display given") << QByteArray("-") << QByteArray("-") << QByteArray("xcb")
                                        << QStringList{"-display", ":1"} << QByteArray();
        QTest::newRow("offscreen") << QByteArray("-") << QByteArray("-") << QByteArray("offscreen") << QStringList{}
                                   << QByteArray();
        QTest::newRow("offscreen on the command line")
            << QByteArray("-") << QByteArray("-") << QByteArray("-") << QStringList{"-platform", "offscreen"}
            << QByteArray();
        QTest::newRow("wayland asked") << QByteArray("-") << QByteArray("-") << QByteArray("wayland") << QStringList{}
                                       << QByteArray();
        // A list of platforms gives no message when a later entry can do without a display.
        QTest::newRow("xcb then offscreen") << QByteArray("-") << QByteArray("-") << QByteArray("xcb;offscreen")
                                            << QStringList{} << QByteArray();
    }
    void missingDisplay()
    {
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArray, platform);
        QFETCH(QStringList, args);
        QFETCH(QByteArray, missing);
        // qgetenv gives a null array for a variable that is not set, which the restoring loop uses
        // to unset it again instead of leaving it empty.
        const QByteArray saved[] = {qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"), qgetenv("QT_QPA_PLATFORM")};
        const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
        const QByteArray values[] = {display, wayland, platform};
        for (int i = 0; i < 3; ++i) {
            if (values[i] == "-") qunsetenv(names[i]);
            else qputenv(names[i], values[i]);
        }
        QList<QByteArray> bytes{"ombrix"};
        for (const QString& a : args) bytes << a.toUtf8();
        QList<const char*> argv;
        for (const QByteArray& b : bytes) argv << b.constData();
        const char* text = MissingDisplayText(int(argv.size()), argv.constData());
        // The variables are put back before the comparison, because a failed QCOMPARE returns at
        // once and would leave the changed environment to the following rows.
        for (int i = 0; i < 3; ++i) {
            if (saved[i].isNull()) qunsetenv(names[i]);
            else qputenv(names[i], saved[i]);
        }
        // A null text becomes an empty array here, so null and "" both count as no message.
        QCOMPARE(QByteArray(text), missing);
    }
};

QTEST_APPLESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
