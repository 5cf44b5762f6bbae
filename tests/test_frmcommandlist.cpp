// The Controls window on the real widgets: its controls, the key boxes'
// editing rules, and the profile commands.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "trace/tracelog.h"
#include "engine/engine.h"
#include "gamefixture.h"
#include "modal.h"
#include "ui/frmCommandList.h"
#include "ui/frmSelect.h"
#include "options/keynames.h"
#include "state/profiles.h"

namespace {

// Drives the key-binding window through its real widgets and compares the boxes, the profile list
// and the buttons with the options that CurOpts() gives. A test sets up the profile in use before
// Open, since the window fills itself from it on opening. Answers to message boxes (m_fx->view)
// and to the name dialog (AnswerNames) are queued before the click that raises them. Edits stay in
// the boxes until Set or Save Profile. Profile 0 is the temporary one, 1 to 4 are built in and
// custom ones start at 5; the profile list leaves out profile 0, so list position is profile
// number minus one.
const QStringList kNamedKeys = {"Enter", "Backspace", "Space", "Escape", "Tab"};

// A custom profile with its own keys: the letters from `first` on for the
// eleven window bindings, and power-up keys from `power` on.
ControlProfile Custom(const QString& name, char first, char power)
{
    ControlProfile cp;
    cp.szName = name;
    // Pointers into cp let one loop fill the fields. Their order is that of the letters handed
    // out, not that of the boxes: with first = 'a', Up gets 'a' and Link 'k', so boxes 0 to 10
    // show K F E D G J C H A B I, as the custom row of opening_data expects. Changing the order
    // here changes that row.
    int16_t* window[] = {&cp.nMoveUp, &cp.nMoveUpRight, &cp.nMoveRight, &cp.nMoveDownRight,
                         &cp.nMoveDown, &cp.nMoveDownLeft, &cp.nMoveLeft, &cp.nMoveUpLeft,
                         &cp.nWait, &cp.nPause, &cp.nLink};
    for (int i = 0; i < 11; ++i) *window[i] = static_cast<int16_t>(first + i);
    int16_t* powerUps[] = {&cp.nAntiVirus, &cp.nReboot, &cp.nBackup,
                           &cp.nRestore, &cp.nSoftUpgrade, &cp.nDedLine};
    for (int i = 0; i < 6; ++i) *powerUps[i] = static_cast<int16_t>(power + i);
    return cp;
}

// One answer for the name dialog: a text typed and OK, or Cancel.
struct NameAnswer {
    // When set, the dialog is cancelled and szText is not used.
    bool bCancel = false;
    QString szText;
};

// What the name dialogs showed, one entry in each list per dialog, so the same index in the three
// lists belongs to the same dialog. Tests hold it by shared_ptr because the handler fills it after
// AnswerNames has returned.
struct NameDialogLog {
    QStringList titles;
    QList<QStringList> lists;
    QStringList startTexts;
};

// Answers the next name dialogs in turn.
void AnswerNames(QList<NameAnswer> answers, std::shared_ptr<NameDialogLog> log)
{
    // The end of the chain: once the planned answers are used up no further handler is set.
    if (answers.isEmpty()) return;
    // The handler owns copies of the answers and of the log pointer, since it runs later. It is
    // mutable so that takeFirst can shorten its own copy of the list.
    WhenModal([answers, log](QWidget* w) mutable {
        auto* dlg = qobject_cast<frmSelect*>(w);
        // A modal window that is not the name dialog uses up this handler but no answer, so the
        // same list is armed again for the next window.
        if (!dlg) {
            AnswerNames(answers, log);
            return;
        }
        log->titles << dlg->windowTitle();
        QStringList items;
        for (int i = 0; i < dlg->cmbSelect->count(); ++i) items << dlg->cmbSelect->itemText(i);
        log->lists << items;
        log->startTexts << dlg->cmbSelect->currentText();
        const NameAnswer a = answers.takeFirst();
        // Armed before the click below, which ends this dialog. A refused name brings the dialog
        // back, and the handler for that second one must already be waiting by then.
        AnswerNames(answers, log);
        if (a.bCancel) {
            dlg->cmdCancel->click();
        } else {
            // The name goes in as typed text and not as a choice from the list, so a test can give
            // an existing name in another letter case, such as "CUSTOM 2" for "Custom 2".
            dlg->cmbSelect->setEditText(a.szText);
            dlg->cmdOk->click();
        }
    });
}

NameAnswer Name(const QString& text)
{
    return {false, text};
}
const NameAnswer kCancelName{true, {}};

} // namespace

// Qt Test runs the private slots as tests, with init before and cleanup after each run, data rows
// included, so no row sees the options or the window of another. A slot whose name ends in _data
// supplies the rows for the slot of the same name without it. The private helpers below work on
// m_dlg, so a test calls Open before using them.
class TestFrmCommandList : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void controls_data();
    void controls();
    void layoutAndTabOrder();
    void opening_data();
    void opening();

    void typing_data();
    void typing();
    void pasting_data();
    void pasting();
    void emptiedBoxRestored();
    void listChoiceSwaps();
    void labelClickFocusesBox();
    void editTraces();

    void chooseProfile_data();
    void chooseProfile();
    void saveNewProfile();
    void saveRefusesReservedName();
    void saveOverwrite_data();
    void saveOverwrite();
    void deleteProfile();

    void set_data();
    void set();
    void setWithEmptyBox();
    void cancel_data();
    void cancel();
    void help();
    void commandTraces();
    void runsModal();

private:
    // Opens a fresh window with the current option profile.
    frmCommandList* Open();
    // Box numbers follow the keypad digits: 8 is Up, 4 is Left, 5 is Pause, with 0 for Link and 10
    // for Wait. There must be a window in m_dlg, as the pointer is not checked.
    QComboBox* Box(int i) const { return m_dlg->findChild<QComboBox*>(QString("cmbKey_%1").arg(i)); }
    QComboBox* ProfileList() const { return m_dlg->findChild<QComboBox*>("cmbProfile"); }
    QPushButton* Button(const char* name) const { return m_dlg->findChild<QPushButton*>(name); }
    QString Shown(int i) const { return Box(i)->currentText(); }
    // Types keys into a box the way the player does: focus, then keys.
    void TypeInto(int i, const QString& keys);
    // nListIndex counts the named keys in the order of kNamedKeys: 0 is Enter, 2 is Space, 4 is
    // Tab.
    void ChooseFromList(int i, int nListIndex);
    // nPos is the list position, one less than the profile number: position 3 chooses profile 4.
    void ChooseProfile(int nPos);
    void AddCustomProfiles(int n);

    // Declared before m_dlg, so that it is destroyed after it, as members go in reverse order.
    // cleanup keeps the same order.
    std::unique_ptr<GameFixture> m_fx;
    std::unique_ptr<frmCommandList> m_dlg;
};

