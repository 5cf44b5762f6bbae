// The options file: the reading rules, the failure path, the file written
// at quit and the debug log opened at start.
#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

#include "debuglog/debuglog.h"
#include "gamefixture.h"
#include "testfiles.h"
#include "options/optionsfile.h"
#include "platform/version.h"
#include "state/profiles.h"
#include "score/highscores.h"

namespace {

// The options file's first line: the version of this build.
const QByteArray kVersionLine = "\"Version\",\"" OMBRIX_VERSION "\"";

// Lines joined with CR LF, the last one ended too.
QByteArray Lines(const QList<QByteArray>& lines)
{
    // The ending follows each line, the last one included, so the result can be compared byte for
    // byte with a file the game wrote.
    QByteArray out;
    for (const QByteArray& l : lines) out += l + "\r\n";
    return out;
}


// Gives only the nine permission bits, without the file type. A name that cannot be looked up
// gives 0, so a missing file fails a comparison with 0600 instead of stopping the helper.
unsigned ModeOf(const QString& name)
{
    struct stat st {};
    if (::stat(QFile::encodeName(name).constData(), &st) != 0) return 0;
    return st.st_mode & 0777;
}

// Builds a fresh profile on each call, so a test that changes its own options cannot spoil the
// value it is compared with.
OptionProfile DefaultProfile()
{
    OptionProfile op;
    InitOptionProfile(op);
    return op;
}

// The 15 lines the defaults give.
const QByteArray kDefaultFile = Lines({
    kVersionLine,
    R"("LastOption"," 0")",
    R"("OptionNum",0)",
    R"("UserName","Guest")",
    R"("Password","")",
    R"("ControlProfileNum",1)",
    R"x("ControlProfileName","Number Pad (Default)")x",
    R"("Debug",0)",
    R"("Diff",2)",
    R"("Grid",-1)",
    R"("Sound",-1)",
    R"("StartSite",0)",
    R"("MapSize",3)",
    R"("DownServers",0)",
    R"("Safe",0)",
});

// One option block of a hand-made file around the given lines, which stand
// between the profile header and the settings.
QByteArray FileWith(const QList<QByteArray>& settings)
{
    // LastOption and OptionNum are both 0, so the given lines land in gopOpts[0]. Nothing is added
    // after them: the last given line is also the end of the file, which the "key without value"
    // row depends on.
    QList<QByteArray> l{kVersionLine, R"("LastOption"," 0")", R"("OptionNum",0)"};
    l += settings;
    return Lines(l);
}

// Makes the 17 key lines of one control profile, numbered upwards from base. With base 200, CPLink
// is fourth and gets 203, CPMoveUp is tenth and gets 209, and CPWait is last and gets 216. The
// expected files use the same lines, so the order here must also be the order in which SaveOptions
// writes them.
QList<QByteArray> BindingLines(int base)
{
    // Alphabetical key order, each binding a distinct code.
    const char* keys[17] = {"CPAntiVirus", "CPBackup",     "CPDedLine",     "CPLink",    "CPMoveDown",
                            "CPMoveDownLeft", "CPMoveDownRight", "CPMoveLeft", "CPMoveRight", "CPMoveUp",
                            "CPMoveUpLeft",   "CPMoveUpRight",   "CPPause",    "CPReboot",    "CPRestore",
                            "CPSoftUpgrade",  "CPWait"};
    QList<QByteArray> l;
    for (int i = 0; i < 17; ++i) l << "\"" + QByteArray(keys[i]) + "\"," + QByteArray::number(base + i);
    return l;
}

} // namespace

