// Dialogs framed as dialogs: every message box and dialog has a title bar
// with a close button only and a fixed size, and is as wide as its title
// needs in a window manager's bold title font beside the close button.
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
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
};

void TestUiDialogFrames::closeButtonOnlyFixedSize_data()
{
    QTest::addColumn<MakeDialog>("make");
    QTest::newRow("frmMsgBox") << MakeDialog([](QWidget* o) -> QDialog* {
        return new frmMsgBox(o, 11976, MsgId::PlayAnother, MsgButtons::YesNo, MsgId::TitlePlayAgain);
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
    QTest::addColumn<int>("titleId");
    QTest::addColumn<int>("buttons");
    // The longest titles the program gives its boxes, under a one-word
    // message.
    const int yesNo = int(MsgButtons::YesNo);
    const int ok = int(MsgButtons::Ok);
    QTest::newRow("Save current control settings?") << int(MsgId::TitleSaveControlSettings) << yesNo;
    QTest::newRow("Clear Current Webmaster List") << int(MsgId::TitleClearCurrentList) << yesNo;
    QTest::newRow("Error: WriteHighScoresError") << int(MsgId::TitleErrorWriteHighScores) << ok;
    QTest::newRow("Error: LoadHighScoresError") << int(MsgId::TitleErrorLoadHighScores) << ok;
    QTest::newRow("Change Starting Site Number") << int(MsgId::TitleChangeStartSite) << yesNo;
    QTest::newRow("Confirm Profile Replace") << int(MsgId::TitleConfirmProfileReplace) << yesNo;
    QTest::newRow("Clear All Webmaster Lists") << int(MsgId::TitleClearAllLists) << yesNo;
}

void TestUiDialogFrames::messageBoxAsWideAsTitle()
{
    QFETCH(int, titleId);
    QFETCH(int, buttons);
    const QString title = EnglishTitle(MsgId(titleId));
    QCOMPARE(title, QString::fromLatin1(QTest::currentDataTag()));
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
    ShowMsg(MsgId::FileErrorOverflow, MsgButtons(buttons), MsgId(titleId), {});
    QVERIFY(*width > 0);
    QVERIFY2(*width >= LeastTitleBarWidth(title),
             qPrintable(QStringLiteral("%1 < %2").arg(*width).arg(LeastTitleBarWidth(title))));
    QVERIFY(*width >= TitleBarWidthPx(title));
    // The one word alone would give a box of the least width for its
    // buttons: the title is what widened it.
    QVERIFY(*width > (MsgButtons(buttons) == MsgButtons::Ok ? 1595 : 2950) / 15 - 8);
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
    const MsgBoxLayout l = LayOutMsgBox(600, 195, 600, 11976, [](double) { return 195.0; }, MsgButtons::YesNo, 6000);
    QCOMPARE(l.boxWidth, 6000.0);
    QCOMPARE(l.button1Left, (6000.0 - 2950) / 2 + 120);
    QCOMPARE(l.button2Left, l.button1Left + 1235 + 120);
    // A title that needs less leaves the box's own rules alone.
    const MsgBoxLayout m = LayOutMsgBox(3000, 195, 900, 11976, [](double) { return 195.0; }, MsgButtons::YesNo, 2000);
    QCOMPARE(m.boxWidth, 3360.0);
    QCOMPARE(m.button1Left, 325.0);
}

QTEST_MAIN(TestUiDialogFrames)
#include "test_ui_dialogframes.moc"
