// The Controls window's profile edits on the recording view: Save Profile
// under a new name, over a custom profile, under a reserved name, cancelled;
// Delete Profile. The window's own part is tested in test_frmcommandlist.
#include <QTest>

#include "gamefixture.h"
#include "options/profileedits.h"
#include "state/profiles.h"

// Drives SaveControlProfileAs and DeleteControlProfile without a window and checks what they leave
// in the shared options behind CurOpts(). Each test builds a GameFixture first, then adds custom
// profiles, which land after the five built-in ones, so the first custom index is 5. Answers are
// scripted in two queues: ScriptedNames stands in for the name dialog, and f.view.answers supplies
// the message box results. The checks then compare the returned index, the profile list, the
// profile in use and the recorded boxes or sounds.
class TestProfileEdits : public QObject {
    Q_OBJECT
private slots:
    void saveUnderNewName();
    void saveAsksAgainAfterReservedNameOrNo();
    void saveCancelledSavesNothing();
    void deleteMovesTheOthersDown_data();
    void deleteMovesTheOthersDown();
};

namespace {

// A name dialog that answers from a list and keeps what it was shown.
struct ScriptedNames {
    QList<std::optional<ChosenName>> answers;
    QStringList titles;
    QList<QStringList> lists;
    QList<int> preselected;

    // The returned function captures this, so the ScriptedNames object must outlive every call
    // made through it. With the answers used up it returns nullopt, which counts as cancel, so an
    // unexpected extra question ends the save instead of reading from an empty list.
    AskProfileName Ask()
    {
        return [this](const QString& szTitle, const QStringList& names, int nPreselect) {
            titles << szTitle;
            lists << names;
            preselected << nPreselect;
            return answers.isEmpty() ? std::nullopt : answers.takeFirst();
        };
    }
};

// Appends at the end, so the order of calls fixes the index: the first call gives 5, the next 6.
// Only the name and the move-up key are set.
void AddCustom(const QString& name, int16_t key)
{
    ControlProfile cp;
    cp.szName = name;
    cp.nMoveUp = key;
    CurOpts().cpProfiles.append(cp);
}

// The key boxes of the window: every window binding set to one key.
std::function<void(ControlProfile&)> Boxes(int16_t key)
{
    return [key](ControlProfile& cp) { cp.nMoveUp = key; };
}

} // namespace

void TestProfileEdits::saveUnderNewName()
{
    GameFixture f;
    f.EnableLog();
    // Remembers the log length so that mid(lines) below looks only at what the save itself wrote.
    const int lines = f.LogLines().size();
    AddCustom(QStringLiteral("Mine"), 'a');
    ScriptedNames names;
    names.answers = {ChosenName{QStringLiteral("Other"), -1}};

    QCOMPARE(SaveControlProfileAs(5, names.Ask(), Boxes('q')), int16_t(6));
    QCOMPARE(names.titles, QStringList{QStringLiteral("Save Control Profile As")});
    QCOMPARE(names.lists, QList<QStringList>{QStringList{QStringLiteral("Mine")}});
    // The dialog lists custom profiles only, so its row is the profile index less five: profile 5
    // gives row 0.
    QCOMPARE(names.preselected, QList<int>{0});
    QCOMPARE(CurOpts().cpProfiles.size(), 7);
    QCOMPARE(CurOpts().cpProfiles[6].szName, QStringLiteral("Other"));
    QCOMPARE(CurOpts().cpProfiles[6].nMoveUp, int16_t('q'));
    // A key that Boxes does not touch is expected to be 0 in the new profile.
    QCOMPARE(CurOpts().cpProfiles[6].nAntiVirus, int16_t(0));
    QCOMPARE(CurOpts().nProfile, int16_t(6));
    QCOMPARE(CurOpts().szProfile, QStringLiteral("Other"));
    QCOMPARE(f.view.sounds, QStringList{QStringLiteral("powerup2.mp3")});
    QVERIFY(f.view.boxes.isEmpty());
    QCOMPARE(f.LogLines().mid(lines).filter(QStringLiteral("cmdSaveProfile_Click")),
             QStringList{QStringLiteral("{{ frmCommandList.cmdSaveProfile_Click }} (variables) gszSelect=Other "
                                        "gnSelIndex=-1 gopOpts(gnOpt).nProfile=6")});
}