// The tests share the option globals (gopOpts, gnOpt, gnOptMax) and open files by bare name in the
// current folder. They need an empty folder and fresh globals at the start: one test puts a folder
// where the options file belongs, and another expects no other file beside it. Tests that load
// twice call ResetOptionsModule themselves.
class TestOptionsFile : public QObject {
    Q_OBJECT

private slots:
    // A missing file is reported in one box, yet the load still leaves one usable default profile,
    // and that profile is what the save then writes.
    void firstStartReportsTheOptionsFileAndQuitWritesTheDefaults()
    {
        GameFixture fx;
        LoadOptions();
        QCOMPARE(fx.view.BoxTitles(), QStringList{QStringLiteral("Error: LoadOptions")});
        QCOMPARE(fx.view.boxes[0].szMesg,
                 QStringLiteral("Error opening the options file (ombrix.opt).  Default game option profile "
                                "will be used.\n\nError (53): File not found"));
        QCOMPARE(fx.view.boxes[0].nButtons, int16_t(0));
        QCOMPARE(fx.view.sounds, QStringList{QStringLiteral("powerup2.mp3")});
        QCOMPARE(gopOpts.size(), 1);
        QCOMPARE(gopOpts[0], DefaultProfile());
        // Start-up goes on to the webmaster lists, which have no file either:
        // it is made empty, and empty lists are no error.
        LoadHighScores();
        // Still the one title from LoadOptions, so loading the lists has added no box.
        QCOMPARE(fx.view.BoxTitles(), QStringList{QStringLiteral("Error: LoadOptions")});

        QVERIFY(SaveOptions());
        QCOMPARE(ReadFile(kOptionsFileName), kDefaultFile);
        QCOMPARE(ModeOf(kOptionsFileName), 0600u);

        // Read back, the file gives the same profile and no message.
        fx.view.Clear();
        // Without the reset, the profile left from the first load could pass for one read from the
        // file.
        ResetOptionsModule();
        LoadOptions();
        QVERIFY(fx.view.boxes.isEmpty());
        QCOMPARE(gopOpts.size(), 1);
        QCOMPARE(gopOpts[0], DefaultProfile());
    }

    // A profile made anew, wherever it is made, has the settings the file
    // gets by default.
    void newProfileHoldsTheDefaults()
    {
        // Compares the bytes directly, with no load or save in between, so it ties the member
        // defaults of OptionProfile to the same text that InitOptionProfile leads to in the first
        // test.
        QCOMPARE(OptionsFileBytes({OptionProfile{}}, 0), kDefaultFile);
    }

    // The file holds a password line, so a save has to narrow the mode of a file that already
    // exists, not just set it on a new one.
    void rewriteMakesAnOpenFileOwnerOnly()
    {
        GameFixture fx;
        WriteFile(kOptionsFileName, kDefaultFile);
        // Sets 0644 explicitly, so the starting mode does not depend on the umask of whoever runs
        // the test.
        QVERIFY(QFile::setPermissions(kOptionsFileName, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                            QFileDevice::ReadGroup | QFileDevice::ReadOther));
        QVERIFY(SaveOptions());
        QCOMPARE(ModeOf(kOptionsFileName), 0600u);
        // Nothing but the file itself is left behind.
        QCOMPARE(QDir::current().entryList(QDir::Files | QDir::Hidden), QStringList{kOptionsFileName});
    }