void TestFrmCommandList::init()
{
    // A new fixture leaves five profiles in the options, the temporary one and four built-in ones.
    // The profile numbers and list sizes expected in the tests count from there.
    m_fx = std::make_unique<GameFixture>();
}

void TestFrmCommandList::cleanup()
{
    // The window goes first, while the fixture it was opened under still exists.
    m_dlg.reset();
    m_fx.reset();
}

frmCommandList* TestFrmCommandList::Open()
{
    // When a window is already open, the new one is built before the assignment destroys the old
    // one. A test that needs the old window gone before it changes options or reopens calls
    // m_dlg.reset() itself.
    m_dlg = std::make_unique<frmCommandList>();
    m_dlg->show();
    m_dlg->activateWindow();
    // The tests read and move keyboard focus, which needs an active window. A window that does not
    // become active in time gives a warning here and the test goes on, so this warning is the
    // first thing to look for when a focus check fails.
    if (!QTest::qWaitForWindowActive(m_dlg.get())) qWarning("window not active");
    return m_dlg.get();
}

void TestFrmCommandList::TypeInto(int i, const QString& keys)
{
    // An empty string just moves the focus into the box; the tests for emptied boxes use that
    // before they press Backspace.
    Box(i)->setFocus(Qt::MouseFocusReason);
    for (QChar c : keys) {
        if (c == QLatin1Char(' '))
            QTest::keyClick(Box(i), Qt::Key_Space, Qt::NoModifier);
        else
            QTest::keyClicks(Box(i), QString(c));
    }
}

void TestFrmCommandList::ChooseFromList(int i, int nListIndex)
{
    // Through the box's own drop-down list, as a click on an entry does.
    QComboBox* box = Box(i);
    box->showPopup();
    QAbstractItemView* view = box->view();
    // Setting the current index only marks the entry in the open list. The Return key that follows
    // makes the choice and sends the signals that the window reacts to, so both steps are needed.
    view->setCurrentIndex(view->model()->index(nListIndex, 0));
    QTest::keyClick(view, Qt::Key_Return);
}

void TestFrmCommandList::ChooseProfile(int nPos)
{
    QComboBox* list = ProfileList();
    list->showPopup();
    QAbstractItemView* view = list->view();
    view->setCurrentIndex(view->model()->index(nPos, 0));
    QTest::keyClick(view, Qt::Key_Return);
}

void TestFrmCommandList::AddCustomProfiles(int n)
{
    // Added after the five standing profiles, so the first is number 5. The letters move by two
    // and the power-up keys by one per profile: Custom 1 has 'a' to 'k' and '0' to '5', Custom 2
    // has 'c' to 'm' and '1' to '6'. No two profiles are therefore equal, which lets deleteProfile
    // tell which one moved where.
    for (int k = 0; k < n; ++k)
        CurOpts().cpProfiles.append(Custom(QString("Custom %1").arg(k + 1), char('a' + 2 * k),
                                           char('0' + k)));
}

void TestFrmCommandList::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tooltip");
    const QString profileTip = "Select a saved profile to change your current control settings";
    QTest::newRow("lblProfile") << "lblProfile" << "Control Profile:  " << profileTip;
    QTest::newRow("cmbProfile") << "cmbProfile" << "" << profileTip;
    QTest::newRow("cmdSaveProfile") << "cmdSaveProfile" << "Save &Profile"
                                    << "Save your current control profile so it can be recalled later";
    QTest::newRow("cmdDelProfile") << "cmdDelProfile" << "&Delete Profile"
                                   << "Delete the currently selected user control profile";
    QTest::newRow("cmdOK") << "cmdOK" << "&Set"
                           << "Set your current profile selection and return to the game";
    QTest::newRow("cmdCancel") << "cmdCancel" << "&Cancel"
                               << "Abort any changes to your control profile and return to game";
    QTest::newRow("cmdHelp") << "cmdHelp" << "&Help"
                             << "Help about how to use the control mapping feature";
    // Both arrays are in box order, 0 (Link) to 10 (Wait), and the loop below pairs them by index.
    // The two blanks at the end of a caption belong to it and are compared too.
    const char* labels[] = {"Link:  ", "Down/Left:  ", "Down:  ", "Down/Right:  ",
                            "Left:  ", "Pause:  ", "Right:  ", "Up/Left:  ",
                            "Up:  ", "Up/Right:  ", "Wait:  "};
    const char* tips[] = {"randomly link to another server", "move diagonally down/left",
                          "move down", "move diagonally down/right", "move left",
                          "pause for one turn", "move right", "move diagonally up/left",
                          "move up", "move diagonally up/right", "wait until end of level"};
    for (int i = 0; i < 11; ++i) {
        QTest::addRow("lblKey_%d", i) << QString("lblKey_%1").arg(i) << labels[i] << "";
        QTest::addRow("cmbKey_%d", i) << QString("cmbKey_%1").arg(i) << ""
                                      << QString("Select or type a key to ") + tips[i];
    }
}

void TestFrmCommandList::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, tooltip);

    // Built directly and not through Open: the window is never shown here, so this is its state
    // before it takes in a profile. That is why both flags at the end are still false, whereas the
    // opening test finds them true.
    frmCommandList dlg;
    QCOMPARE(dlg.objectName(), QString("frmCommandList"));
    QCOMPARE(dlg.windowTitle(), QString("Controls"));
    QWidget* w = dlg.findChild<QWidget*>(name);
    QVERIFY2(w, qPrintable(name));
    QCOMPARE(w->toolTip(), tooltip);
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        QCOMPARE(b->text(), caption);
        // Set is the default button; Save Profile starts disabled.
        QCOMPARE(b->isDefault(), name == "cmdOK");
        QCOMPARE(b->isEnabled(), name != "cmdSaveProfile");
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        QCOMPARE(l->text(), caption);
        QVERIFY(l->alignment() & Qt::AlignRight);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        QCOMPARE(c->isEditable(), name != "cmbProfile");
    }
    // The controls with an underscore in their names are the numbered ones. The part after it must
    // equal the Index property: "cmbKey_10" gives 10.
    if (name.contains('_')) {
        QCOMPARE(w->property("Index").toInt(), name.section('_', 1).toInt());
    }
    if (name.startsWith("cmbKey_")) {
        auto* c = qobject_cast<QComboBox*>(w);
        QStringList items;
        for (int i = 0; i < c->count(); ++i) items << c->itemText(i);
        QCOMPARE(items, kNamedKeys);
        // Before the window is filled: "Enter", remembering the keypad key.
        QCOMPARE(c->currentText(), QString("Enter"));
        const int i = name.section('_', 1).toInt();
        // What is remembered differs from the "Enter" shown at this stage: box 0 remembers "+",
        // box 10 remembers "0" and the others their own digit, so box 4 remembers "4".
        QCOMPARE(dlg.PrevKey(i), i == 0 ? QString("+") : QString::number(i == 10 ? 0 : i));
    }
    QVERIFY(!dlg.bEnableEvents);
    QVERIFY(!dlg.bActivated);
}

