// The message box: its layout arithmetic in twips, the real box's
// geometry, and the codes its buttons and keys leave in gnMsgReturn.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "modal.h"
#include "ui/appsetup.h"
#include "ui/frmMsgBox.h"
#include "screen/seam.h"
#include "widgets/twips.h"
#include "widgets/uifonts.h"
#include "widgets/windowstate.h"
#include "ui_fixture.h"

class TestUiMsgBox : public QObject {
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void lineBreaks_data();
    void lineBreaks();
    void realBoxGeometry();
    void longMessageWrapsAtWindowWidth();
    void boxFitsTheScreen_data();
    void boxFitsTheScreen();
    void realBoxOnASmallScreen();
    void returnCodes_data();
    void returnCodes();
    void titleBarClose_data();
    void titleBarClose();
    void everyBoxSharesTheGamesIcon();
};

void TestUiMsgBox::layout_data()
{
    QTest::addColumn<double>("mesgW");
    QTest::addColumn<double>("mesgH");
    QTest::addColumn<double>("titleW");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<double>("boxW");
    QTest::addColumn<double>("left1");
    QTest::addColumn<double>("left2");
    QTest::addColumn<bool>("wrap");

    // The worked example: a line 3000 wide, a short title, Yes and No.
    QTest::newRow("3000 wide, Yes/No") << 3000.0 << 195.0 << 900.0 << 4 << 3360.0 << 325.0 << 1680.0 << false;
    // Very short texts: the minimum widths.
    QTest::newRow("short, OK") << 300.0 << 195.0 << 300.0 << 0 << 1595.0 << 120.0 << 0.0 << false;
    QTest::newRow("short, Yes/No") << 300.0 << 195.0 << 300.0 << 4 << 2950.0 << 120.0 << 1475.0 << false;
    QTest::newRow("short, OK/Cancel") << 300.0 << 195.0 << 300.0 << 1 << 2950.0 << 120.0 << 1475.0 << false;
    // One word under a long title: as wide as the title needs + 360.
    QTest::newRow("long title") << 600.0 << 195.0 << 5000.0 << 0 << 5360.0 << (5360.0 - 1595.0) / 2 + 120
                                << 0.0 << false;
    // Wider than the main window: wrapped at its width.
    QTest::newRow("wraps") << 20000.0 << 195.0 << 900.0 << 0 << 12336.0 << (12336.0 - 1595.0) / 2 + 120
                           << 0.0 << true;
    // Fractional twips stay exact.
    QTest::newRow("odd width") << 3001.0 << 195.0 << 0.0 << 4 << 3361.0 << 325.5 << 1680.5 << false;
}

void TestUiMsgBox::layout()
{
    QFETCH(double, mesgW);
    QFETCH(double, mesgH);
    QFETCH(double, titleW);
    QFETCH(int, buttons);
    QFETCH(double, boxW);
    QFETCH(double, left1);
    QFETCH(double, left2);
    QFETCH(bool, wrap);

    const double mainW = 11976;
    const double wrappedH = 3 * mesgH;
    const MsgBoxLayout l = LayOutMsgBox(mesgW, mesgH, titleW, mainW, [&](double) { return wrappedH; },
                                        static_cast<MsgButtons>(buttons));
    const double H = wrap ? wrappedH : mesgH;
    QCOMPARE(l.wrap, wrap);
    QCOMPARE(l.boxWidth, boxW);
    QCOMPARE(l.boxHeight, H + 195 + 240 + 375 + 455);
    QCOMPARE(l.button1Left, left1);
    if (buttons != 0) QCOMPARE(l.button2Left, left2);
    QCOMPARE(l.buttonTop, H + 435);
    QCOMPARE(l.buttons, buttons == 0 ? 1 : 2);
}

void TestUiMsgBox::lineBreaks_data()
{
    QTest::addColumn<QString>("mesg");
    QTest::addColumn<int>("lines");
    QTest::newRow("LF") << "one\ntwo" << 2;
    QTest::newRow("CR") << "one\rtwo" << 2;
    QTest::newRow("CR LF is one break") << "one\r\ntwo" << 2;
    QTest::newRow("mixed") << "a\rb\nc" << 3;
}

