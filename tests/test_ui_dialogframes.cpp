// Dialogs framed as dialogs: every message box and dialog has a title bar
// with a close button only and a fixed size, and is as wide as its title
// needs in a window manager's bold title font beside the close button.
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "ui/frmDebugMark.h"
#include "modal.h"
#include "ui/frmCommandList.h"
#include "ui/frmSelect.h"
#include "ui/frmHighScore.h"
#include "widgets/dialogframe.h"
#include "ui/frmMsgBox.h"
#include "screen/seam.h"
#include "host/language.h"
#include "widgets/windowstate.h"
#include "ui_fixture.h"

namespace {

using MakeDialog = std::function<QDialog*(QWidget* owner)>;

// The title's width in a bold title bar font as window managers draw it,
// with the least room any of them gives the close button (24 pixels)
// and the same again for a window icon or the other half of a centred
// title: what no common window manager cuts short.
int LeastTitleBarWidth(const QString& title)
{
    QFont f = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    f.setBold(true);
    if (f.pointSizeF() < 11) f.setPointSizeF(11);
    return QFontMetrics(f).horizontalAdvance(title) + 2 * 24;
}

// The languages shipped in translations/.
QStringList ShippedLanguages()
{
    QStringList langs;
    const QStringList files = QDir(qEnvironmentVariable("OMBRIX_SOURCE_DIR") + QStringLiteral("/translations"))
                                  .entryList({QStringLiteral("ombrix_*.ts")}, QDir::Files, QDir::Name);
    for (const QString& f : files) langs << f.mid(7, f.size() - 10);
    return langs;
}

QScreen* ScreenNamed(const QString& name)
{
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == name) return s;
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(MakeDialog)

class TestUiDialogFrames : public QObject {
    Q_OBJECT
private slots:
    void closeButtonOnlyFixedSize_data();
    void closeButtonOnlyFixedSize();
    void messageBoxAsWideAsTitle_data();
    void messageBoxAsWideAsTitle();
    void selectionDialogAsWideAsTitle();
    void titleBarFloorInTwips();
    void fitsEveryScreen_data();
    void fitsEveryScreen();
    void cleanup() { UnloadTranslations(); }
};

void TestUiDialogFrames::closeButtonOnlyFixedSize_data()
{
    QTest::addColumn<MakeDialog>("make");
    QTest::newRow("frmMsgBox") << MakeDialog([](QWidget* o) -> QDialog* {
        return new frmMsgBox(o, 11976, QStringLiteral("Would you like to play another game?"), kMsgYesNo,
                             QStringLiteral("Play again?"));
    });
    QTest::newRow("frmSelect") << MakeDialog([](QWidget* o) -> QDialog* {
        auto* d = new frmSelect(o);
        d->setWindowTitle(QStringLiteral("Save Control Profile As"));
        return d;
    });
    QTest::newRow("frmCommandList") << MakeDialog([](QWidget* o) -> QDialog* { return new frmCommandList(o); });
    QTest::newRow("frmHighScore") << MakeDialog([](QWidget* o) -> QDialog* { return new frmHighScore(o); });
    QTest::newRow("frmHighScore without owner")
        << MakeDialog([](QWidget*) -> QDialog* { return new frmHighScore(nullptr); });
    QTest::newRow("frmDebugMark") << MakeDialog([](QWidget* o) -> QDialog* { return new frmDebugMark(o); });
}

void TestUiDialogFrames::closeButtonOnlyFixedSize()
{
    QFETCH(MakeDialog, make);
    UiFixture f;
    // Away from the middle of the screen, where a dialog would go by itself.
    f.window->move(60, 40);
    QTRY_COMPARE(f.window->frameGeometry().topLeft(), QPoint(60, 40));
    std::unique_ptr<QDialog> d(make(f.window));
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.get()));

    const Qt::WindowFlags flags = d->windowFlags();
    QCOMPARE(d->windowType(), Qt::Dialog);
    // Only the flags asked for: a title bar and its close button.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    // A size of its own that the player cannot change.
    QCOMPARE(d->minimumSize(), d->size());
    QCOMPARE(d->maximumSize(), d->size());
    QVERIFY(!d->isSizeGripEnabled());
    QVERIFY(d->width() >= TitleBarWidthPx(d->windowTitle()));
    // Over the main window, with an owner or without (the lists after a
    // game), and inside the screen; placed before the frame is known, so
    // within half a title bar.
    const QRect main = f.window->frameGeometry();
    QVERIFY(qAbs(d->frameGeometry().center().x() - main.center().x()) <= 4);
    QVERIFY(qAbs(d->frameGeometry().center().y() - main.center().y()) <= 16);
    QVERIFY(f.window->screen()->availableGeometry().contains(d->frameGeometry()));
    // Every button leaves room around its caption.
    for (QPushButton* b : d->findChildren<QPushButton*>()) {
        if (!b->isVisible()) continue;
        const int text = b->fontMetrics().horizontalAdvance(QString(b->text()).remove(QLatin1Char('&')));
        QVERIFY2(b->width() - text >= 16, qPrintable(b->objectName()));
    }
    d->close();
}