void TestFrmCommandList::layoutAndTabOrder()
{
    Open();
    // OMBRIX_GRAB_DIR=<folder> keeps a picture of the window for a look.
    const QString dir = qEnvironmentVariable("OMBRIX_GRAB_DIR");
    if (!dir.isEmpty()) m_dlg->grab().save(QDir(dir).filePath("frmCommandList.png"));
    // Positions are taken relative to the window, so boxes can be compared even if they stand in
    // different containers.
    auto pos = [this](int i) { return Box(i)->mapTo(m_dlg.get(), QPoint(0, 0)); };
    // The keypad: 7 8 9 / 4 5 6 / 1 2 3, Wait and Link below.
    const int rows[4][3] = {{7, 8, 9}, {4, 5, 6}, {1, 2, 3}, {10, -1, 0}};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c) {
            const int i = rows[r][c];
            if (i < 0) continue;
            // A box is compared with its left neighbour only where there is one. Box 0 has the
            // empty cell (-1) on its left, so its column is checked after the loop, against box 9.
            if (c > 0 && rows[r][c - 1] >= 0) {
                QCOMPARE(pos(i).y(), pos(rows[r][c - 1]).y());
                QVERIFY(pos(i).x() > pos(rows[r][c - 1]).x());
            }
            if (r > 0) QVERIFY(pos(i).y() > pos(rows[r - 1][c] >= 0 ? rows[r - 1][c] : 7).y());
            auto* label = m_dlg->findChild<QLabel*>(QString("lblKey_%1").arg(i));
            QVERIFY(label->geometry().right() <= Box(i)->geometry().left());
        }
    }
    QCOMPARE(pos(0).x(), pos(9).x());
    QCOMPARE(pos(10).x(), pos(7).x());
    // The profile row above the boxes, the commands below them.
    QVERIFY(ProfileList()->geometry().bottom() < Box(8)->geometry().top());
    QVERIFY(Button("cmdSaveProfile")->geometry().left() >= Box(8)->geometry().right());
    for (const char* b : {"cmdOK", "cmdCancel", "cmdHelp"})
        QVERIFY(Button(b)->geometry().top() > Box(0)->geometry().bottom());
    QVERIFY(Button("cmdOK")->x() < Button("cmdCancel")->x());
    QVERIFY(Button("cmdCancel")->x() < Button("cmdHelp")->x());
    // About 472 x 232 pixels of client area.
    qInfo("client area %d x %d", m_dlg->width(), m_dlg->height());
    // A range and not an exact size, because the size of widgets depends on the fonts and style in
    // use.
    QVERIFY(m_dlg->width() >= 420 && m_dlg->width() <= 560);
    QVERIFY(m_dlg->height() >= 200 && m_dlg->height() <= 300);

    // The Tab key walks the boxes row by row, then the list and the buttons.
    QStringList order;
    // Opening puts the focus on box 7, the top left of the keypad, and the walk below starts from
    // there.
    QCOMPARE(QApplication::focusWidget(), Box(7));
    for (int k = 0; k < 17; ++k) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    const QStringList expected = {"cmbKey_7", "cmbKey_8", "cmbKey_9", "cmbKey_4", "cmbKey_5",
                                  "cmbKey_6", "cmbKey_1", "cmbKey_2", "cmbKey_3", "cmbKey_10",
                                  "cmbKey_0", "cmbProfile", "cmdCancel", "cmdHelp", "cmdOK",
                                  "cmdSaveProfile", "cmdDelProfile"};
    // Save Profile is disabled with a built-in profile in use, so Tab skips it.
    QStringList reachable = expected;
    reachable.removeAll("cmdSaveProfile");
    // Delete Profile is disabled as well, since the profile in use is the built-in number 1.
    reachable.removeAll("cmdDelProfile");
    // Seventeen names are recorded but 15 can be reached, so the first 15 are compared and the
    // last two recorded are left out.
    QCOMPARE(order.mid(0, reachable.size()), reachable);

}