    // Reads a file with two custom control profiles and oddly written values, then saves it and
    // compares the whole file. The save brings everything to one form: blocks are numbered by
    // their place in the list, flags become 0 or -1, rounded numbers stay rounded, and unknown
    // keys are gone.
    void customProfilesReadAndWriteBack()
    {
        GameFixture fx;
        // Inside quotes a comma belongs to the text and a doubled quote stands for one.
        // ControlProfileNum 6 comes before the blocks that create entries 5 and 6, so it can be
        // checked against the list only after those have been read.
        QList<QByteArray> settings{
            R"("UserName","Ann, the ""Great""")",
            R"("Password","s3cret")",
            R"("ControlProfileNum",6)",
            R"("ControlProfileName","Mine B")",
            // The numbers on these lines are not used: the blocks take 5 and 6.
            R"("ControlProfileBegin",9)",
            R"("CPName","Mine A")",
        };
        settings += BindingLines(100);
        settings << R"("ControlProfileBegin",12)" << R"("CPName","Mine B")";
        settings += BindingLines(200);
        // "diff" and "Colour" match no key, so their values must be dropped without shifting the
        // pairs after them. If "diff" were taken, nDiff would end as 4 instead of 2.
        settings << R"("Debug",0)" << R"("Diff",2.5)" << R"("diff",4)" << R"("Colour","blue")"
                 << R"("Grid","yes")" << R"("Sound","1")" << R"("StartSite",3.5)" << R"("MapSize", 4 )"
                 << R"("DownServers",-1)" << R"("Safe",0)";
        WriteFile(kOptionsFileName, FileWith(settings));

        LoadOptions();
        QVERIFY(fx.view.boxes.isEmpty());
        const OptionProfile& op = gopOpts[0];
        QCOMPARE(op.szUserName, QStringLiteral("Ann, the \"Great\""));
        QCOMPARE(op.szPassword, QStringLiteral("s3cret"));
        QCOMPARE(op.nProfile, int16_t(6));
        QCOMPARE(op.szProfile, QStringLiteral("Mine B"));
        // Five built-in profiles at 0 to 4, then the two from the file.
        QCOMPARE(op.cpProfiles.size(), 7);
        QCOMPARE(op.cpProfiles[5].szName, QStringLiteral("Mine A"));
        QCOMPARE(op.cpProfiles[5].nAntiVirus, int16_t(100));
        // CPWait is the last of the 17 keys: 100 + 16.
        QCOMPARE(op.cpProfiles[5].nWait, int16_t(116));
        QCOMPARE(op.cpProfiles[6].szName, QStringLiteral("Mine B"));
        // The second block starts at 200, so a binding that went to the wrong profile would show
        // up as a number from 100 to 116.
        QCOMPARE(op.cpProfiles[6].nMoveUp, int16_t(209));
        QCOMPARE(op.cpProfiles[6].nLink, int16_t(203));
        // The built-in profiles stay as start-up made them.
        QCOMPARE(op.cpProfiles.mid(0, 5), DefaultProfile().cpProfiles);
        QCOMPARE(op.nDiff, int16_t(2));       // 2.5 to the even neighbour; "diff" ignored
        QCOMPARE(op.nStartSite, int16_t(4));  // 3.5 to the even neighbour
        QCOMPARE(op.nMapSize, int16_t(4));
        QCOMPARE(op.bGrid, false);  // not a number
        QCOMPARE(op.bSound, true);  // "1" between quotes
        // True is written as -1 and false as 0; on reading, 1 counts as true as well.
        QCOMPARE(op.bDownServers, true);

        QVERIFY(SaveOptions());
        QList<QByteArray> expected{
            kVersionLine,
            R"("LastOption"," 0")",
            R"("OptionNum",0)",
            R"("UserName","Ann, the ""Great""")",
            R"("Password","s3cret")",
            R"("ControlProfileNum",6)",
            R"("ControlProfileName","Mine B")",
            R"("ControlProfileBegin",5)",
            R"("CPName","Mine A")",
        };
        expected += BindingLines(100);
        expected << R"("ControlProfileBegin",6)" << R"("CPName","Mine B")";
        expected += BindingLines(200);
        expected << R"("Debug",0)" << R"("Diff",2)" << R"("Grid",0)" << R"("Sound",-1)" << R"("StartSite",4)"
                 << R"("MapSize",4)" << R"("DownServers",-1)" << R"("Safe",0)";
        // The whole file is compared, so the order of the lines counts too.
        QCOMPARE(ReadFile(kOptionsFileName), Lines(expected));
    }

    // Each row puts a single line in the file. The defaults are Diff 2 and Sound on, so a row
    // showing 2 or true for the setting it does not name also shows that the other setting was
    // left alone.
    void valueRules_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("diff");
        QTest::addColumn<bool>("sound");
        // This row and the next belong together: 2.5 gives 2 and 3.5 gives 4. Rounding halves up
        // would give 3 and 4, cutting off the fraction 2 and 3.
        QTest::newRow("half down to even") << QByteArray(R"("Diff",2.5)") << 2 << true;
        QTest::newRow("half up to even") << QByteArray(R"("Diff",3.5)") << 4 << true;
        QTest::newRow("negative half") << QByteArray(R"("Diff",-1.5)") << -2 << true;
        QTest::newRow("quoted number") << QByteArray(R"("Diff"," 3")") << 3 << true;
        // A number is taken from the leading digits, so "3rd" is 3. A flag is stricter: "1x"
        // further down is false.
        QTest::newRow("number then text") << QByteArray(R"("Diff",3rd)") << 3 << true;
        // Text without a number gives 0, not the default of 2.
        QTest::newRow("text") << QByteArray(R"("Diff",hard)") << 0 << true;
        QTest::newRow("flag bare 1") << QByteArray(R"("Sound",1)") << 2 << true;
        QTest::newRow("flag quoted 1") << QByteArray(R"("Sound","1")") << 2 << true;
        QTest::newRow("flag 0") << QByteArray(R"("Sound",0)") << 2 << false;
        QTest::newRow("flag quoted 0") << QByteArray(R"("Sound","0")") << 2 << false;
        // Text turns the flag off; it does not leave the default of true in place.
        QTest::newRow("flag text") << QByteArray(R"("Sound","on")") << 2 << false;
        QTest::newRow("flag number then text") << QByteArray(R"("Sound",1x)") << 2 << false;
        // Keys are matched by exact letter case, so this 0 is ignored and the sound stays on.
        QTest::newRow("wrong letter case") << QByteArray(R"("sound",0)") << 2 << true;
        QTest::newRow("unknown key") << QByteArray(R"("Volume",0)") << 2 << true;
    }
    void valueRules()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, diff);
        QFETCH(bool, sound);
        GameFixture fx;
        WriteFile(kOptionsFileName, FileWith({line}));
        LoadOptions();
        // Odd values and unknown keys are not errors, so the load shows no box.
        QVERIFY(fx.view.boxes.isEmpty());
        QCOMPARE(CurOpts().nDiff, int16_t(diff));
        QCOMPARE(CurOpts().bSound, sound);
    }

    // With no OptionNum line at all there must still be one profile, filled with the defaults.
    // LastOption is also accepted here as a bare number.
    void versionAndLastOptionAloneKeepDefaults()
    {
        GameFixture fx;
        WriteFile(kOptionsFileName, Lines({kVersionLine, R"("LastOption",0)"}));
        LoadOptions();
        QVERIFY(fx.view.boxes.isEmpty());
        QCOMPARE(gopOpts.size(), 1);
        QCOMPARE(gopOpts[0], DefaultProfile());
    }

    // Each row breaks a different rule and names the error number and text that must end the
    // load's message.
    void brokenFilesTakeTheFailurePath_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("error");
        // 40000 is above 32767, the largest 16-bit value. StartSite 3 is read before the error, so
        // the row also shows that a partly read profile is thrown away.
        QTest::newRow("too large for 16 bits")
            << FileWith({R"("Diff",2)", R"("StartSite",3)", R"("Diff",40000)"}) << QStringLiteral("6): Overflow");
        // One below -32768, the smallest 16-bit value.
        QTest::newRow("binding too small")
            << FileWith({R"("ControlProfileBegin",5)", R"("CPMoveUp",-32769)"}) << QStringLiteral("6): Overflow");
        // The list ends at index 0, but LastOption asks for index 1.
        QTest::newRow("last option beyond the list")
            << Lines({kVersionLine, R"("LastOption"," 1")", R"("OptionNum",0)", R"("Diff",3)"})
            << QStringLiteral("9): Subscript out of range");
        QTest::newRow("negative option index")
            << Lines({R"("OptionNum",-1)", R"("Diff",3)"}) << QStringLiteral("9): Subscript out of range");
        // The block adds profile 5 to option 0. OptionNum then moves on to option 1, which has
        // only the built-in profiles 0 to 4, so CPName has no entry to go to.
        QTest::newRow("binding of a missing profile")
            << FileWith({R"("ControlProfileBegin",5)", R"("OptionNum",1)", R"("CPName","x")"})
            << QStringLiteral("9): Subscript out of range");
        // The file ends where the value of "Sound" should follow.
        QTest::newRow("key without value") << FileWith({R"("Diff",3)", R"("Sound")"})
                                           << QStringLiteral("62): Input past end of file");
    }
    void brokenFilesTakeTheFailurePath()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, error);
        GameFixture fx;
        WriteFile(kOptionsFileName, content);
        LoadOptions();
        QCOMPARE(fx.view.BoxTitles(), QStringList{QStringLiteral("Error: LoadOptions")});
        // The load's text, then the line about the copy of the file.
        QVERIFY2(fx.view.boxes[0].szMesg.endsWith(QStringLiteral("\n\nError (") + error +
                                                  QStringLiteral("\nA copy of the damaged file was kept as "
                                                                 "ombrix.opt.damaged.")),
                 qPrintable(fx.view.boxes[0].szMesg));
        // The load falls back to the defaults, and the next save would write those over the file,
        // so this copy is what keeps the player's own settings.
        QCOMPARE(ReadFile(kOptionsFileName + QStringLiteral(".damaged")), content);
        // Both indexes must return to 0 with the list: an index of 1, as one row asks for, would
        // point past the single default entry.
        QCOMPARE(gnOpt, int16_t(0));
        QCOMPARE(gnOptMax, int16_t(0));
        QCOMPARE(gopOpts.size(), 1);
        QCOMPARE(gopOpts[0], DefaultProfile());
    }

    // A folder in place of the file fails to open as a file whatever the user's rights, whereas
    // permission bits would not stop root.
    void unreadableFileTakesTheFailurePath()
    {
        GameFixture fx;
        QVERIFY(QDir().mkdir(kOptionsFileName));
        LoadOptions();
        QCOMPARE(fx.view.BoxTitles(), QStringList{QStringLiteral("Error: LoadOptions")});
        // The message ends here, with no line about a damaged copy as in the broken-file cases.
        QVERIFY2(fx.view.boxes[0].szMesg.endsWith(QStringLiteral("Error (75): Path/File access error\nombrix.opt: not a "
                                                                 "plain file (a folder, a device, a pipe or a socket); "
                                                                 "it is left alone")),
                 qPrintable(fx.view.boxes[0].szMesg));
        QCOMPARE(gopOpts[0], DefaultProfile());
        // Nor can the file be written there: the caller hears of it.
        QVERIFY(!SaveOptions());
        // The failed save has not replaced the folder.
        QVERIFY(QFileInfo(kOptionsFileName).isDir());
    }

    // The list holds entries 0 to 5 in each row: the temporary one, four more built-in ones and
    // "Mine" from the file. Numbers 1 to 5 can be in use after a load; anything else becomes 1.
    void profileInUseFallsBackToTheDefault_data()
    {
        QTest::addColumn<QByteArray>("num");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("profile");
        QTest::addColumn<QString>("profileName");
        // Entry 0 exists, but its keys are never in the file, so it cannot be restored and the
        // default takes its place.
        QTest::newRow("temporary") << QByteArray("0") << QByteArray("(Temporary)") << 1
                                   << QStringLiteral("Number Pad (Default)");
        QTest::newRow("beyond the list") << QByteArray("9") << QByteArray("Gone") << 1
                                         << QStringLiteral("Number Pad (Default)");
        QTest::newRow("negative") << QByteArray("-3") << QByteArray("Odd") << 1
                                  << QStringLiteral("Number Pad (Default)");
        QTest::newRow("custom kept") << QByteArray("5") << QByteArray("Mine") << 5 << QStringLiteral("Mine");
        QTest::newRow("built-in kept") << QByteArray("3") << QByteArray("Keyboard Right") << 3
                                       << QStringLiteral("Keyboard Right");
    }
    void profileInUseFallsBackToTheDefault()
    {
        QFETCH(QByteArray, num);
        QFETCH(QByteArray, name);
        QFETCH(int, profile);
        QFETCH(QString, profileName);
        GameFixture fx;
        QList<QByteArray> settings{"\"ControlProfileNum\"," + num, "\"ControlProfileName\",\"" + name + "\"",
                                   R"("ControlProfileBegin",5)", R"("CPName","Mine")"};
        settings += BindingLines(60);
        WriteFile(kOptionsFileName, FileWith(settings));
        LoadOptions();
        QVERIFY(fx.view.boxes.isEmpty());
        // Number and name must change together; a corrected number beside the old name would leave
        // the two at odds.
        QCOMPARE(CurOpts().nProfile, int16_t(profile));
        QCOMPARE(CurOpts().szProfile, profileName);
        QVERIFY(ActiveControlProfile() != nullptr);
    }

    // The file records that the temporary profile was in use but not its bindings. The next load
    // then falls back to profile 1, as the "temporary" row above shows.
    void temporaryProfileStoresNoKeys()
    {
        GameFixture fx;
        CurOpts().nProfile = kTempProfile;
        CurOpts().szProfile = kTemporaryProfileName;
        // Changes a key in the temporary entry, so a binding written by mistake would have
        // something to show.
        CurOpts().cpProfiles[0].nMoveUp = 56;
        QVERIFY(SaveOptions());
        const QByteArray text = ReadFile(kOptionsFileName);
        QVERIFY(text.contains("\"ControlProfileNum\",0\r\n\"ControlProfileName\",\"(Temporary)\"\r\n"));
        QVERIFY(!text.contains("ControlProfileBegin"));
        QVERIFY(!text.contains("CPMoveUp"));
    }

    // The two columns differ only in the last row: the file is Latin-1, and a character it cannot
    // hold comes back as a question mark.
    void textsReadBackAsWritten_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("read");
        QTest::newRow("quote inside") << QStringLiteral("say \"hi\" now") << QStringLiteral("say \"hi\" now");
        // In the file this one quote is doubled inside the enclosing pair, four quote marks in a
        // row.
        QTest::newRow("only a quote") << QStringLiteral("\"") << QStringLiteral("\"");
        QTest::newRow("doubled quotes") << QStringLiteral("a\"\"b") << QStringLiteral("a\"\"b");
        QTest::newRow("comma") << QStringLiteral("Smith, J.") << QStringLiteral("Smith, J.");
        QTest::newRow("blanks kept") << QStringLiteral("  x  ") << QStringLiteral("  x  ");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("latin-1") << QStringLiteral("Jos\u00e9 \u00fc\u00df\u00ff") << QStringLiteral("Jos\u00e9 \u00fc\u00df\u00ff");
        QTest::newRow("outside latin-1") << QStringLiteral("\u20ac5 \u4e2d") << QStringLiteral("?5 ?");
    }
    // Puts the same text in the user name, the password, the profile in use and a custom profile's
    // name, so the quoting is tried at four places in one file.
    void textsReadBackAsWritten()
    {
        QFETCH(QString, written);
        QFETCH(QString, read);
        GameFixture fx;
        CurOpts().szUserName = written;
        // The extra mark keeps the password different from the user name, so swapping the two
        // would be noticed.
        CurOpts().szPassword = written + QLatin1Char('!');
        ControlProfile cp;
        cp.szName = written;
        cp.nMoveUp = 44;
        CurOpts().cpProfiles.append(cp);
        // The appended profile follows the built-in entries 0 to 4.
        CurOpts().nProfile = 5;
        CurOpts().szProfile = written;
        QVERIFY(SaveOptions());

        ResetOptionsModule();
        LoadOptions();
        QVERIFY(fx.view.boxes.isEmpty());
        QCOMPARE(CurOpts().szUserName, read);
        QCOMPARE(CurOpts().szPassword, read + QLatin1Char('!'));
        QCOMPARE(CurOpts().szProfile, read);
        QCOMPARE(CurOpts().cpProfiles.size(), 6);
        QCOMPARE(CurOpts().cpProfiles[5].szName, read);
        QCOMPARE(CurOpts().cpProfiles[5].nMoveUp, int16_t(44));
        // Diff comes after all four texts, so a badly quoted one would have moved the key and
        // value pairs out of step by here.
        QCOMPARE(CurOpts().nDiff, int16_t(2));  // nothing shifted
    }

    // OptionNum 2 makes the list three entries long although the file never mentions 1. LastOption
    // is read before those entries exist, so its range can be judged only once the file has been
    // read.
    void optionNumGrowsTheList()
    {
        GameFixture fx;
        WriteFile(kOptionsFileName,
                  Lines({kVersionLine, R"("LastOption"," 2")", R"("OptionNum",0)", R"("Diff",1)",
                         R"("OptionNum",2)", R"("UserName","Bea")", R"("Diff",4)"}));
        LoadOptions();
        QVERIFY(fx.view.boxes.isEmpty());
        QCOMPARE(gnOpt, int16_t(2));
        QCOMPARE(gnOptMax, int16_t(2));
        QCOMPARE(gopOpts.size(), 3);
        QCOMPARE(gopOpts[0].nDiff, int16_t(1));
        // An entry that the file skips gets the defaults, keys included.
        QCOMPARE(gopOpts[1], DefaultProfile());
        QCOMPARE(CurOpts().szUserName, QStringLiteral("Bea"));
        QCOMPARE(CurOpts().nDiff, int16_t(4));

        QVERIFY(SaveOptions());
        const QByteArray text = ReadFile(kOptionsFileName);
        QVERIFY(text.startsWith("\"Version\",\"" OMBRIX_VERSION "\"\r\n\"LastOption\",\" 2\"\r\n\"OptionNum\",0\r\n"));
        // The skipped entry 1 is written out as well, so after one save the file has no gap.
        QCOMPARE(text.count("\"OptionNum\","), 3);
        QVERIFY(text.contains("\"OptionNum\",2\r\n\"UserName\",\"Bea\"\r\n"));
    }

    void debugLogOpensAtStart()
    {
        GameFixture fx;
        WriteFile(kOptionsFileName, FileWith({R"("Debug",-1)"}));
        LoadOptions();
        QVERIFY(fx.view.boxes.isEmpty());
        QVERIFY(CurOpts().bDebug);
        QVERIFY(fx.view.debugMenuOn);
        const QStringList log = fx.LogLines();
        // value() gives an empty text when the log is too short, so the comparison fails instead
        // of reading past the end.
        QCOMPARE(log.value(1), QStringLiteral("| OMBRIX"));
        // The load's closing line is in the log, so the log was opened before LoadOptions
        // finished.
        QCOMPARE(log.last(), QStringLiteral("{{ LoadOptions }} (variables) gnOpt=0 gnOptMax=0"));

        QVERIFY(SaveOptions());
        // UBound is the highest index, not the count: one profile gives 0. No line follows this
        // one, so a successful save logs nothing after its beginning.
        QCOMPARE(fx.LogLines().last(),
                 QStringLiteral("{{ SaveOptions }} [BEGIN] (variables) gnOpt=0 UBound(gopOpts)=0"));
        QVERIFY(ReadFile(kOptionsFileName).contains("\"Debug\",-1\r\n"));
    }

    // A folder with the log's name makes the open fail. The options themselves load normally, so
    // the only box is the one from DebugOpen.
    void debugLogThatCannotOpenIsReported()
    {
        GameFixture fx;
        QVERIFY(QDir().mkdir(kDebugLogName));
        WriteFile(kOptionsFileName, FileWith({R"("Debug",-1)"}));
        LoadOptions();
        QCOMPARE(fx.view.BoxTitles(), QStringList{QStringLiteral("Error: DebugOpen")});
        QCOMPARE(fx.view.boxes[0].szMesg,
                 QStringLiteral("Failed to open debug log\nPlease check file I/O accessability"));
        QCOMPARE(fx.view.sounds, QStringList{QStringLiteral("powerup2.mp3")});
        // The file asked for the log, but the flag is cleared when it cannot be opened, so a later
        // save would store Debug as 0.
        QVERIFY(!CurOpts().bDebug);
        QVERIFY(fx.view.debugMenuHidden);
    }
};

// Runs the tests on a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestOptionsFile)
#include "test_optionsfile.moc"