void TestUiDialogFrames::messageBoxAsWideAsTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("buttons");
    // The longest titles the program gives its boxes, under a one-word
    // message.
    QTest::newRow("Save current control settings?") << "Save current control settings?" << int(kMsgYesNo);
    QTest::newRow("Clear Current Webmaster List") << "Clear Current Webmaster List" << int(kMsgYesNo);
    QTest::newRow("Error: WriteHighScoresError") << "Error: WriteHighScoresError" << int(kMsgOk);
    QTest::newRow("Error: LoadHighScoresError") << "Error: LoadHighScoresError" << int(kMsgOk);
    QTest::newRow("Change Starting Site Number") << "Change Starting Site Number" << int(kMsgYesNo);
    QTest::newRow("Confirm Profile Replace") << "Confirm Profile Replace" << int(kMsgYesNo);
    QTest::newRow("Clear All Webmaster Lists") << "Clear All Webmaster Lists" << int(kMsgYesNo);
}

void TestUiDialogFrames::messageBoxAsWideAsTitle()
{
    QFETCH(QString, title);
    QFETCH(int, buttons);
    UiFixture f;
    auto width = std::make_shared<int>(-1);
    auto gaps = std::make_shared<QPair<int, int>>();
    WhenModal([width, gaps](QWidget* w) {
        *width = w->width();
        // The buttons stay centred in the wider box.
        const QString first = w->findChild<QPushButton*>(QStringLiteral("cmdYes"))->isVisible()
                                  ? QStringLiteral("cmdYes")
                                  : QStringLiteral("cmdOK");
        const QString last = first == QLatin1String("cmdYes") ? QStringLiteral("cmdNo") : first;
        gaps->first = w->findChild<QPushButton*>(first)->geometry().left();
        gaps->second = w->width() - 1 - w->findChild<QPushButton*>(last)->geometry().right();
        if (auto* b = w->findChild<QPushButton*>(first)) b->click();
    });
    ShowMsg(QStringLiteral("Sure?"), static_cast<int16_t>(buttons), title, {});
    QVERIFY(*width > 0);
    QVERIFY2(*width >= LeastTitleBarWidth(title),
             qPrintable(QStringLiteral("%1 < %2").arg(*width).arg(LeastTitleBarWidth(title))));
    QVERIFY(*width >= TitleBarWidthPx(title));
    // The one word alone would give a box of the least width for its
    // buttons: the title is what widened it.
    QVERIFY(*width > (buttons == kMsgOk ? 1595 : 2950) / 15 - 8);
    QVERIFY(qAbs(gaps->first - gaps->second) <= 1);
}

void TestUiDialogFrames::selectionDialogAsWideAsTitle()
{
    UiFixture f;
    const QString title = QStringLiteral("Save Control Profile As");
    auto width = std::make_shared<int>(-1);
    auto fixed = std::make_shared<bool>(false);
    WhenModal([width, fixed](QWidget* w) {
        *width = w->width();
        *fixed = w->minimumSize() == w->maximumSize();
        auto* dlg = qobject_cast<frmSelect*>(w);
        // The list stretches across the wider dialog.
        if (dlg && dlg->cmbSelect->width() < w->width() - 24) *fixed = false;
        if (dlg) dlg->cmdCancel->click();
    });
    ShowSelect(f.window, title, {QStringLiteral("Number Pad (Default)")}, -1);
    QVERIFY(*width >= LeastTitleBarWidth(title));
    QVERIFY(*fixed);
}