void TestFrmCommandList::opening_data()
{
    // The profile stored before the window opens. 0 stands for a temporary profile given the keys
    // of profile 3 and -1 for a blank one; both are stored as 0. A listPos of -1 means that
    // nothing is selected in the list.
    QTest::addColumn<int>("profile");
    QTest::addColumn<QStringList>("keys");  // boxes 0 to 10
    QTest::addColumn<int>("listPos");
    QTest::addColumn<bool>("save");
    QTest::addColumn<bool>("del");
    QTest::addColumn<int>("inUse");
    const QStringList numPad = {"+", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
    QTest::newRow("Number Pad (Default)") << 1 << numPad << 0 << false << false << 1;
    QTest::newRow("Keyboard Right")
        << 3 << QStringList{"Enter", ",", ".", "/", "K", "L", ";", "I", "O", "P", "Tab"} << 2
        << false << false << 3;
    QTest::newRow("custom")
        << 5 << QStringList{"K", "F", "E", "D", "G", "J", "C", "H", "A", "B", "I"} << 4 << false
        << true << 5;
    // The temporary profile with the keys of Keyboard Right: Enter and Tab
    // among them go in through the change rules like any key.
    QTest::newRow("temporary")
        << 0 << QStringList{"Enter", ",", ".", "/", "K", "L", ";", "I", "O", "P", "Tab"} << -1
        << true << false << 0;
    // The blank temporary profile of a start with profile 0 stored: no keys.
    QTest::newRow("blank temporary") << -1 << QStringList(11, QString()) << -1 << true << false << 0;
    // A stored profile number that names no profile shows the default one.
    QTest::newRow("number beyond the list") << 9 << numPad << 0 << false << false << 1;
}

void TestFrmCommandList::opening()
{
    QFETCH(int, profile);
    QFETCH(QStringList, keys);
    QFETCH(int, listPos);
    QFETCH(bool, save);
    QFETCH(bool, del);
    QFETCH(int, inUse);

    AddCustomProfiles(1);
    OptionProfile& op = CurOpts();
    // Slot 0 gets the keys of Keyboard Right without its name, so the window has real keys to show
    // while no entry of the list matches.
    if (profile == 0) {
        op.cpProfiles[0] = op.cpProfiles[3];
        op.cpProfiles[0].szName.clear();
    }
    // The -1 row joins here with slot 0 left as the fixture made it, which is blank, and from now
    // on counts as profile 0.
    if (profile <= 0) {
        op.szProfile = "(Temporary)";
        profile = 0;
    } else {
        // With one custom profile there are six slots, 0 to 5. Number 9 lies beyond them, so the
        // size is tested before indexing and a name that fits no profile is stored.
        op.szProfile = profile < op.cpProfiles.size() ? op.cpProfiles[profile].szName : "Gone";
    }
    op.nProfile = int16_t(profile);

    Open();
    QStringList shown;
    for (int i = 0; i < 11; ++i) shown << Shown(i);
    QCOMPARE(shown, keys);
    for (int i = 0; i < 11; ++i) {
        QCOMPARE(m_dlg->PrevKey(i), keys[i]);
        // A named key is its selected list entry; a character has none.
        QCOMPARE(Box(i)->currentIndex(), kNamedKeys.indexOf(keys[i]));
    }
    // Four built-in profiles and Custom 1; the temporary profile has no entry.
    QCOMPARE(ProfileList()->count(), 5);
    QCOMPARE(ProfileList()->itemText(4), QString("Custom 1"));
    QCOMPARE(ProfileList()->currentIndex(), listPos);
    QCOMPARE(Button("cmdSaveProfile")->isEnabled(), save);
    QCOMPARE(Button("cmdDelProfile")->isEnabled(), del);
    QCOMPARE(int(op.nProfile), inUse);
    // The remembered number is the one stored before opening, even where the window has replaced
    // it: in the row with 9, profile 1 is in use and 9 is remembered.
    QCOMPARE(m_dlg->RememberedProfile(), int16_t(profile));
    QVERIFY(m_dlg->bActivated);
    QVERIFY(m_dlg->bEnableEvents);
}

void TestFrmCommandList::typing_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("code");        // GetCmbKey of the box afterwards
    QTest::addColumn<int>("otherBox");    // a box whose key is checked too, or -1
    QTest::addColumn<QString>("otherKey");
    QTest::addColumn<bool>("temporary");  // the temporary profile is in use afterwards

    // Box 4 (Left) takes "8" from box 8 (Up), which gets the "4" in exchange. 56 is the character
    // code of '8'.
    QTest::newRow("clash swaps") << 4 << "8" << "8" << 56 << 8 << "4" << true;
    // The box shows a capital while the code stays that of the small letter: "Q" gives 113, which
    // is 'q'. Typing q or Q thus binds the same key.
    QTest::newRow("letter shown upper-case") << 8 << "q" << "Q" << 113 << -1 << "" << true;
    QTest::newRow("capital letter") << 8 << "Q" << "Q" << 113 << -1 << "" << true;
    // Typing the key a box already holds is no edit: profile 1 stays in use and Save Profile stays
    // disabled.
    QTest::newRow("own key again") << 4 << "4" << "4" << 52 << 8 << "8" << false;
    QTest::newRow("space refused") << 4 << " " << "4" << 52 << -1 << "" << false;
    QTest::newRow("last key typed counts") << 2 << "xy" << "Y" << 121 << -1 << "" << true;
}

void TestFrmCommandList::typing()
{
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, code);
    QFETCH(int, otherBox);
    QFETCH(QString, otherKey);
    QFETCH(bool, temporary);

    Open();
    TypeInto(box, typed);

    QCOMPARE(Shown(box), shown);
    QCOMPARE(m_dlg->PrevKey(box), shown);
    QCOMPARE(int(m_dlg->GetCmbKey(int16_t(box))), code);
    // A typed character is not an entry of the list of named keys, so no entry is selected.
    QCOMPARE(Box(box)->currentIndex(), -1);
    // The whole key stays selected, so the next key typed replaces it.
    QCOMPARE(Box(box)->lineEdit()->selectedText(), shown);
    if (otherBox >= 0) {
        QCOMPARE(Shown(otherBox), otherKey);
        QCOMPARE(m_dlg->PrevKey(otherBox), otherKey);
    }
    const OptionProfile& op = CurOpts();
    QCOMPARE(int(op.nProfile), temporary ? 0 : 1);
    QCOMPARE(op.szProfile, temporary ? QString("(Temporary)") : QString("Number Pad (Default)"));
    QCOMPARE(ProfileList()->currentIndex(), temporary ? -1 : 0);
    QCOMPARE(Button("cmdSaveProfile")->isEnabled(), temporary);
    QCOMPARE(Button("cmdDelProfile")->isEnabled(), false);
    // No binding changes before Set or Save Profile.
    QCOMPARE(op.cpProfiles[1].nMoveLeft, int16_t('4'));
    // Typing switches to profile 0 but writes no keys into it; slot 0 still equals a newly made
    // profile.
    QCOMPARE(op.cpProfiles[0], ControlProfile{});
    // Every box still holds a different key.
    QStringList all;
    for (int i = 0; i < 11; ++i) all << Shown(i);
    // If two boxes held one key, dropping duplicates would leave fewer than 11.
    all.removeDuplicates();
    QCOMPARE(all.size(), 11);
}

void TestFrmCommandList::pasting_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("code");
    // Of pasted text the first character counts, unless the whole text is the name of a key in
    // whatever case: "xyz" gives X and "tab" gives Tab, code 9. A tab character or a leading space
    // is refused, and the box keeps its 8.
    QTest::newRow("several characters") << "xyz" << "X" << int('x');
    QTest::newRow("a key name") << "tab" << "Tab" << 9;
    QTest::newRow("a tab character") << "\t" << "8" << int('8');
    QTest::newRow("leading space") << " q" << "8" << int('8');
}