void TestUiMsgBox::lineBreaks()
{
    QFETCH(QString, mesg);
    QFETCH(int, lines);
    QCOMPARE(MsgBoxText(mesg).split(QLatin1Char('\n')).size(), lines);

    // The box grows by one text line per break.
    QWidget owner;
    frmMsgBox one(&owner, 11976, QStringLiteral("one"), MsgButtons::Ok, QStringLiteral("T"));
    frmMsgBox box(&owner, 11976, mesg, MsgButtons::Ok, QStringLiteral("T"));
    const double lineH = one.Layout().mesgHeight;
    QVERIFY(qAbs(box.Layout().mesgHeight - lines * lineH) <= 15 * lines);
}

void TestUiMsgBox::realBoxGeometry()
{
    QWidget owner;
    frmMsgBox box(&owner, 11976, QStringLiteral("Would you like to play another game?"), MsgButtons::YesNo,
                  QStringLiteral("Play Again?"));
    const MsgBoxLayout& l = box.Layout();
    auto* yes = box.findChild<QPushButton*>(QStringLiteral("cmdYes"));
    auto* no = box.findChild<QPushButton*>(QStringLiteral("cmdNo"));
    auto* ok = box.findChild<QPushButton*>(QStringLiteral("cmdOK"));
    auto* mesg = box.findChild<QLabel*>(QStringLiteral("lblMesg"));
    QVERIFY(yes && no && ok && mesg);
    QCOMPARE(yes->text(), QStringLiteral("&Yes"));
    QCOMPARE(no->text(), QStringLiteral("&No"));
    QVERIFY(!ok->isVisibleTo(&box));
    QVERIFY(yes->isDefault());
    QCOMPARE(yes->geometry(), TwipsRect(l.button1Left, l.buttonTop, 1235, 375));
    QCOMPARE(no->geometry(), TwipsRect(l.button2Left, l.buttonTop, 1235, 375));
    QCOMPARE(mesg->pos(), QPoint(8, 13));
    QCOMPARE(box.windowTitle(), QStringLiteral("Play Again?"));
    // The pair is centred in the client area.
    const int client = box.width();
    QVERIFY(qAbs((yes->geometry().left() + no->geometry().right()) / 2.0 - client / 2.0) <= 1.5);
    // The title is measured in the hidden label.
    auto* titleTest = box.findChild<QLabel*>(QStringLiteral("lblTitleTest"));
    QVERIFY(titleTest && !titleTest->isVisibleTo(&box));
    QCOMPARE(titleTest->text(), QStringLiteral("Play Again?"));
}