void TestUiDialogFrames::titleBarFloorInTwips()
{
    // A one-word message under a title that needs 6000 twips: the box is
    // that wide, its buttons centred as in any box.
    const MsgBoxLayout l = LayOutMsgBox(600, 195, 600, 11976, [](double) { return 195.0; }, kMsgYesNo, 6000);
    QCOMPARE(l.boxWidth, 6000.0);
    QCOMPARE(l.button1Left, (6000.0 - 2950) / 2 + 120);
    QCOMPARE(l.button2Left, l.button1Left + 1235 + 120);
    // A title that needs less leaves the box's own rules alone.
    const MsgBoxLayout m = LayOutMsgBox(3000, 195, 900, 11976, [](double) { return 195.0; }, kMsgYesNo, 2000);
    QCOMPARE(m.boxWidth, 3360.0);
    QCOMPARE(m.button1Left, 325.0);
}

void TestUiDialogFrames::fitsEveryScreen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<MakeDialog>("make");
    const QList<QPair<const char*, MakeDialog>> dialogs{
        {"frmHighScore", [](QWidget* o) -> QDialog* { return new frmHighScore(o); }},
        {"frmCommandList", [](QWidget* o) -> QDialog* { return new frmCommandList(o); }},
        {"frmSelect", [](QWidget* o) -> QDialog* { return new frmSelect(o); }},
        {"frmDebugMark", [](QWidget* o) -> QDialog* { return new frmDebugMark(o); }},
        {"frmMsgBox", [](QWidget* o) -> QDialog* {
             return new frmMsgBox(o, 11976, QStringLiteral("Would you like to play another game?"), kMsgYesNo,
                                  QStringLiteral("Play again?"));
         }},
    };
    // Every screen in English; the two shortest (1920 x 1080 at 250%, an
    // 1800 x 1000 output at scale 2) in every language.
    for (const QScreen* s : QGuiApplication::screens()) {
        QStringList langs{QString()};
        if (s->name() == QLatin1String("desktop250") || s->name() == QLatin1String("output200"))
            langs << ShippedLanguages();
        for (const QString& lang : std::as_const(langs))
            for (const auto& [name, make] : dialogs)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3")
                                             .arg(s->name(), lang.isEmpty() ? QStringLiteral("en") : lang,
                                                  QLatin1String(name))))
                    << s->name() << lang << make;
    }
}

// On every screen the window tests know, in every language on the short
// ones, each dialog lies whole inside the screen's available area, frame
// and title bar included, and shows all of its controls.
void TestUiDialogFrames::fitsEveryScreen()
{
    QFETCH(QString, screen);
    QFETCH(QString, lang);
    QFETCH(MakeDialog, make);
    QScreen* s = ScreenNamed(screen);
    QVERIFY2(s, "the window tests run on the screens of tests/support/screens.json");
    if (!lang.isEmpty()) {
        LoadTranslations(QLocale(lang));
        QCOMPARE(UiLanguage(), lang);
    }
    const QRect area = s->availableGeometry();
    QTemporaryDir dir;
    const QString conf = dir.filePath(QStringLiteral("window.conf"));
    SetWindowSettingsPath(conf);
    WindowPlacement p;
    p.normal = QRect(area.topLeft() + QPoint(40, 30), QSize(3000, 2000));
    p.valid = true;
    SaveWindowPlacement(p);
    UiFixture f({}, 7, conf);
    QCOMPARE(f.window->screen(), s);
    QTRY_VERIFY(area.contains(f.window->frameGeometry()));

    std::unique_ptr<QDialog> d(make(f.window));
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.get()));
    QTRY_VERIFY2(area.contains(d->frameGeometry()),
                 qPrintable(QStringLiteral("%1 in %2").arg(QDebug::toString(d->frameGeometry()),
                                                           QDebug::toString(area))));
    // Nothing cut off: the dialog is as large as its layout needs, and
    // every shown control lies inside it.
    if (d->layout()) {
        const QSize need = d->layout()->totalMinimumSize();
        QVERIFY2(d->width() >= need.width() && d->height() >= need.height(),
                 qPrintable(QDebug::toString(need) + QStringLiteral(" > ") + QDebug::toString(d->size())));
    }
    for (const QWidget* w : d->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(d.get()) || w->isWindow()) continue;
        const QRect r(w->mapTo(d.get(), QPoint(0, 0)), w->size());
        QVERIFY2(d->rect().contains(r), qPrintable(w->objectName() + QStringLiteral(" ") + QDebug::toString(r)));
    }
    d->close();
}

QTEST_MAIN(TestUiDialogFrames)
#include "test_ui_dialogframes.moc"