// Pasted text holds one key like typed text, so that no two boxes can end
// up with one key.
void TestFrmCommandList::pasting()
{
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(int, code);

    Open();
    Box(8)->setFocus();
    Box(8)->lineEdit()->selectAll();
    // The insertion replaces the selected text in one step, so the window sees the whole string at
    // once and not key by key as in the typing test.
    Box(8)->lineEdit()->insert(pasted);
    QCOMPARE(Shown(8), shown);
    QCOMPARE(Box(8)->currentIndex(), NamedKeyList().indexOf(shown));
    QCOMPARE(int(m_dlg->GetCmbKey(8)), code);
    QCOMPARE(m_dlg->PrevKey(8), shown);
}

void TestFrmCommandList::emptiedBoxRestored()
{
    Open();
    TypeInto(4, QString());
    QTest::keyClick(Box(4), Qt::Key_Backspace);
    QCOMPARE(Shown(4), QString());
    // An empty box is not yet an edit, so the built-in profile stays in use.
    QCOMPARE(int(CurOpts().nProfile), 1);
    // Leaving the box puts its key back.
    QTest::keyClick(Box(4), Qt::Key_Tab);
    QVERIFY(!Box(4)->hasFocus());
    QCOMPARE(Shown(4), QString("4"));
    QCOMPARE(int(CurOpts().nProfile), 1);

    // Deleting and then typing a key takes that key as any other.
    TypeInto(4, QString());
    QTest::keyClick(Box(4), Qt::Key_Backspace);
    TypeInto(4, "6");
    QCOMPARE(Shown(4), QString("6"));
    // The swap uses the key box 4 held before it was emptied: box 6 gives up "6" and gets "4", not
    // an empty text.
    QCOMPARE(Shown(6), QString("4"));
    QCOMPARE(int(CurOpts().nProfile), 0);
}

void TestFrmCommandList::listChoiceSwaps()
{
    // Keyboard Left: Up is "E", Wait is Tab.
    CurOpts().nProfile = 2;
    CurOpts().szProfile = "Keyboard Left";
    Open();
    QCOMPARE(Shown(8), QString("E"));
    QCOMPARE(Shown(10), QString("Tab"));

    // Entry 4 is Tab, which Wait (box 10) holds in this profile. Up takes it, and Wait gets "E", a
    // character and so without a selected list entry.
    ChooseFromList(8, 4);
    QCOMPARE(Shown(8), QString("Tab"));
    QCOMPARE(Box(8)->currentIndex(), 4);
    QCOMPARE(int(m_dlg->GetCmbKey(8)), 9);
    QCOMPARE(Shown(10), QString("E"));
    QCOMPARE(Box(10)->currentIndex(), -1);
    QCOMPARE(int(m_dlg->GetCmbKey(10)), int('e'));
    QCOMPARE(int(CurOpts().nProfile), 0);
    QCOMPARE(ProfileList()->currentIndex(), -1);

    // A named key onto a character key: the character goes over.
    ChooseFromList(2, 0);
    QCOMPARE(Shown(2), QString("Enter"));
    QCOMPARE(int(m_dlg->GetCmbKey(2)), 13);
    // Link held Enter and gets what Down had before.
    QCOMPARE(Shown(0), QString("Space"));
}

void TestFrmCommandList::labelClickFocusesBox()
{
    Open();
    QTest::mouseClick(m_dlg->findChild<QLabel*>("lblKey_3"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), Box(3));
}

void TestFrmCommandList::editTraces()
{
    // Switched on before the window opens, because filling the boxes already writes the SetCmbKey
    // records checked below.
    m_fx->EnableLog();
    Open();
    TypeInto(4, "8");
    CurOpts().nProfile = 2;
    m_dlg.reset();
    CurOpts().szProfile = "Keyboard Left";
    Open();
    ChooseFromList(8, 4);

    const QStringList lines = m_fx->LogLines();
    // A record names a box by its label's caption, with the two blanks at its end, and then the
    // key put into it.
    QVERIFY(lines.contains("{{ frmCommandList.SetCmbKey }} (variables) Up:  =8"));
    QVERIFY(lines.contains("{{ frmCommandList.SetCmbKey }} (variables) Link:  =+"));
    QVERIFY(lines.contains("{{ frmCommandList.cmbProfile_Click }} (variables) "
                           "gopOpts(gnOpt).szProfile=Number Pad (Default)"));
    // Typing 8 into box 4: the record gives the key the box took and, for the box that lost it,
    // the key it got back.
    QVERIFY(lines.contains("{{ frmCommandList.cmbKey_Change }} (input) Index=4 (variables) Key=8 "
                           "Key(Index=8)=4"));
    QVERIFY(lines.contains("{{ frmCommandList.cmbKey_Click }} (input) Index=8 (variables) "
                           "Key=Tab(ListIndex=4) Key(Index=10)=E"));
}

void TestFrmCommandList::chooseProfile_data()
{
    // In these rows 6 is the yes that saves the edits and 7 the no that drops them.
    QTest::addColumn<int>("answer");     // to "Select New Profile", 0 when not asked
    QTest::addColumn<bool>("edited");    // a key was edited first
    QTest::addColumn<int>("customs");    // custom profiles afterwards
    QTest::addColumn<QStringList>("boxes");

    QTest::newRow("built-in, no edit") << 0 << false << 0 << QStringList{};
    QTest::newRow("edits dropped") << 7 << true << 0 << QStringList{};
    QTest::newRow("edits saved first") << 6 << true << 1 << QStringList{"Save Control Profile As"};
}

void TestFrmCommandList::chooseProfile()
{
    QFETCH(int, answer);
    QFETCH(bool, edited);
    QFETCH(int, customs);

    Open();
    auto names = std::make_shared<NameDialogLog>();
    if (edited) TypeInto(8, "q");
    // Queued before the choice, because the question comes up while the choice is being handled.
    // Without an edit nothing is queued, and the check of BoxTitles below confirms that nothing
    // was asked.
    if (answer) m_fx->view.answers = {int16_t(answer)};
    if (answer == 6) AnswerNames({Name("Saved Edits")}, names);
    ChooseProfile(3);  // "Old School (larn)"

    const OptionProfile& op = CurOpts();
    QCOMPARE(int(op.nProfile), 4);
    QCOMPARE(op.szProfile, QString("Old School (larn)"));
    QCOMPARE(ProfileList()->currentIndex(), 3);
    const QStringList larn = {"P", "B", "J", "N", "H", ".", "L", "Y", "K", "U", "/"};
    for (int i = 0; i < 11; ++i) QCOMPARE(Shown(i), larn[i]);
    QVERIFY(!Button("cmdSaveProfile")->isEnabled());
    QVERIFY(!Button("cmdDelProfile")->isEnabled());

    QCOMPARE(m_fx->view.BoxTitles(), answer ? QStringList{"Select New Profile"} : QStringList{});
    QCOMPARE(op.cpProfiles.size(), 5 + customs);
    if (customs) {
        QCOMPARE(names->titles, QStringList{"Save Control Profile As"});
        // The saved profile is the first custom one, number 5, although number 4 is in use at the
        // end: the edits are stored first and the switch follows. It holds the edited 'q' for Up
        // and the number pad's '4' for Left.
        const ControlProfile& saved = op.cpProfiles[5];
        QCOMPARE(saved.szName, QString("Saved Edits"));
        QCOMPARE(saved.nMoveUp, int16_t('q'));
        QCOMPARE(saved.nMoveLeft, int16_t('4'));
        QCOMPARE(ProfileList()->itemText(4), QString("Saved Edits"));
    }
}

