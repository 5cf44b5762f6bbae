// The Webmaster Lists window on its real widgets: the rows, the highlight,
// the name box of the new entry, the option buttons and the commands.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "state/gamestate.h"
#include "gamefixture.h"
#include "testfiles.h"
#include "modal.h"
#include "state/profiles.h"
#include "ui/frmHighScore.h"
#include "score/highscores.h"
#include "score/score.h"

namespace {


// Two entries share the score 500 and differ in sites, 5 and 3, so a game of 500 with 4 sites has
// just one right place: slot 3, below Bob and above Cid. Tests that expect slot 3 depend on both
// of these rows and on their order.
const QList<HighScoreRec> kExample{{900, 7, QStringLiteral("Ann")},
                                   {500, 5, QStringLiteral("Bob")},
                                   {500, 3, QStringLiteral("Cid")},
                                   {100, 1, QStringLiteral("Dee")}};

// A game of the given score ends and is offered to the lists; the recording
// view answers the congratulation.
void QualifyWith(int32_t lScore, int16_t nSites)
{
    glScore = lScore;
    gnSitesHit = nSites;
    CheckHighScore();
}

// Tells what reached the file rather than what is in memory. The slot is set aside, the lists are
// loaded again, the loaded name is read, and the slot is put back. Only this one slot is restored;
// whatever else the load changes stays changed, so compare the other entries first.
QString StoredName(int nType, int16_t nDiff, int nSlot)
{
    const HighScoreRec kept = gHighScores[nType][nDiff][nSlot];
    LoadHighScores();
    const QString name = gHighScores[nType][nDiff][nSlot].szWebmaster;
    gHighScores[nType][nDiff][nSlot] = kept;
    return name;
}

// The window as the player sees it: shown and active.
class Window {
public:
    Window()
    {
        // The order matters: a name box can hold the keyboard focus only in an active window, and
        // the focus checks and the typing in the tests rest on that. A failed activation gives
        // just a warning here, and the test goes on to its own checks.
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        if (!QTest::qWaitForWindowActive(&dlg)) qWarning("window did not become active");
        Shot();
    }

    // Finds a control by object name and type. QVERIFY cannot be used here because it returns
    // without a value, so a wrong name ends the whole test program with qFatal instead of passing
    // a null pointer on.
    template <typename T>
    T* Get(const QString& name)
    {
        T* w = dlg.findChild<T*>(name);
        if (!w) qFatal("no control %s", qPrintable(name));
        return w;
    }
    // Rows run from 1 to 10. In the label arrays index 0 is the column heading, so Sites(0) gives
    // "Sites Hit" and not a number.
    QLineEdit* Name(int i) { return Get<QLineEdit>(QStringLiteral("txtName_%1").arg(i)); }
    QWidget* Row(int i) { return Get<QWidget>(QStringLiteral("pctSlot_%1").arg(i)); }
    QString Sites(int i) { return Get<QLabel>(QStringLiteral("lblSitesHit_%1").arg(i))->text(); }
    QString Score(int i) { return Get<QLabel>(QStringLiteral("lblScore_%1").arg(i))->text(); }
    QPushButton* Button(const char* name) { return Get<QPushButton>(QLatin1String(name)); }
    QRadioButton* Option(const QString& name) { return Get<QRadioButton>(name); }
    // A click on the button's circle, where a player clicks.
    void ClickOption(const QString& name)
    {
        QRadioButton* b = Option(name);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    }

    // A row counts as highlighted only if its background, its name box and its score text have all
    // changed. The colours are compared with the application palette, so the check holds under
    // whatever style the tests run.
    bool Highlighted(int i)
    {
        const QPalette system = QApplication::palette();
        const QColor hl = system.color(QPalette::Highlight);
        const bool back = Row(i)->palette().color(QPalette::Window) == hl &&
                          Name(i)->palette().color(QPalette::Base) == hl;
        const bool fore = Get<QLabel>(QStringLiteral("lblScore_%1").arg(i))->palette().color(QPalette::WindowText) ==
                          system.color(QPalette::HighlightedText);
        return back && fore;
    }
    bool Normal(int i)
    {
        const QPalette system = QApplication::palette();
        return Row(i)->palette().color(QPalette::Window) == system.color(QPalette::Button) &&
               Name(i)->palette().color(QPalette::Base) == system.color(QPalette::Button) &&
               Name(i)->palette().color(QPalette::Text) == system.color(QPalette::ButtonText);
    }
    // Lets one comparison cover all ten rows. With row 3 highlighted and the others plain the
    // result is {3}; if row 4 were only half repainted it would be {3, -4}, and the negative
    // number names the row at fault.
    QList<int> HighlightedRows()
    {
        QList<int> rows;
        for (int i = 1; i <= 10; ++i) {
            if (Highlighted(i)) rows << i;
            else if (!Normal(i)) rows << -i;  // neither: a fault
        }
        return rows;
    }