void TestUiMsgBox::longMessageWrapsAtWindowWidth()
{
    UiFixture f;
    auto seen = std::make_shared<SeenBox>();
    double boxWidth = 0;
    bool wrapped = false;
    int labelWidth = 0;
    WhenModal([&](QWidget* w) {
        auto* box = qobject_cast<frmMsgBox*>(w);
        boxWidth = box->Layout().boxWidth;
        wrapped = box->findChild<QLabel*>(QStringLiteral("lblMesg"))->wordWrap();
        labelWidth = box->findChild<QLabel*>(QStringLiteral("lblMesg"))->width();
        box->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    // The Controls window's help: its first paragraph is one long line.
    ShowMsg(Message(MsgId::ControlsHelpKeys), MsgButtons::Ok, MsgId::TitleControlsHelp, QString());
    QVERIFY(wrapped);
    QCOMPARE(boxWidth, 11976.0 + 360);
    QCOMPARE(labelWidth, TwipsToPx(11976));
}

void TestUiMsgBox::boxFitsTheScreen_data()
{
    QTest::addColumn<double>("mesgW");
    QTest::addColumn<double>("titleW");
    QTest::addColumn<double>("titleBarW");
    QTest::addColumn<double>("screenW");
    QTest::addColumn<double>("boxW");
    QTest::addColumn<bool>("wrap");
    // Where the box fits the screen, the layout is that without a screen.
    QTest::newRow("fits") << 3000.0 << 900.0 << 2000.0 << 12000.0 << 3360.0 << false;
    QTest::newRow("wraps at the window, fits") << 20000.0 << 900.0 << 2000.0 << 28800.0 << 12336.0 << true;
    // An 800-pixel screen (12000 twips) is narrower than a box wrapped at
    // the main window's width: the text wraps so that the box fits.
    QTest::newRow("wider than the screen") << 12100.0 << 900.0 << 2000.0 << 12000.0 << 12000.0 << true;
    QTest::newRow("wraps at the screen") << 20000.0 << 900.0 << 2000.0 << 9000.0 << 9000.0 << true;
    // A title wider than the screen widens the box only up to the screen.
    QTest::newRow("long title") << 600.0 << 15000.0 << 16000.0 << 12000.0 << 12000.0 << false;
}

void TestUiMsgBox::boxFitsTheScreen()
{
    QFETCH(double, mesgW);
    QFETCH(double, titleW);
    QFETCH(double, titleBarW);
    QFETCH(double, screenW);
    QFETCH(double, boxW);
    QFETCH(bool, wrap);
    double wrappedAt = 0;
    auto wrapped = [&](double width) {
        wrappedAt = width;
        return 3 * 195.0;
    };
    const MsgBoxLayout unlimited = LayOutMsgBox(mesgW, 195, titleW, 11976, wrapped, MsgButtons::YesNo, titleBarW);
    const MsgBoxLayout l = LayOutMsgBox(mesgW, 195, titleW, 11976, wrapped, MsgButtons::YesNo, titleBarW, screenW);
    QCOMPARE(l.wrap, wrap);
    QCOMPARE(l.boxWidth, boxW);
    QVERIFY(l.boxWidth <= screenW);
    if (unlimited.boxWidth <= screenW) {
        // The rules unchanged wherever the box fits.
        QCOMPARE(l.boxWidth, unlimited.boxWidth);
        QCOMPARE(l.mesgHeight, unlimited.mesgHeight);
        QCOMPARE(l.button1Left, unlimited.button1Left);
    } else if (wrap) {
        QCOMPARE(wrappedAt, screenW - 360);
    }
    // The buttons stay centred in the box.
    QCOMPARE(l.button1Left, (l.boxWidth - 2950) / 2 + 120);
}

void TestUiMsgBox::realBoxOnASmallScreen()
{
    // The main window on the 800 x 600 screen of the test platform.
    QScreen* small = nullptr;
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == QLatin1String("small")) small = s;
    QVERIFY2(small, "the window tests run on the screens of tests/support/screens.json");
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("window.conf"));
    SetWindowSettingsPath(settings);
    WindowPlacement p;
    p.normal = QRect(small->availableGeometry().topLeft() + QPoint(0, 30), QSize(700, 500));
    p.valid = true;
    QVERIFY(SaveWindowPlacement(p));
    UiFixture f({}, 7, settings);
    QCOMPARE(f.window->screen(), small);

    // A line wider than the main window: wrapped at its design width, the
    // box would be 814 pixels wide.
    QRect frame;
    bool wrapped = false;
    WhenModal([&](QWidget* w) {
        frame = w->frameGeometry();
        wrapped = w->findChild<QLabel*>(QStringLiteral("lblMesg"))->wordWrap();
        w->findChild<QPushButton*>(QStringLiteral("cmdYes"))->click();
    });
    ShowMsg(MsgId::ControlsHelpKeys, MsgButtons::YesNo, MsgId::TitleSaveControlSettings, QString());
    QVERIFY(wrapped);
    // Over the main window and inside the screen, frame included.
    QVERIFY2(small->availableGeometry().contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                         .arg(frame.x()).arg(frame.y())
                                                                         .arg(frame.width()).arg(frame.height())));
    QVERIFY(frame.intersects(f.window->frameGeometry()));
}