void TestFrmCommandList::saveNewProfile()
{
    AddCustomProfiles(1);
    Open();
    TypeInto(9, "w");
    ChooseFromList(5, 2);  // Pause on Space
    auto names = std::make_shared<NameDialogLog>();
    AnswerNames({Name("Wasd Mine")}, names);
    Button("cmdSaveProfile")->click();

    QCOMPARE(names->titles, QStringList{"Save Control Profile As"});
    // Only the custom profiles are offered.
    QCOMPARE(names->lists, QList<QStringList>{{"Custom 1"}});
    // The window opened on a built-in profile, so no name is suggested; saveOverwrite shows the
    // case where one is.
    QCOMPARE(names->startTexts, QStringList{""});

    OptionProfile& op = CurOpts();
    QCOMPARE(op.cpProfiles.size(), 7);
    const ControlProfile& cp = op.cpProfiles[6];
    QCOMPARE(cp.szName, QString("Wasd Mine"));
    QCOMPARE(cp.nMoveUpRight, int16_t('w'));
    QCOMPARE(cp.nPause, int16_t(32));
    QCOMPARE(cp.nMoveUp, int16_t('8'));
    QCOMPARE(cp.nLink, int16_t('+'));
    // A new profile starts with no power-up keys, since the window has no boxes for them.
    // Overwriting an existing one keeps its keys.
    QCOMPARE(cp.nAntiVirus, int16_t(0));
    // Custom 1 is number 5, so the new profile is number 6 and stands at list position 5.
    QCOMPARE(int(op.nProfile), 6);
    QCOMPARE(op.szProfile, QString("Wasd Mine"));
    QCOMPARE(ProfileList()->count(), 6);
    QCOMPARE(ProfileList()->currentIndex(), 5);
    QCOMPARE(ProfileList()->currentText(), QString("Wasd Mine"));
    QVERIFY(!Button("cmdSaveProfile")->isEnabled());
    QVERIFY(Button("cmdDelProfile")->isEnabled());
    QCOMPARE(m_fx->view.sounds, QStringList{"powerup2.mp3"});
    QVERIFY(m_dlg->bEnableEvents);

    // Reopened, the new profile is the one selected.
    m_dlg.reset();
    Open();
    QCOMPARE(ProfileList()->currentIndex(), 5);
    QVERIFY(Button("cmdDelProfile")->isEnabled());
    QCOMPARE(Shown(9), QString("W"));
    QCOMPARE(Shown(5), QString("Space"));
}

void TestFrmCommandList::saveRefusesReservedName()
{
    Open();
    TypeInto(8, "k");
    auto names = std::make_shared<NameDialogLog>();
    // Two answers, because the refused name brings the dialog back. The first is the built-in name
    // Keyboard Left in other letter case, which must be refused all the same.
    AnswerNames({Name("keyboard LEFT"), kCancelName}, names);
    Button("cmdSaveProfile")->click();

    QCOMPARE(names->titles.size(), 2);  // the name dialog came back
    QCOMPARE(m_fx->view.boxes.size(), 1);
    const RecordedBox& box = m_fx->view.boxes.first();
    QCOMPARE(box.szTitle, QString("Invalid Profile Name"));
    QCOMPARE(int(box.nButtons), 0);
    QCOMPARE(box.szMesg, QString("You cannot use a profile name reserved for the default "
                                 "configurations.\rPlease select a different profile name."));
    QCOMPARE(m_fx->view.sounds, QStringList{"powerup2.mp3"});
    // Cancelled: nothing saved, the temporary profile still in use.
    QCOMPARE(CurOpts().cpProfiles.size(), 5);
    // The edit had already switched to the temporary profile, and cancelling the name does not go
    // back to the one before.
    QCOMPARE(int(CurOpts().nProfile), 0);
    QVERIFY(Button("cmdSaveProfile")->isEnabled());
    QVERIFY(m_dlg->bEnableEvents);
}

void TestFrmCommandList::saveOverwrite_data()
{
    QTest::addColumn<QList<int>>("answers");  // to "Confirm Profile Replace"
    QTest::addColumn<bool>("overwritten");
    QTest::newRow("yes") << QList<int>{6} << true;
    QTest::newRow("no, then cancel") << QList<int>{7} << false;
}

void TestFrmCommandList::saveOverwrite()
{
    QFETCH(QList<int>, answers);
    QFETCH(bool, overwritten);

    AddCustomProfiles(2);
    // A copy and not a reference, since slot 6 itself may be overwritten by the save.
    const ControlProfile before = CurOpts().cpProfiles[6];
    CurOpts().nProfile = 6;
    CurOpts().szProfile = "Custom 2";
    Open();
    TypeInto(8, "z");
    for (int a : answers) m_fx->view.answers << int16_t(a);
    auto names = std::make_shared<NameDialogLog>();
    // The name typed in another letter case names the existing profile.
    QList<NameAnswer> typed = {Name("CUSTOM 2")};
    // After a no the name dialog comes back, so that row needs a second answer to end the save.
    if (!overwritten) typed << kCancelName;
    AnswerNames(typed, names);
    Button("cmdSaveProfile")->click();

    // The profile in use when the window opened is offered first.
    QCOMPARE(names->startTexts.first(), QString("Custom 2"));
    QCOMPARE(names->titles.size(), overwritten ? 1 : 2);
    QCOMPARE(m_fx->view.BoxTitles(), QStringList{"Confirm Profile Replace"});
    QCOMPARE(m_fx->view.boxes.first().szMesg,
             QString("Are you sure you want to overwrite your existing Custom 2 profile?\r"
                     "(Click 'No' to choose a different profile name to save as)"));
    QCOMPARE(int(m_fx->view.boxes.first().nButtons), 4);

    const OptionProfile& op = CurOpts();
    QCOMPARE(op.cpProfiles.size(), 7);
    const ControlProfile& cp = op.cpProfiles[6];
    if (overwritten) {
        // The profile keeps its name as stored, not the "CUSTOM 2" that was typed.
        QCOMPARE(cp.szName, QString("Custom 2"));
        QCOMPARE(cp.nMoveUp, int16_t('z'));
        // The power-up keys stay.
        QCOMPARE(cp.nAntiVirus, before.nAntiVirus);
        QCOMPARE(cp.nDedLine, before.nDedLine);
        QCOMPARE(int(op.nProfile), 6);
        QCOMPARE(ProfileList()->currentIndex(), 5);
        QVERIFY(Button("cmdDelProfile")->isEnabled());
    } else {
        QCOMPARE(cp, before);
        QCOMPARE(int(op.nProfile), 0);
    }
}