    // Clicks into a name box and types; returns whether the text changed.
    bool TryTyping(int i, const QString& text)
    {
        const QString before = Name(i)->text();
        QTest::mouseClick(Name(i), Qt::LeftButton);
        // The keys go to whatever holds the focus after the click, as they would for a player. A
        // closed box hands the focus on, so its text stays the same and the result is false. Keep
        // spaces out of the text: a space typed on a focused button presses it.
        QTest::keyClicks(QApplication::focusWidget(), text);
        return Name(i)->text() != before;
    }

    // With OMBRIX_SHOTS set, each window is saved there as a picture.
    void Shot()
    {
        const QByteArray dir = qgetenv("OMBRIX_SHOTS");
        if (dir.isEmpty()) return;
        // The counter is shared by all windows of the run, so pictures from different tests get
        // different numbers: frmHighScore-1.png, frmHighScore-2.png and so on.
        static int n = 0;
        dlg.grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("frmHighScore-%1.png").arg(++n)));
    }

    frmHighScore dlg;
};

} // namespace

// Tests build a GameFixture first, then fill the lists, end a game if they need a new entry, and
// open the window last. They follow the two slot globals: a positive number is a row whose name
// box is still open, the same number negated is a row already named but still highlighted, and 0
// means no new entry. So slot 3 goes to -3 when its box is left and to 0 when the window closes.
class TestFrmHighScore : public QObject {
    Q_OBJECT

private slots:
    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("optType_0") << "optType_0" << "Personal" << "View your personal webmaster lists";
        QTest::newRow("optType_1") << "optType_1" << "All Time" << "View the all time higest webmaster lists";
        QTest::newRow("optDiff_1") << "optDiff_1" << "Easy" << "View the Easy difficulty webmaster list";
        QTest::newRow("optDiff_2") << "optDiff_2" << "Normal" << "View the Normal difficulty webmaster list";
        QTest::newRow("optDiff_3") << "optDiff_3" << "Hard" << "View the Hard difficulty webmaster list";
        QTest::newRow("optDiff_4") << "optDiff_4" << "Nightmare" << "View the Nightmare difficulty webmaster list";
        // The ampersand is part of the text a button returns and marks its Alt key, so it belongs
        // in the expected caption. The one in "&Done" is what makes Alt+D work.
        QTest::newRow("cmdClearCur") << "cmdClearCur" << "Clear &Current List"
                                     << "Clear the currently displayed webmaster list";
        QTest::newRow("cmdClearAll") << "cmdClearAll" << "Clear &All Webmaster Lists"
                                     << "Clear the webmaster lists for all difficulties";
        QTest::newRow("cmdDone") << "cmdDone" << "&Done" << "Return to game";
        QTest::newRow("lblScoreBoard") << "lblScoreBoard" << "Score Board:" << "";
        QTest::newRow("lblDiff") << "lblDiff" << "Difficulty:" << "";
        QTest::newRow("lblName") << "lblName" << "Webmaster Name" << "";
        QTest::newRow("lblSitesHit_0") << "lblSitesHit_0" << "Sites Hit" << "";
        QTest::newRow("lblScore_0") << "lblScore_0" << "Score" << "";
        QTest::newRow("lblSlotNum_1") << "lblSlotNum_1" << "1:" << "";
        QTest::newRow("lblSlotNum_10") << "lblSlotNum_10" << "10:" << "";
        // A line edit is neither a button nor a label, so controls() compares only the tooltip and
        // the index for this row.
        QTest::newRow("txtName_7") << "txtName_7" << "" << "Enter player name";
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, tooltip);
        GameFixture fx;
        frmHighScore dlg;
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Webmaster Lists"));
        QWidget* w = dlg.findChild<QWidget*>(name);
        QVERIFY(w);
        QCOMPARE(w->toolTip(), tooltip);
        if (auto* b = qobject_cast<QAbstractButton*>(w)) QCOMPARE(b->text(), caption);
        if (auto* l = qobject_cast<QLabel*>(w)) QCOMPARE(l->text(), caption);
        // The part after the underscore is the expected index: "lblSlotNum_10" gives 10. Names
        // without an underscore, such as cmdDone, are not array members and skip this check.
        if (name.contains(QLatin1Char('_'))) QCOMPARE(w->property("Index").toInt(), name.section(QLatin1Char('_'), 1).toInt());
    }

    void arraysCarryTheirIndex()
    {
        GameFixture fx;
        frmHighScore dlg;
        // These arrays have eleven members, the heading at 0 and the list rows at 1 to 10, so the
        // loop starts at 0.
        for (const char* array : {"pctSlot", "lblSitesHit", "lblScore"})
            for (int i = 0; i <= 10; ++i) {
                QWidget* w = dlg.findChild<QWidget*>(QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(i));
                QVERIFY2(w, array);
                QCOMPARE(w->property("Index").toInt(), i);
            }
        for (int i = 0; i <= 1; ++i) QVERIFY(dlg.findChild<QWidget*>(QStringLiteral("pctOptions_%1").arg(i)));
        auto* filler = dlg.findChild<QLabel*>(QStringLiteral("imgFiller"));
        QVERIFY(filler);
        QVERIFY(!filler->pixmap().isNull());
        // The picture is drawn, not a blank square.
        const QImage img = filler->pixmap().toImage();
        QVERIFY(img.pixelColor(img.width() / 2, img.height() / 2).alpha() > 0);
    }

    void betweenGamesNothingIsHighlightedOrEditable()
    {
        GameFixture fx;
        // No game ends in this test, so the difficulty in the options alone decides which list the
        // window opens on. It is set before the window is built.
        CurOpts().nDiff = 3;
        SetList(kAllTime, 3, kExample);
        SetList(kPersonal, 3, kExample);
        Window w;
        QCOMPARE(w.dlg.CurrentType(), int16_t(1));
        QCOMPARE(w.dlg.CurrentDiff(), int16_t(3));
        QCOMPARE(w.Name(2)->text(), QStringLiteral("Bob"));
        QCOMPARE(w.HighlightedRows(), QList<int>{});
        // Rows 1 and 4 hold entries while 5 and 10 are empty; both kinds have to refuse the typing
        // and send the focus to Done.
        for (int i : {1, 4, 5, 10}) {
            QVERIFY(!w.TryTyping(i, QStringLiteral("x")));
            QCOMPARE(QApplication::focusWidget(), w.Button("cmdDone"));
        }
        w.Option(QStringLiteral("optType_0"))->click();
        QCOMPARE(w.HighlightedRows(), QList<int>{});
        QVERIFY(!w.TryTyping(1, QStringLiteral("x")));
    }

    void rowsShowTheList()
    {
        GameFixture fx;
        // Only two rows are given, so the loop at the end also covers how unused slots are shown.
        SetList(kAllTime, 2, {{1234567, 12, QStringLiteral("Ann")}, {5, 0, QString()}});
        Window w;
        QCOMPARE(w.Name(1)->text(), QStringLiteral("Ann"));
        // The sites text carries a leading space, for zero as well, while the score has none and
        // is grouped by thousands. The comparison is exact, so a change of format in the window
        // shows up here.
        QCOMPARE(w.Sites(1), QStringLiteral(" 12"));
        QCOMPARE(w.Score(1), QStringLiteral("1,234,567"));
        QCOMPARE(w.Name(2)->text(), QString());
        QCOMPARE(w.Sites(2), QStringLiteral(" 0"));
        QCOMPARE(w.Score(2), QStringLiteral("5"));
        for (int i = 3; i <= 10; ++i) {
            QCOMPARE(w.Name(i)->text(), QString());
            QCOMPARE(w.Sites(i), QStringLiteral(" 0"));
            QCOMPARE(w.Score(i), QStringLiteral("0"));
        }
    }

    void newAllTimeEntryTakesTheTypedName()
    {
        GameFixture fx;
        fx.EnableLog();
        SetList(kAllTime, 2, kExample);
        // Ten personal scores, the lowest 99990, keep a game of 500 off the personal list. The new
        // entry is then on the all time list alone.
        SetList(kPersonal, 2, {{99999, 9, QStringLiteral("Me")}, {99998, 9, QStringLiteral("Me")},
                               {99997, 9, QStringLiteral("Me")}, {99996, 9, QStringLiteral("Me")},
                               {99995, 9, QStringLiteral("Me")}, {99994, 9, QStringLiteral("Me")},
                               {99993, 9, QStringLiteral("Me")}, {99992, 9, QStringLiteral("Me")},
                               {99991, 9, QStringLiteral("Me")}, {99990, 9, QStringLiteral("Me")}});
        QualifyWith(500, 4);
        QCOMPARE(fx.view.events.last(), QStringLiteral("lists unowned"));
        // The score ties with Bob and Cid, and the sites decide: 4 is below Bob's 5 and above
        // Cid's 3, which gives slot 3.
        QCOMPARE(gnGlobalSlot, int16_t(3));

        Window w;
        QCOMPARE(w.HighlightedRows(), QList<int>{3});
        QCOMPARE(QApplication::focusWidget(), w.Name(3));
        QCOMPARE(w.Score(3), QStringLiteral("500"));
        QTest::keyClicks(w.Name(3), QStringLiteral("Zed"));
        QCOMPARE(w.Name(3)->text(), QStringLiteral("Zed"));
        QTest::keyClick(w.Name(3), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.Button("cmdDone"));
        QVERIFY(w.dlg.isVisible());  // Enter moves to Done, it does not press it

        w.Shot();
        // Leaving the box takes the name and negates the slot. The sign is what closes the row to
        // typing while its number still tells the window which row to highlight.
        QCOMPARE(gnGlobalSlot, int16_t(-3));
        QCOMPARE(gHighScores[kAllTime][2][3].szWebmaster, QStringLiteral("Zed"));
        // The name is already in the file while the window is still open, so saving does not wait
        // for Done.
        QCOMPARE(StoredName(kAllTime, 2, 3), QStringLiteral("Zed"));
        // Still highlighted, no longer editable.
        QCOMPARE(w.HighlightedRows(), QList<int>{3});
        QVERIFY(!w.TryTyping(3, QStringLiteral("Q")));
        QCOMPARE(QApplication::focusWidget(), w.Button("cmdDone"));

        const QStringList log = fx.LogLines();
        QVERIFY(log.contains(QStringLiteral("{{ frmHighScore.Form_Load }} [BEGIN]")));
        QVERIFY(log.contains(QStringLiteral("{{ ShowHighScores }} [BEGIN] (input) nType=1 nDiff=2")));
        // The logged slot is already -3 and the text is Zed, so the line is written after the name
        // has been taken.
        QVERIFY(log.contains(QStringLiteral("{{ frmHighScore.txtName_LostFocus }} (input) Index=3 (return) "
                                            "gnGlobalSlot=-3 (variables) nType=1 nDiff=2 "
                                            "frmHighScore.txtName(Index).Text=Zed")));

        QTest::keyClick(w.Button("cmdDone"), Qt::Key_Return);
        QVERIFY(!w.dlg.isVisible());
        QCOMPARE(w.dlg.result(), int(QDialog::Accepted));
        // Closing sets both slots to 0, so a later opening of the lists finds no row to highlight
        // or edit.
        QCOMPARE(gnGlobalSlot, int16_t(0));
        QCOMPARE(gnPersonalSlot, int16_t(0));
    }

    void personalOnlyEntryShowsWhenSwitchingToPersonal()
    {
        GameFixture fx;
        fx.EnableLog();
        QList<HighScoreRec> best;
        // The scores run from 90000 down to 89991, so a game of 500 cannot enter the all time
        // list. On the personal list it comes second, below 800.
        for (int i = 0; i < 10; ++i) best << HighScoreRec{90000 - i, 9, QStringLiteral("Pro")};
        SetList(kAllTime, 2, best);
        SetList(kPersonal, 2, {{800, 4, QStringLiteral("Me")}});
        QualifyWith(500, 4);
        QCOMPARE(gnGlobalSlot, int16_t(0));
        QCOMPARE(gnPersonalSlot, int16_t(2));

        Window w;
        // The window opens on the all time list even though the new entry is only on the personal
        // one. Row 2 must stay plain and closed here, because slot 2 belongs to the other list.
        QCOMPARE(w.dlg.CurrentType(), int16_t(1));
        QCOMPARE(w.HighlightedRows(), QList<int>{});
        QVERIFY(!w.TryTyping(2, QStringLiteral("x")));

        w.ClickOption(QStringLiteral("optType_0"));
        QCOMPARE(w.dlg.CurrentType(), int16_t(0));
        QCOMPARE(w.Name(1)->text(), QStringLiteral("Me"));
        QCOMPARE(w.HighlightedRows(), QList<int>{2});
        // This call does more than check: it leaves "Kim" in the box and the focus there, which
        // the click on Done below relies on.
        QVERIFY(w.TryTyping(2, QStringLiteral("Kim")));
        w.Shot();
        QCOMPARE(w.Name(2)->text(), QStringLiteral("Kim"));
        QVERIFY(fx.LogLines().contains(QStringLiteral("{{ frmHighScore.optType_Click }} [BEGIN] (input) Index=0")));

        // Pressing Done leaves the box: the name is taken first.
        QTest::mouseClick(w.Button("cmdDone"), Qt::LeftButton);
        QVERIFY(!w.dlg.isVisible());
        QCOMPARE(gHighScores[kPersonal][2][2].szWebmaster, QStringLiteral("Kim"));
        // Done clears the slot, but the name has to reach the list and the file first. Were the
        // slot cleared before the focus left the box, the window would no longer know which entry
        // to name.
        QCOMPARE(StoredName(kPersonal, 2, 2), QStringLiteral("Kim"));
        QCOMPARE(gnPersonalSlot, int16_t(0));
    }

    void otherDifficultyShowsNoHighlight()
    {
        GameFixture fx;
        fx.EnableLog();
        // The same names stand on all four difficulties, so row 3 has an entry after the switch as
        // well. The missing highlight then comes from the difficulty and not from an empty row.
        for (int16_t d = 1; d <= 4; ++d) SetList(kAllTime, d, kExample);
        QualifyWith(500, 4);
        QCOMPARE(gnGlobalSlot, int16_t(3));
        Window w;
        w.ClickOption(QStringLiteral("optDiff_3"));
        QCOMPARE(w.dlg.CurrentDiff(), int16_t(3));
        QCOMPARE(w.Name(3)->text(), QStringLiteral("Cid"));
        QCOMPARE(w.HighlightedRows(), QList<int>{});
        QVERIFY(!w.TryTyping(3, QStringLiteral("x")));
        QVERIFY(fx.LogLines().contains(QStringLiteral("{{ frmHighScore.optDiff_Click }} [BEGIN] (input) Index=3")));

        // The focus left the open box for the option button: that took its
        // (empty) name. Back on the game's difficulty the row is still
        // highlighted but closed.
        QCOMPARE(gnGlobalSlot, int16_t(-3));
        w.ClickOption(QStringLiteral("optDiff_2"));
        QCOMPARE(w.HighlightedRows(), QList<int>{3});
        QVERIFY(!w.TryTyping(3, QStringLiteral("Ida")));
        // An entry left without a name keeps its place, with its score and sites and an empty
        // string. The refused "Ida" must not get into it.
        QCOMPARE(gHighScores[kAllTime][2][3], (HighScoreRec{500, 4, QString()}));
    }

    void doneByItsShortcutKeepsTheTypedName()
    {
        GameFixture fx;
        // The lists are empty, so the game takes slot 1 and the window opens with the focus in the
        // first name box.
        QualifyWith(300, 2);
        Window w;
        QCOMPARE(QApplication::focusWidget(), w.Name(1));
        QTest::keyClicks(w.Name(1), QStringLiteral("Al"));
        // The key is sent while the name box has the focus, and no Enter comes before it. The
        // typed name must be taken on the way out through the shortcut too.
        QTest::keyClick(w.Name(1), Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY(!w.dlg.isVisible());  // a mnemonic clicks after a short flash
        QCOMPARE(gHighScores[kAllTime][2][1].szWebmaster, QStringLiteral("Al"));
        QCOMPARE(StoredName(kAllTime, 2, 1), QStringLiteral("Al"));
        QCOMPARE(gnGlobalSlot, int16_t(0));
    }

    void escapeLeavesLikeDone()
    {
        GameFixture fx;
        QualifyWith(300, 2);
        Window w;
        // Escape goes through the dialog's reject and not through a press on Done, so this path
        // needs its own proof that the name is taken and both slots are cleared.
        QTest::keyClicks(w.Name(1), QStringLiteral("Bo"));
        QTest::keyClick(w.Name(1), Qt::Key_Escape);
        QVERIFY(!w.dlg.isVisible());
        QCOMPARE(gHighScores[kAllTime][2][1].szWebmaster, QStringLiteral("Bo"));
        QCOMPARE(gnGlobalSlot, int16_t(0));
        QCOMPARE(gnPersonalSlot, int16_t(0));
    }

    void clearCurrentAskedNoChangesNothing()
    {
        GameFixture fx;
        SetList(kPersonal, 4, kExample);
        Window w;
        w.ClickOption(QStringLiteral("optType_0"));
        w.ClickOption(QStringLiteral("optDiff_4"));
        // The recording view gives these answers to the message boxes: 7 declines and 6 accepts,
        // as the checks after each click show. An answer has to be in place before the click that
        // opens the box.
        fx.view.answers = {7};
        QTest::mouseClick(w.Button("cmdClearCur"), Qt::LeftButton);
        QCOMPARE(fx.view.BoxTitles(), QStringList{QStringLiteral("Clear Current Webmaster List")});
        QVERIFY(fx.view.boxes[0].szMesg.contains(QStringLiteral("your personal, nightmare")));
        // The file does not exist until something saves the lists, so its absence shows that the
        // declined question wrote nothing. Filling the lists with SetList does not create it
        // either.
        QVERIFY(!QFileInfo::exists(kHighScoreFileName));
        QCOMPARE(w.Name(1)->text(), QStringLiteral("Ann"));

        fx.view.answers = {6};
        QTest::mouseClick(w.Button("cmdClearCur"), Qt::LeftButton);
        QCOMPARE(w.Name(1)->text(), QString());
        QCOMPARE(w.Score(1), QStringLiteral("0"));
        // Clearing one list stays on that list, unlike clearing all of them, which moves to
        // another view.
        QCOMPARE(w.dlg.CurrentType(), int16_t(0));
        QCOMPARE(w.dlg.CurrentDiff(), int16_t(4));
        QVERIFY(QFileInfo::exists(kHighScoreFileName));
    }

    void clearAllShowsTheAllTimeEasyList()
    {
        GameFixture fx;
        for (int t = 0; t <= 1; ++t)
            for (int16_t d = 1; d <= 4; ++d) SetList(t, d, kExample);
        Window w;
        // The view is moved to personal and Hard first, so that the jump to the all time Easy list
        // after clearing is visible in both the type and the difficulty.
        w.ClickOption(QStringLiteral("optType_0"));
        w.ClickOption(QStringLiteral("optDiff_3"));

        fx.view.answers = {7};
        QTest::mouseClick(w.Button("cmdClearAll"), Qt::LeftButton);
        QCOMPARE(fx.view.BoxTitles(), QStringList{QStringLiteral("Clear All Webmaster Lists")});
        QVERIFY(!QFileInfo::exists(kHighScoreFileName));
        QCOMPARE(w.Name(1)->text(), QStringLiteral("Ann"));
        QCOMPARE(w.dlg.CurrentDiff(), int16_t(3));

        fx.view.answers = {6};
        QTest::mouseClick(w.Button("cmdClearAll"), Qt::LeftButton);
        // The jump goes to difficulty 1, not to the game's own difficulty 2 and not back to the
        // list that was on view.
        QCOMPARE(w.dlg.CurrentType(), int16_t(1));
        QCOMPARE(w.dlg.CurrentDiff(), int16_t(1));
        for (int i = 1; i <= 10; ++i) QCOMPARE(w.Score(i), QStringLiteral("0"));
        QVERIFY(QFileInfo::exists(kHighScoreFileName));
    }

    void comingBackFromAGameWindowStartsAfresh()
    {
        GameFixture fx;
        QList<HighScoreRec> best;
        for (int i = 0; i < 10; ++i) best << HighScoreRec{90000 - i, 9, QStringLiteral("Pro")};
        SetList(kAllTime, 2, best);
        QualifyWith(500, 4);
        // The personal list is empty, so the same game that misses the all time list is first
        // here.
        QCOMPARE(gnPersonalSlot, int16_t(1));
        Window w;
        w.ClickOption(QStringLiteral("optType_0"));
        QCOMPARE(w.HighlightedRows(), QList<int>{1});
        w.ClickOption(QStringLiteral("optDiff_4"));
        QCOMPARE(w.dlg.CurrentType(), int16_t(0));

        // A message box of the game over the window, then closed.
        QDialog box(&w.dlg);
        box.setModal(true);
        box.show();
        QApplication::setActiveWindow(&box);
        QVERIFY(QTest::qWaitForWindowActive(&box));
        box.close();
        QApplication::setActiveWindow(&w.dlg);
        QVERIFY(QTest::qWaitForWindowActive(&w.dlg));

        // Coming back from a window of the game loads the view again: all time and the game's
        // difficulty 2, in place of the personal Nightmare list chosen above.
        QCOMPARE(w.dlg.CurrentType(), int16_t(1));
        QCOMPARE(w.dlg.CurrentDiff(), int16_t(2));
        QCOMPARE(w.Name(1)->text(), QStringLiteral("Pro"));
        QCOMPARE(w.HighlightedRows(), QList<int>{});
        QCOMPARE(gnPersonalSlot, int16_t(1));  // never left: still open
    }

    void switchingProgramsKeepsTheTyping()
    {
        GameFixture fx;
        QualifyWith(500, 4);
        Window w;
        QTest::keyClicks(w.Name(1), QStringLiteral("Ze"));
        // With no window of the program active, this stands for the player switching to another
        // program. It must be told apart from the message box case above: here neither the view
        // nor the open box may be reset.
        QApplication::setActiveWindow(nullptr);
        QTRY_VERIFY(!w.dlg.isActiveWindow());
        QApplication::setActiveWindow(&w.dlg);
        QVERIFY(QTest::qWaitForWindowActive(&w.dlg));

        // The slot is still positive, so losing the focus together with the whole window did not
        // count as leaving the box.
        QCOMPARE(gnGlobalSlot, int16_t(1));
        QCOMPARE(QApplication::focusWidget(), w.Name(1));
        QCOMPARE(w.Name(1)->text(), QStringLiteral("Ze"));
        // The letter must be added to what is there, "Ze" and "d" making "Zed". If the text were
        // selected on return, the letter would replace it and the name would be "d".
        QTest::keyClicks(w.Name(1), QStringLiteral("d"));
        QTest::keyClick(w.Name(1), Qt::Key_Enter);
        QCOMPARE(gHighScores[kAllTime][2][1].szWebmaster, QStringLiteral("Zed"));
    }

    void showHighScoreWindowRunsModally()
    {
        GameFixture fx;
        QualifyWith(300, 2);
        QString shownName;
        // This has to be set up before the call below, which does not return until the window is
        // closed. The handler notes the window's name and then arranges the click on Done that
        // lets the call return; without that click the test would hang.
        WhenModal([&shownName](QWidget* modal) {
            shownName = modal->objectName();
            ClickInNextModal(QStringLiteral("cmdDone"));
        });
        ShowHighScoreWindow(nullptr);
        QCOMPARE(shownName, QStringLiteral("frmHighScore"));
        QCOMPARE(gnGlobalSlot, int16_t(0));
    }
};

// QTEST_MAIN creates the application object and runs the private slots in the order of their
// declaration, taking controls_data as the table for controls. The moc file is included below
// because a class with Q_OBJECT is defined in a .cpp file and its generated code needs to see that
// definition.
QTEST_MAIN(TestFrmHighScore)
#include "test_frmhighscore.moc"