void TestUiMsgBox::returnCodes_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QString>("press");  // a button's name or a key
    QTest::addColumn<int>("code");

    QTest::newRow("OK: Enter") << 0 << "Enter" << 1;
    QTest::newRow("OK: Escape") << 0 << "Escape" << 1;
    QTest::newRow("OK: cmdOK") << 0 << "cmdOK" << 1;
    QTest::newRow("OK/Cancel: Enter") << 1 << "Enter" << 1;
    QTest::newRow("OK/Cancel: Escape") << 1 << "Escape" << 2;
    QTest::newRow("OK/Cancel: cmdCancel") << 1 << "cmdCancel" << 2;
    QTest::newRow("Yes/No: Enter") << 4 << "Enter" << 6;
    QTest::newRow("Yes/No: Escape") << 4 << "Escape" << 7;
    QTest::newRow("Yes/No: cmdYes") << 4 << "cmdYes" << 6;
    QTest::newRow("Yes/No: cmdNo") << 4 << "cmdNo" << 7;
    QTest::newRow("Yes/No: access key N") << 4 << "n" << 7;
    QTest::newRow("Yes/No: access key Y") << 4 << "y" << 6;
}

void TestUiMsgBox::returnCodes()
{
    QFETCH(int, buttons);
    QFETCH(QString, press);
    QFETCH(int, code);

    UiFixture f;
    gnMsgReturn = 0;
    WhenModal([press](QWidget* w) {
        if (press == QLatin1String("Enter"))
            QTest::keyClick(w, Qt::Key_Return);
        else if (press == QLatin1String("Escape"))
            QTest::keyClick(w, Qt::Key_Escape);
        else if (press.size() == 1)
            QTest::keyClick(w, press.at(0).toLatin1());
        else
            w->findChild<QPushButton*>(press)->click();
    });
    ShowMsg(MsgId::PlayAnother, static_cast<MsgButtons>(buttons), MsgId::TitlePlayAgain, QString());
    QCOMPARE(int(gnMsgReturn), code);
    QVERIFY(f.strayBoxes.isEmpty());
}

void TestUiMsgBox::titleBarClose_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("code");
    // An OK box closed from its title bar leaves the previous answer.
    QTest::newRow("OK") << 0 << 6;
    // A question closed so is answered with its cancel button, never with a
    // stale Yes.
    QTest::newRow("Yes/No") << 4 << 7;
    QTest::newRow("OK/Cancel") << 1 << 2;
}

void TestUiMsgBox::titleBarClose()
{
    QFETCH(int, buttons);
    QFETCH(int, code);

    UiFixture f;
    gnMsgReturn = 6;
    WhenModal([](QWidget* w) { w->close(); });
    ShowMsg(MsgId::PlayAnother, static_cast<MsgButtons>(buttons), MsgId::TitlePlayAgain, QString());
    QCOMPARE(int(gnMsgReturn), code);
}

// Every box carries the one window icon the application holds, the
// game's, made once: no box makes a picture of its own, and a window
// manager never shows a blank one (drawn black by some) in its title bar.
void TestUiMsgBox::everyBoxSharesTheGamesIcon()
{
    SetUpApplication();
    const QIcon game = QApplication::windowIcon();
    QVERIFY(!game.isNull());
    QWidget owner;
    for (int i = 0; i < 3; ++i) {
        frmMsgBox box(&owner, 11976, QStringLiteral("Message %1").arg(i), i == 2 ? MsgButtons::YesNo : MsgButtons::Ok,
                      QStringLiteral("Title"));
        QCOMPARE(box.windowIcon().cacheKey(), game.cacheKey());
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(box.windowHandle()->icon().cacheKey(), game.cacheKey());
    }
    // The icon shows the game's picture: its tile is opaque.
    const QImage shown = game.pixmap(QSize(16, 16), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(qAlpha(shown.pixel(8, 8)), 255);
}

QTEST_MAIN(TestUiMsgBox)
#include "test_ui_msgbox.moc"