void TestFrmCommandList::deleteProfile()
{
    AddCustomProfiles(3);
    // A full copy of the eight profiles, against which the moves after the deletion are checked.
    const QList<ControlProfile> before = CurOpts().cpProfiles;
    CurOpts().nProfile = 5;
    CurOpts().szProfile = "Custom 1";
    Open();
    QVERIFY(Button("cmdDelProfile")->isEnabled());

    // No keeps everything.
    m_fx->view.answers = {7};
    Button("cmdDelProfile")->click();
    QCOMPARE(CurOpts().cpProfiles, before);

    m_fx->view.answers = {6};
    Button("cmdDelProfile")->click();
    QCOMPARE(m_fx->view.BoxTitles(), (QStringList{"Delete Control Profile", "Delete Control Profile"}));
    QCOMPARE(m_fx->view.boxes.last().szMesg,
             QString("Are you sure you want to delete the 'Custom 1' control profile?"));

    const OptionProfile& op = CurOpts();
    QCOMPARE(op.cpProfiles.size(), 7);
    // The others moved down whole, their power-up keys with them.
    QCOMPARE(op.cpProfiles[5], before[6]);
    QCOMPARE(op.cpProfiles[6], before[7]);
    // Deleting the profile in use falls back to number 1, and its keys are loaded into the boxes,
    // so Up shows "8" again.
    QCOMPARE(int(op.nProfile), 1);
    QCOMPARE(op.szProfile, QString("Number Pad (Default)"));
    QCOMPARE(ProfileList()->count(), 6);
    QCOMPARE(ProfileList()->currentIndex(), 0);
    QCOMPARE(ProfileList()->itemText(4), QString("Custom 2"));
    QCOMPARE(Shown(8), QString("8"));
    QVERIFY(!Button("cmdSaveProfile")->isEnabled());
    QVERIFY(!Button("cmdDelProfile")->isEnabled());
}

void TestFrmCommandList::set_data()
{
    QTest::addColumn<int>("answer");     // to "Save current control settings?"
    QTest::addColumn<bool>("cancelName");
    QTest::addColumn<int>("profile");    // in use afterwards
    QTest::newRow("no: temporary keys") << 7 << false << 0;
    QTest::newRow("yes, name cancelled: temporary keys") << 6 << true << 0;
    QTest::newRow("yes, saved") << 6 << false << 5;
}

void TestFrmCommandList::set()
{
    QFETCH(int, answer);
    QFETCH(bool, cancelName);
    QFETCH(int, profile);

    // A game has to be running for the key press at the end to move the player.
    m_fx->Start();
    Open();
    TypeInto(8, "q");
    // Drops what has been recorded up to now, so that the first box checked below is the question
    // raised by Set.
    m_fx->view.Clear();
    m_fx->view.answers = {int16_t(answer)};
    auto names = std::make_shared<NameDialogLog>();
    if (answer == 6) AnswerNames({cancelName ? kCancelName : Name("Q Up")}, names);
    Button("cmdOK")->click();

    QVERIFY(!m_dlg->isVisible());
    // Set closes the window as accepted in all three rows, also when the name dialog is cancelled;
    // the keys then stay in the temporary profile.
    QCOMPARE(m_dlg->result(), int(QDialog::Accepted));
    QVERIFY(!m_dlg->bActivated);
    QCOMPARE(m_fx->view.boxes.first().szTitle, QString("Save current control settings?"));
    QCOMPARE(m_fx->view.boxes.first().szMesg,
             QString("Your current control settings have not been saved as a permant profile and "
                     "will not be available the next time you launch Ombrix.\r\rDo you wish to "
                     "save them now?  (Click 'yes' to create a new control profile or 'no' to "
                     "continue playing with your temporary settings.)"));
    QCOMPARE(m_fx->view.sounds.last(), QString("comp-option change.mp3"));

    const OptionProfile& op = CurOpts();
    QCOMPARE(int(op.nProfile), profile);
    // The keys land in slot 0 when they were not saved and in slot 5 when they were; either way
    // the edited Up comes with the rest of the number pad's keys.
    const ControlProfile& used = op.cpProfiles[profile];
    QCOMPARE(used.nMoveUp, int16_t('q'));
    QCOMPARE(used.nMoveLeft, int16_t('4'));
    QCOMPARE(used.nLink, int16_t('+'));

    // The game plays with the new key at once.
    m_fx->Place({5, 5}, {{20, 12}});
    // With q bound to Up, the player goes from row 5 to row 4 in the same column, as y gets
    // smaller upwards.
    Form_KeyPress('q');
    QCOMPARE(gctPlayerPos.nX, int16_t(5));
    QCOMPARE(gctPlayerPos.nY, int16_t(4));
}

// Enter right after a box's text was deleted gives Set with the box still
// empty: it gets its key back before anything is stored.
void TestFrmCommandList::setWithEmptyBox()
{
    Open();
    // This edit puts the temporary profile in use, so Set stores the boxes into slot 0, where the
    // restored '4' can be checked.
    TypeInto(8, "q");
    TypeInto(4, QString());
    QTest::keyClick(Box(4), Qt::Key_Backspace);
    QCOMPARE(Shown(4), QString());
    QTest::keyClick(Box(4), Qt::Key_Return);

    QVERIFY(!m_dlg->isVisible());
    QCOMPARE(m_dlg->result(), int(QDialog::Accepted));
    QCOMPARE(Shown(4), QString("4"));
    const ControlProfile& temp = CurOpts().cpProfiles[0];
    QCOMPARE(temp.nMoveLeft, int16_t('4'));
    QCOMPARE(temp.nMoveUp, int16_t('q'));
}

