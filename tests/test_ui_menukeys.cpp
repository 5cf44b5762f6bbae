// The menu bar and the game's letter keys: once a menu has closed, however
// it closed, the next key is the game's, in every built-in profile; Alt and
// the access keys still open the menus. The keys go through the window
// system's queue to the window, as a keyboard's do, so that an open menu
// or a menu bar that holds the focus gets them first.
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "trace/tracelog.h"
#include "state/gamestate.h"
#include "state/profiles.h"
#include "ui_fixture.h"
#include "widgets/mapgrid.h"

namespace {

// How the menu is opened and closed before the game's key.
enum class Closing { EscapeMenu, EscapeSubmenu, Command, ClickElsewhere, ClickFromSubmenu, ClickedOpenEscape };

void Settle()
{
    // Twice: what a menu does once it has gone runs from the event loop.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void Key(UiFixture& f, char key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(f.window->windowHandle(), key, modifiers);
    Settle();
}

void Key(UiFixture& f, Qt::Key key)
{
    QTest::keyClick(f.window->windowHandle(), key);
    Settle();
}

// A click where the window shows the widget's point.
void Click(UiFixture& f, QWidget* on, QPoint at)
{
    QTest::mouseClick(f.window->windowHandle(), Qt::LeftButton, Qt::NoModifier, on->mapTo(f.window, at));
    Settle();
}

QString OpenMenu()
{
    QWidget* popup = QApplication::activePopupWidget();
    return popup ? popup->objectName() : QString();
}

// The key press record the game writes for the key.
QByteArray KeyRecord(char key)
{
    return QStringLiteral("{{ frmMain.Form_KeyPress }} [BEGIN] (input) KeyAscii=%1 [%2]")
        .arg(int(key))
        .arg(QChar(key))
        .toLatin1();
}

int Count(const QByteArray& what)
{
    QFile log(kDebugLogName);
    if (!log.open(QIODevice::ReadOnly)) return -1;
    return static_cast<int>(log.readAll().count(what));
}

} // namespace

class TestUiMenuKeys : public QObject {
    Q_OBJECT

private slots:
    void letterAfterMenuClosesIsGameKey_data();
    void letterAfterMenuClosesIsGameKey();
    void altAndAccessKeysOpenMenus_data();
    void altAndAccessKeysOpenMenus();
};

void TestUiMenuKeys::letterAfterMenuClosesIsGameKey_data()
{
    QTest::addColumn<int>("profile");
    QTest::addColumn<int>("closing");
    const struct {
        const char* name;
        Closing closing;
    } closings[] = {
        {"Escape out of the menu", Closing::EscapeMenu},
        {"Escape out of a submenu, then the menu", Closing::EscapeSubmenu},
        {"a command chosen", Closing::Command},
        {"a click on the map", Closing::ClickElsewhere},
        {"a click on the map from a submenu", Closing::ClickFromSubmenu},
        {"opened by a click, Escape", Closing::ClickedOpenEscape},
    };
    for (int profile = 1; profile <= 4; ++profile) {
        for (const auto& c : closings) {
            QTest::addRow("%s: %s", kBuiltInProfileNames[profile - 1], c.name) << profile << int(c.closing);
        }
    }
}

