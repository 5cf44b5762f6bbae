// The selection dialog on the real widgets: picking, typing, letter case,
// Cancel and the empty refusal.
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "trace/tracelog.h"
#include "gamefixture.h"
#include "modal.h"
#include "ui/frmSelect.h"
#include "state/profiles.h"

namespace {

// What the test does in the open dialog.
enum class Act { Pick, Type, TypeKeys, Cancel, Escape };

// Runs while the dialog is open and has to end it, since ShowSelect waits for that. Only Pick
// reads `pick`, and the other acts read `text`. Type and TypeKeys need a non-empty text, because
// OK on an empty box is refused and leaves the dialog open.
void Drive(frmSelect* dlg, Act act, int pick, const QString& text)
{
    switch (act) {
    case Act::Pick:
        dlg->cmbSelect->setCurrentIndex(pick);
        dlg->cmdOk->click();
        break;
    // setEditText changes the text but not the current index, so an index expected for typed text
    // has to come from matching it against the list.
    case Act::Type:
        dlg->cmbSelect->setEditText(text);
        dlg->cmdOk->click();
        break;
    case Act::TypeKeys:
        // Keyboard only: type over the box and press Enter.
        dlg->cmbSelect->lineEdit()->selectAll();
        // With the old text selected, the first key replaces it. Otherwise "Alp" would be added to
        // the preselected "Alpha".
        QTest::keyClicks(dlg->cmbSelect, text);
        // Nothing clicks OK here: Enter has to reach the default button, which controls() checks
        // is OK.
        QTest::keyClick(dlg->cmbSelect, Qt::Key_Return);
        break;
    // The text is set first so that the row proves typed text is dropped on Cancel.
    case Act::Cancel:
        dlg->cmbSelect->setEditText(text);
        dlg->cmdCancel->click();
        break;
    case Act::Escape:
        dlg->cmbSelect->setEditText(text);
        QTest::keyClick(dlg->cmbSelect, Qt::Key_Escape);
        break;
    }
}

} // namespace

class TestFrmSelect : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row, so recorded boxes and sounds
    // belong to one row.
    void init() { m_fx = std::make_unique<GameFixture>(); }
    // Destroys the old fixture before init() builds the next; assignment alone would have both
    // alive for a moment.
    void cleanup() { m_fx.reset(); }

    void controls();
    void answer_data();
    void answer();
    void emptyRefused();
    void traces();

private:
    std::unique_ptr<GameFixture> m_fx;
};

void TestFrmSelect::controls()
{
    // All three start different from the values expected below, so a result left untouched by the
    // constructor fails.
    gbRet = true;
    gszSelect = "left over";
    gnSelIndex = 4;
    frmSelect dlg;
    // Loading clears the results of the previous use.
    QCOMPARE(gbRet, false);
    QCOMPARE(gszSelect, QString());
    QCOMPARE(int(gnSelIndex), -1);

    QCOMPARE(dlg.objectName(), QString("frmSelect"));
    auto* cmb = dlg.findChild<QComboBox*>("cmbSelect");
    auto* ok = dlg.findChild<QPushButton*>("cmdOk");
    auto* cancel = dlg.findChild<QPushButton*>("cmdCancel");
    QVERIFY(cmb && ok && cancel);
    QVERIFY(cmb->isEditable());
    QCOMPARE(cmb->toolTip(), QString("Type or click on your selection"));
    QCOMPARE(ok->text(), QString("&Ok"));
    QCOMPARE(cancel->text(), QString("&Cancel"));
    QVERIFY(ok->isDefault());

    // The box across the top, the two buttons side by side below it.
    dlg.show();
    // Keyboard focus exists only in the active window, so the tab order can't be checked before
    // this.
    dlg.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    // Tab order: the box, OK, Cancel.
    QCOMPARE(QApplication::focusWidget(), cmb);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ok);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), cancel);
    // bottom() is the last row inside the box: a box with top 10 and height 20 ends at 29, and a
    // button at 30 passes.
    QVERIFY(ok->geometry().top() > cmb->geometry().bottom());
    QCOMPARE(ok->geometry().top(), cancel->geometry().top());
    QVERIFY(ok->geometry().right() < cancel->geometry().left());
    // For a dialog 400 wide the limit is 300, so the box must be at least 301.
    QVERIFY(cmb->width() > dlg.width() * 3 / 4);
    qInfo("client area %d x %d", dlg.width(), dlg.height());

    // OMBRIX_GRAB_DIR=<folder> keeps a picture of the dialog for a look.
    const QString dir = qEnvironmentVariable("OMBRIX_GRAB_DIR");
    if (!dir.isEmpty()) {
        dlg.setWindowTitle("Save Control Profile As");
        cmb->addItems({"Wasd Mine", "Lefty"});
        dlg.grab().save(QDir(dir).filePath("frmSelect.png"));
    }
}

