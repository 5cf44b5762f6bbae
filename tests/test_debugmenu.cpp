// The Debug menu's commands and the marking dialog, with the log in a
// temporary folder.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "trace/tracelog.h"
#include "session/debugmenu.h"
#include "ui/frmDebugMark.h"
#include "gamefixture.h"
#include "state/profiles.h"

// Clicks the Debug menu's commands as handlers and checks the option, the menu state, the boxes
// and sounds, and the log's lines. Switching on appends a header and a state dump to the file;
// switching off writes the closing block and then asks whether to keep it. Sounds are traced as
// well, so a command's own sound can add a line after its work. The marking dialog is shown for
// real and found through its object names, so renaming its widgets breaks the lookups here.
class TestDebugMenu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void useLogOnThenOff_data();
    void useLogOnThenOff();
    void useLogWhenFileCannotOpen();
    void clearTwice();
    void mark_data();
    void mark();
};

void TestDebugMenu::useLogOnThenOff_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("kept");
    // Follows from the answer to the closing box: 6 is yes and keeps the file, 7 is no and deletes
    // it.
    QTest::newRow("keep") << 6 << true;
    QTest::newRow("delete") << 7 << false;
}

void TestDebugMenu::useLogOnThenOff()
{
    QFETCH(int, answer);
    QFETCH(bool, kept);
    GameFixture f;
    f.Start();
    // An earlier run's log is appended to.
    {
        // Closed at the end of the scope, so its line is on disk before the menu command opens the
        // file.
        QFile old(f.Path(kDebugLogName));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("earlier run\r\n");
    }
    menUseDL_Click();
    QVERIFY(CurOpts().bDebug);
    QVERIFY(f.view.debugMenuOn);
    QCOMPARE(f.view.sounds, QStringList{QStringLiteral("comp-option change.mp3")});
    QStringList lines = f.LogLines();
    QCOMPARE(lines[0], QStringLiteral("earlier run"));
    // The old line is 0 and the header takes 1 to 5, with its title at 2. The stars at 6 open the
    // dump, whose first words are at 7.
    QCOMPARE(lines[2], QStringLiteral("| OMBRIX"));
    QCOMPARE(lines[7], QStringLiteral("Begin: DebugWriteAll"));
    // The sound of the change is played after the dump, and with the log on it is traced too.
    QVERIFY(lines.last().startsWith(QStringLiteral("{{ PlaySound }}")));

    // Has to be queued before the click, which shows the box and acts on its answer.
    f.view.answers = {int16_t(answer)};
    menUseDL_Click();
    QVERIFY(!CurOpts().bDebug);
    QVERIFY(!f.view.debugMenuOn);
    QCOMPARE(f.view.BoxTitles(), QStringList{QStringLiteral("Close Log File")});
    QCOMPARE(QFile::exists(f.Path(kDebugLogName)), kept);
    if (kept) {
        lines = f.LogLines();
        // The closing block is the last four lines: stars, game count, exit line and a blank one.
        QCOMPARE(lines[lines.size() - 4], QString(64, '*'));
        QVERIFY(lines[lines.size() - 3].startsWith(QStringLiteral("Games played=")));
        QCOMPARE(lines.last(), QString());
    }
}

// The folder at the log's name makes the open fail, and the option must not stay on.
void TestDebugMenu::useLogWhenFileCannotOpen()
{
    GameFixture f;
    QVERIFY(QDir().mkdir(kDebugLogName));
    menUseDL_Click();
    QVERIFY(!CurOpts().bDebug);
    QVERIFY(f.view.debugMenuHidden);
    QVERIFY(f.view.boxes.isEmpty());  // quiet: the menu simply goes away
    QVERIFY(f.view.sounds.isEmpty());
}

void TestDebugMenu::clearTwice()
{
    GameFixture f;
    menUseDL_Click();
    menClearDL_Click();
    menClearDL_Click();
    QStringList lines = f.LogLines();
    // Seven lines from the clear and one for the sound after it. The first clear's sound line is
    // gone, as the second clear emptied the file again.
    QCOMPARE(lines.size(), 8);
    QCOMPARE(lines.count(QStringLiteral("| OMBRIX")), 1);
    QCOMPARE(lines[5], QStringLiteral("| Log cleared"));
    QCOMPARE(lines[6], QString(64, '|'));
    // The alert that follows is traced into the fresh log.
    QCOMPARE(lines[7], QStringLiteral("{{ PlaySound }} (input) szFileName=powerup2.mp3"));
    QCOMPARE(f.view.sounds.last(), QStringLiteral("powerup2.mp3"));

    // With the sound off the cleared log holds nothing else.
    CurOpts().bSound = false;
    menClearDL_Click();
    lines = f.LogLines();
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines[5], QStringLiteral("| Log cleared"));
}

void TestDebugMenu::mark_data()
{
    QTest::addColumn<QString>("comment");
    QTest::addColumn<bool>("ok");
    QTest::newRow("ok with a comment") << "virus went through a wall" << true;
    QTest::newRow("ok without a comment") << "" << true;
    QTest::newRow("cancel") << "not written" << false;
}

// Follows a mark from the dialog to the log, with the comment line present or left out.
void TestDebugMenu::mark()
{
    QFETCH(QString, comment);
    QFETCH(bool, ok);
    GameFixture f;
    CurOpts().szUserName = QStringLiteral("Tester");
    f.EnableLog();
    const int before = f.LogLines().size();

    frmDebugMark dlg;
    dlg.show();
    auto* date = dlg.findChild<QLabel*>(QStringLiteral("lblDateTime"));
    // The text has to differ from the label's placeholder, which shows that the dialog filled in
    // the time.
    QVERIFY(date && date->text() != QStringLiteral("Date Time"));
    dlg.findChild<QPlainTextEdit*>(QStringLiteral("txtComment"))->setPlainText(comment);
    // click() runs the handler before it returns, so the dialog is closed and the log written when
    // the checks begin.
    dlg.findChild<QPushButton*>(ok ? QStringLiteral("cmdOk") : QStringLiteral("cmdCancel"))->click();
    QVERIFY(!dlg.isVisible());

    const QStringList added = f.LogLines().mid(before);
    // Cancelling drops the typed comment and leaves the log untouched.
    if (!ok) {
        QVERIFY(added.isEmpty());
        return;
    }
    QCOMPARE(added[0], QString());
    QCOMPARE(added[1], QStringLiteral("#-").repeated(45));
    QCOMPARE(added[2], QStringLiteral("-#").repeated(45));
    // The time varies, so just the start and the end of the record are compared.
    QVERIFY(added[3].startsWith(QStringLiteral("{{ Mark Debug Log }} (variables) Time=")));
    QVERIFY(added[3].endsWith(QStringLiteral(" gopOpts(gnOpt).szUserName=Tester")));
    int dump = 4;
    if (!comment.isEmpty()) {
        QCOMPARE(added[4], QStringLiteral("     --> ") + comment);
        dump = 5;
    }
    QCOMPARE(added[dump], QString(64, '*'));
    QCOMPARE(added[dump + 1], QStringLiteral("Begin: DebugWriteAll"));
    QCOMPARE(added[added.size() - 2], QStringLiteral("End: DebugWriteAll"));
}

// The dialog needs a full application object with widgets, unlike a test that runs on the fixture
// alone.
QTEST_MAIN(TestDebugMenu)
#include "test_debugmenu.moc"