void TestUiMenuKeys::letterAfterMenuClosesIsGameKey()
{
    QFETCH(int, profile);
    QFETCH(int, closing);
    UiFixture f([profile] {
        CurOpts().bDebug = true;
        CurOpts().nProfile = static_cast<int16_t>(profile);
    });
    QVERIFY(DebugOn());
    QMenuBar* bar = f.window->menuBar();
    QMenu* options = f.Find<QMenu>(QStringLiteral("menOptions"));
    QVERIFY(options);

    for (const KeyBinding& b : kKeyBindings) {
        const int16_t code = b.nBuiltIn[profile - 1];
        if (code < 'a' || code > 'z') continue;
        const char key = static_cast<char>(code);
        // No virus on the map: every command is one turn and nobody dies.
        f.Place(MakePos(12, 7), {});

        switch (static_cast<Closing>(closing)) {
        case Closing::EscapeMenu:
            Key(f, 'o', Qt::AltModifier);
            QCOMPARE(OpenMenu(), QStringLiteral("menOptions"));
            Key(f, Qt::Key_Escape);
            break;
        case Closing::EscapeSubmenu:
            Key(f, 'o', Qt::AltModifier);
            Key(f, 'p');
            QCOMPARE(OpenMenu(), QStringLiteral("menPowerUps"));
            Key(f, Qt::Key_Escape);
            QCOMPARE(OpenMenu(), QStringLiteral("menOptions"));
            Key(f, Qt::Key_Escape);
            break;
        case Closing::Command: {
            const bool bGrid = CurOpts().bGrid;
            Key(f, 'o', Qt::AltModifier);
            QCOMPARE(OpenMenu(), QStringLiteral("menOptions"));
            Key(f, 'g');
            QCOMPARE(CurOpts().bGrid, !bGrid);
            break;
        }
        case Closing::ClickElsewhere:
            Key(f, 'o', Qt::AltModifier);
            QCOMPARE(OpenMenu(), QStringLiteral("menOptions"));
            Click(f, f.window->Grid(), QPoint(40, 40));
            break;
        case Closing::ClickFromSubmenu:
            Key(f, 'o', Qt::AltModifier);
            Key(f, 'p');
            QCOMPARE(OpenMenu(), QStringLiteral("menPowerUps"));
            Click(f, f.window->Grid(), QPoint(40, 40));
            break;
        case Closing::ClickedOpenEscape:
            Click(f, bar, bar->actionGeometry(options->menuAction()).center());
            QCOMPARE(OpenMenu(), QStringLiteral("menOptions"));
            Key(f, Qt::Key_Escape);
            break;
        }
        QCOMPARE(OpenMenu(), QString());

        const int before = Count(KeyRecord(key));
        Key(f, key);
        QVERIFY2(OpenMenu().isEmpty(), qPrintable(QStringLiteral("'%1' opened %2").arg(key).arg(OpenMenu())));
        QVERIFY2(!bar->hasFocus(), qPrintable(QStringLiteral("the bar kept the focus after '%1'").arg(key)));
        QVERIFY2(Count(KeyRecord(key)) == before + 1, qPrintable(QStringLiteral("'%1' did not reach the game").arg(key)));
    }
    QVERIFY(f.strayBoxes.isEmpty());
}

void TestUiMenuKeys::altAndAccessKeysOpenMenus_data()
{
    QTest::addColumn<bool>("altAlone");
    QTest::addColumn<char>("key");
    QTest::addColumn<QString>("menu");
    QTest::newRow("Alt+D") << false << 'd' << "menDebug";
    QTest::newRow("Alt+H") << false << 'h' << "menHelp";
    QTest::newRow("Alt, then O") << true << 'o' << "menOptions";
    QTest::newRow("Alt, then G") << true << 'g' << "menGame";
}

// The access keys keep working after a menu was closed: the bar is left,
// not switched off.
void TestUiMenuKeys::altAndAccessKeysOpenMenus()
{
    QFETCH(bool, altAlone);
    QFETCH(char, key);
    QFETCH(QString, menu);
    UiFixture f([] { CurOpts().nProfile = 2; });
    Key(f, 'o', Qt::AltModifier);
    Key(f, Qt::Key_Escape);
    QCOMPARE(OpenMenu(), QString());
    if (altAlone) {
        Key(f, Qt::Key_Alt);
        Key(f, key);
    } else {
        Key(f, key, Qt::AltModifier);
    }
    QCOMPARE(OpenMenu(), menu);
    Key(f, Qt::Key_Escape);
    QCOMPARE(OpenMenu(), QString());
    QVERIFY(f.strayBoxes.isEmpty());
}

QTEST_MAIN(TestUiMenuKeys)
#include "test_ui_menukeys.moc"