void TestProfileEdits::saveAsksAgainAfterReservedNameOrNo()
{
    GameFixture f;
    AddCustom(QStringLiteral("Mine"), 'a');
    ScriptedNames names;
    names.answers = {ChosenName{QStringLiteral("keyboard LEFT"), -1}, ChosenName{QStringLiteral("MINE"), 0},
                     ChosenName{QStringLiteral("MINE"), 0}};
    // Box results in the order they are used: 1 closes the reserved name message, 7 is No and 6 is
    // Yes. The No leads back to the name dialog, so three names are asked for in total.
    f.view.answers = {1, 7, 6};

    // The window opened with a built-in profile: nothing preselected.
    QCOMPARE(SaveControlProfileAs(1, names.Ask(), Boxes('q')), int16_t(5));
    QCOMPARE(names.titles.size(), 3);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(names.preselected, (QList<int>{-1, -1, -1}));
    QCOMPARE(f.view.BoxTitles(),
             (QStringList{"Invalid Profile Name", "Confirm Profile Replace", "Confirm Profile Replace"}));
    QCOMPARE(f.view.boxes[0].szMesg, QStringLiteral("You cannot use a profile name reserved for the default "
                                                    "configurations.\rPlease select a different profile name."));
    QCOMPARE(f.view.boxes[1].szMesg, QStringLiteral("Are you sure you want to overwrite your existing MINE "
                                                    "profile?\r(Click 'No' to choose a different profile name "
                                                    "to save as)"));
    // Overwritten in place, under the name as typed.
    QCOMPARE(CurOpts().cpProfiles.size(), 6);
    QCOMPARE(CurOpts().cpProfiles[5].szName, QStringLiteral("MINE"));
    QCOMPARE(CurOpts().cpProfiles[5].nMoveUp, int16_t('q'));
    QCOMPARE(CurOpts().nProfile, int16_t(5));
}

void TestProfileEdits::saveCancelledSavesNothing()
{
    GameFixture f;
    CurOpts().nProfile = kTempProfile;
    // A full copy, taken after nProfile is set, so the comparison below catches a change to any
    // option that operator== covers.
    const OptionProfile before = CurOpts();
    ScriptedNames names;
    // No names are scripted, so the first question is already answered with cancel, and the result
    // is -1 rather than an index.
    QCOMPARE(SaveControlProfileAs(0, names.Ask(), Boxes('q')), int16_t(-1));
    QCOMPARE(names.titles.size(), 1);
    QVERIFY(CurOpts() == before);
    QVERIFY(f.view.sounds.isEmpty());
}

void TestProfileEdits::deleteMovesTheOthersDown_data()
{
    QTest::addColumn<int>("inUse");
    QTest::addColumn<int>("answer");  // -1: no question expected
    QTest::addColumn<bool>("deleted");
    QTest::newRow("Yes") << 5 << 6 << true;
    QTest::newRow("No") << 5 << 7 << false;
    // Index 2 is below five, so the delete is refused without asking and nothing changes.
    QTest::newRow("a built-in profile in use") << 2 << -1 << false;
}

void TestProfileEdits::deleteMovesTheOthersDown()
{
    QFETCH(int, inUse);
    QFETCH(int, answer);
    QFETCH(bool, deleted);

    GameFixture f;
    AddCustom(QStringLiteral("Five"), 'a');
    AddCustom(QStringLiteral("Six"), 'b');
    AddCustom(QStringLiteral("Seven"), 'c');
    CurOpts().nProfile = int16_t(inUse);
    // Keeps the name in step with the index. The custom profiles must already be added, since
    // index 5 does not exist before that.
    CurOpts().szProfile = CurOpts().cpProfiles[inUse].szName;
    if (answer >= 0) f.view.answers = {int16_t(answer)};

    QCOMPARE(DeleteControlProfile(), deleted);
    QCOMPARE(f.view.BoxTitles(), answer >= 0 ? QStringList{QStringLiteral("Delete Control Profile")} : QStringList{});
    if (answer >= 0) {
        QCOMPARE(f.view.boxes[0].szMesg, QStringLiteral("Are you sure you want to delete the 'Five' control profile?"));
    }
    if (deleted) {
        QCOMPARE(CurOpts().cpProfiles.size(), 7);
        // With Five gone, Six moves from index 6 to 5 and Seven from 7 to 6, keys included. The
        // profile in use becomes built-in 1, not the one that slid into the gap.
        QCOMPARE(CurOpts().cpProfiles[5].szName, QStringLiteral("Six"));
        QCOMPARE(CurOpts().cpProfiles[5].nMoveUp, int16_t('b'));
        QCOMPARE(CurOpts().cpProfiles[6].szName, QStringLiteral("Seven"));
        QCOMPARE(CurOpts().nProfile, int16_t(1));
    } else {
        QCOMPARE(CurOpts().cpProfiles.size(), 8);
        QCOMPARE(CurOpts().nProfile, int16_t(inUse));
    }
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_GUILESS_MAIN(TestProfileEdits)
#include "test_profileedits.moc"