void TestFrmSelect::answer_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("preselect");
    // Act travels as an int and is cast back in answer(), so the enum needs no metatype of its
    // own.
    QTest::addColumn<int>("act");
    QTest::addColumn<int>("pick");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ret");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("select");

    const QStringList abc = {"Alpha", "Beta", "Gamma"};
    QTest::newRow("pick the second") << abc << -1 << int(Act::Pick) << 1 << "" << true << 1 << "Beta";
    QTest::newRow("preselected kept") << abc << 2 << int(Act::Type) << 0 << "Gamma" << true << 2
                                      << "Gamma";
    // A match ignores case and returns the list's spelling, so "bETA" gives index 1 and "Beta".
    QTest::newRow("typed in another case") << abc << -1 << int(Act::Type) << 0 << "bETA" << true
                                           << 1 << "Beta";
    QTest::newRow("typed by keyboard, Enter") << abc << -1 << int(Act::TypeKeys) << 0 << "gamma"
                                              << true << 2 << "Gamma";
    QTest::newRow("new text") << abc << -1 << int(Act::Type) << 0 << "Delta" << true << -1 << "Delta";
    // A prefix is no match: neither the preselected index 0 nor a completion to "Alpha" may
    // survive.
    QTest::newRow("typed over a preselection") << abc << 0 << int(Act::TypeKeys) << 0 << "Alp"
                                               << true << -1 << "Alp";
    // Spaces count as text and come back untrimmed; only a really empty box is refused.
    QTest::newRow("spaces only") << abc << -1 << int(Act::Type) << 0 << "  " << true << -1 << "  ";
    QTest::newRow("empty list") << QStringList() << -1 << int(Act::Type) << 0 << "Solo" << true
                                << -1 << "Solo";
    // "Beta" is both preselected and typed, yet Cancel still gives -1 and an empty string.
    QTest::newRow("cancel after typing") << abc << 1 << int(Act::Cancel) << 0 << "Beta" << false
                                         << -1 << "";
    QTest::newRow("escape") << abc << -1 << int(Act::Escape) << 0 << "Zeta" << false << -1 << "";
}

void TestFrmSelect::answer()
{
    QFETCH(QStringList, items);
    QFETCH(int, preselect);
    QFETCH(int, act);
    QFETCH(int, pick);
    QFETCH(QString, text);
    QFETCH(bool, ret);
    QFETCH(int, index);
    QFETCH(QString, select);

    QString title;
    QStringList shown;
    QString startText;
    // Set up before ShowSelect, which returns only once the dialog has closed. Title, items and
    // start text are read before Drive closes it.
    WhenModal([&](QWidget* w) {
        auto* dlg = qobject_cast<frmSelect*>(w);
        if (!dlg) return;
        title = dlg->windowTitle();
        for (int i = 0; i < dlg->cmbSelect->count(); ++i) shown << dlg->cmbSelect->itemText(i);
        startText = dlg->cmbSelect->currentText();
        Drive(dlg, Act(act), pick, text);
    });
    ShowSelect(nullptr, "Pick One", items, preselect);

    QCOMPARE(title, QString("Pick One"));
    QCOMPARE(shown, items);
    // QComboBox selects the first item added to an empty list, so a preselect of -1 with three
    // items must still show a blank box.
    QCOMPARE(startText, preselect >= 0 ? items[preselect] : QString());
    QCOMPARE(gbRet, ret);
    QCOMPARE(int(gnSelIndex), index);
    QCOMPARE(gszSelect, select);
    QVERIFY(m_fx->view.boxes.isEmpty());
}

// OK with nothing typed or picked is refused; the dialog stays open until
// the player cancels.
void TestFrmSelect::emptyRefused()
{
    bool bStillOpen = false;
    int nBoxesWhileOpen = 0;
    WhenModal([&](QWidget* w) {
        auto* dlg = qobject_cast<frmSelect*>(w);
        if (!dlg) return;
        dlg->cmdOk->click();
        // click() returns after the refusal has been handled, so visibility and the box count are
        // taken at the right moment.
        bStillOpen = dlg->isVisible();
        nBoxesWhileOpen = int(m_fx->view.boxes.size());
        // Ends the dialog; without it ShowSelect would not return.
        dlg->cmdCancel->click();
    });
    ShowSelect(nullptr, "Save Control Profile As", {"Mine"});

    QVERIFY(bStillOpen);
    // Checked before first(), which needs a non-empty list.
    QCOMPARE(nBoxesWhileOpen, 1);
    const RecordedBox& box = m_fx->view.boxes.first();
    QCOMPARE(box.szTitle, QString("No Selection Made"));
    QCOMPARE(int(box.nButtons), 0);
    QCOMPARE(box.szMesg, QString("You have not made any selection.\rPlease type your selection or "
                                 "choose a selection from the list.  Click 'Cancel' to abort."));
    QCOMPARE(m_fx->view.sounds, QStringList{"powerup2.mp3"});
    QCOMPARE(gbRet, false);
}

void TestFrmSelect::traces()
{
    // Logging has to be on before the dialogs run, or their lines would be missing.
    m_fx->EnableLog();
    WhenModal([](QWidget* w) { Drive(qobject_cast<frmSelect*>(w), Act::Type, 0, "beta"); });
    ShowSelect(nullptr, "Pick One", {"Alpha", "Beta", "Gamma"});
    // Two items here against three above, so ListCount tells the two runs apart in the log.
    WhenModal([](QWidget* w) { Drive(qobject_cast<frmSelect*>(w), Act::Cancel, 0, "x"); });
    ShowSelect(nullptr, "Pick One", {"Alpha", "Beta"});

    const QStringList lines = m_fx->LogLines();
    // contains() compares whole lines. The typed "beta" is logged as index 1 and "Beta", the
    // matched item.
    QVERIFY(lines.contains("{{ frmSelect.cmdOk_Click }} (input) cmbSelect.ListCount=3 (variables) "
                           "gbRet=True gnSelIndex=1 gszSelect=Beta"));
    QVERIFY(lines.contains("{{ frmSelect.cmdCancel_Click }} (input) cmbSelect.ListCount=2 "
                           "(variables) gbRet=False"));
}

// Creates the QApplication that real widgets need.
QTEST_MAIN(TestFrmSelect)
#include "test_frmselect.moc"