void TestFrmCommandList::cancel_data()
{
    QTest::addColumn<int>("opened");     // profile in use at opening
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("profile");
    QTest::addColumn<QString>("name");
    QTest::newRow("after choosing another") << 1 << "choose" << 1 << "Number Pad (Default)";
    QTest::newRow("after an edit") << 2 << "edit" << 2 << "Keyboard Left";
    QTest::newRow("temporary at opening") << 0 << "choose" << 0 << "(Temporary)";
    QTest::newRow("escape") << 3 << "escape" << 3 << "Keyboard Right";
    // The profile remembered at opening no longer exists when Cancel is pressed, so the default
    // profile stays in use.
    QTest::newRow("opened profile deleted") << 6 << "delete" << 1 << "Number Pad (Default)";
}

void TestFrmCommandList::cancel()
{
    QFETCH(int, opened);
    QFETCH(QString, action);
    QFETCH(int, profile);
    QFETCH(QString, name);

    AddCustomProfiles(2);
    OptionProfile& op = CurOpts();
    op.nProfile = int16_t(opened);
    op.szProfile = opened ? op.cpProfiles[opened].szName : QString("(Temporary)");
    const QList<ControlProfile> before = op.cpProfiles;
    Open();
    if (action == "choose") {
        // The no is needed in the row that opens on the temporary profile, whose keys count as
        // unsaved. From an unedited built-in profile no question is asked.
        m_fx->view.answers = {7};
        ChooseProfile(3);
        // The choice takes effect at once; this makes sure that Cancel has something to undo.
        QCOMPARE(int(op.nProfile), 4);
    } else if (action == "edit") {
        TypeInto(8, "m");
    } else if (action == "delete") {
        m_fx->view.answers = {6};
        Button("cmdDelProfile")->click();
    }
    if (action == "escape")
        QTest::keyClick(Box(7), Qt::Key_Escape);
    else
        Button("cmdCancel")->click();

    QVERIFY(!m_dlg->isVisible());
    QCOMPARE(m_dlg->result(), int(QDialog::Rejected));
    QVERIFY(!m_dlg->bActivated);
    QCOMPARE(int(op.nProfile), profile);
    QCOMPARE(op.szProfile, name);
    // Unsaved edits are dropped.
    if (action != "delete") QCOMPARE(op.cpProfiles, before);
}

void TestFrmCommandList::help()
{
    Open();
    Button("cmdHelp")->click();
    QCOMPARE(m_fx->view.boxes.size(), 1);
    const RecordedBox& box = m_fx->view.boxes.first();
    QCOMPARE(box.szTitle, QString("Controls Help"));
    QCOMPARE(int(box.nButtons), 0);
    QVERIFY(m_fx->view.sounds.isEmpty());
    const QStringList paragraphs = box.szMesg.split("\r\r");
    QCOMPARE(paragraphs.size(), 3);
    QVERIFY(paragraphs[0].startsWith("Tansy (the mouse character which is you) is controlled "
                                     "entirely by the keyboard.  "));
    QVERIFY(paragraphs[1].contains("make your own conrol profile.  Custom profiles"));
    QCOMPARE(paragraphs[2], QString("Refer to the Ombrix help file for more information about the "
                                    "games commands and how to play Ombrix."));
    // Help leaves the window open, unlike Set and Cancel.
    QVERIFY(m_dlg->isVisible());
}

void TestFrmCommandList::commandTraces()
{
    m_fx->EnableLog();
    Open();
    TypeInto(8, "q");
    // The log is not looked at here, so nothing keeps hold of it.
    AnswerNames({Name("Mine")}, std::make_shared<NameDialogLog>());
    Button("cmdSaveProfile")->click();
    m_fx->view.answers = {6};
    Button("cmdDelProfile")->click();
    // Deleting the saved profile has brought profile 1 back into use, so the record of Set names
    // number 1. The record of the deletion above still names number 5, the profile being deleted.
    Button("cmdOK")->click();
    Open();
    Button("cmdCancel")->click();

    const QStringList lines = m_fx->LogLines();
    const QStringList expected = {
        "{{ frmCommandList.SaveKeys }} (variables) cpProfile.szName=Mine",
        "{{ frmCommandList.cmdSaveProfile_Click }} (variables) gszSelect=Mine gnSelIndex=-1 "
        "gopOpts(gnOpt).nProfile=5",
        "{{ frmCommandList.cmdDelProfile_Click }} (variables) gopOpts(gnOpt).nProfile=5 "
        "gopOpts(gnOpt).szProfile=Mine",
        "{{ frmCommandList.cmdOK_Click }} (variables) gopOpts(gnOpt).nProfile=1 "
        "gopOpts(gnOpt).szProfile=Number Pad (Default)",
        "{{ frmCommandList.cmdCancel_Click }} (variables) gopOpts(gnOpt).nProfile=1 "
        "gopOpts(gnOpt).szProfile=Number Pad (Default)",
    };
    // In this order, with the other records in between.
    int at = -1;
    for (const QString& e : expected) {
        // The search starts after the last record found and gives -1 when there is none. The check
        // found > at therefore fails both for a missing record and for one that stands too early.
        const int found = lines.indexOf(e, at + 1);
        QVERIFY2(found > at, qPrintable(e));
        at = found;
    }
}

// The main window's Controls command: a modal window that ends with the
// player's Set or Cancel.
void TestFrmCommandList::runsModal()
{
    bool bModal = false;
    // Set before ShowControlsWindow, which does not return until the window is closed. Capturing
    // by reference works for the same reason: bModal still exists while the handler runs.
    WhenModal([&](QWidget* w) {
        if (w->objectName() != "frmCommandList") return;
        bModal = w->isModal();
        auto* keyBox = w->findChild<QComboBox*>("cmbKey_8");
        keyBox->setFocus();
        QTest::keyClicks(keyBox, "w");
        w->findChild<QPushButton*>("cmdOK")->click();
    });
    ShowControlsWindow(nullptr);
    QVERIFY(bModal);
    // The edit was set without being saved under a name, so the keys are in the temporary profile.
    QCOMPARE(int(CurOpts().nProfile), 0);
    QCOMPARE(CurOpts().cpProfiles[0].nMoveUp, int16_t('w'));
}

QTEST_MAIN(TestFrmCommandList)
#include "test_frmcommandlist.moc"
