#include "ui/frmMsgBox.h"

#include <QApplication>
#include <QFontMetricsF>
#include <algorithm>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "widgets/dialogframe.h"
#include "screen/seam.h"
#include "host/msgtext.h"
#include "widgets/twips.h"
#include "widgets/uifonts.h"

using namespace MsgBoxTw;

MsgBoxLayout LayOutMsgBox(double mesgWidth, double mesgHeight, double titleWidth,
                          double mainWidth, const std::function<double(double)>& wrappedHeight,
                          MsgButtons nButtons, double titleBarWidth, double screenWidth)
{
    MsgBoxLayout l;
    l.mesgWidth = mesgWidth;
    l.mesgHeight = mesgHeight;
    // Wider than the main window: the text wraps at the window's width; on
    // a screen narrower than that box, at the width that fits the screen.
    double wrapWidth = mainWidth;
    const double screenText = screenWidth - kLeft - kGap;
    if (screenWidth > 0 && screenText < wrapWidth) wrapWidth = std::max(screenText, 1.0);
    if (l.mesgWidth > wrapWidth) {
        l.wrap = true;
        l.mesgWidth = wrapWidth;
        l.mesgHeight = wrappedHeight(wrapWidth);
    }
    // At least as wide as the title needs, as far as the screen allows.
    if (titleWidth > l.mesgWidth) l.mesgWidth = std::max(l.mesgWidth, std::min(titleWidth, wrapWidth));
    if (screenWidth > 0 && titleBarWidth > screenWidth) titleBarWidth = screenWidth;

    const double H = l.mesgHeight;
    const double W = l.mesgWidth;
    l.boxHeight = H + kTop + kGap + kButtonHeight + kBottom;
    l.boxWidth = W + kLeft + kGap;
    l.buttonTop = H + kTop + kGap;
    // Room for the title as a window manager draws it.
    if (l.boxWidth < titleBarWidth) l.boxWidth = titleBarWidth;
    // A number that is no button set (none of the program's) arranges no
    // button.
    l.buttons = 0;
    switch (nButtons) {
    case MsgButtons::Ok: {
        const double minWidth = kLeft + kButtonWidth + kGap;
        if (l.boxWidth < minWidth) l.boxWidth = minWidth;
        l.buttons = 1;
        l.button1Left = (l.boxWidth - minWidth) / 2 + kLeft;
        break;
    }
    case MsgButtons::OkCancel:
    case MsgButtons::YesNo: {
        const double minWidth = kLeft + kButtonWidth + kLeft + kButtonWidth + kGap;
        if (l.boxWidth < minWidth) l.boxWidth = minWidth;
        l.buttons = 2;
        l.button1Left = (l.boxWidth - minWidth) / 2 + kLeft;
        l.button2Left = l.button1Left + kButtonWidth + kLeft;
        break;
    }
    }
    return l;
}

QString MsgBoxText(const QString& szMesg)
{
    QString text = szMesg;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

frmMsgBox::frmMsgBox(QWidget* owner, double mainWidthTw, const Message& szMesg, MsgButtons nButtons,
                     MsgId szTitle)
    : frmMsgBox(owner, mainWidthTw, TranslatedMsgText(szMesg), nButtons, TranslatedMsgTitle(szTitle))
{
}

frmMsgBox::frmMsgBox(QWidget* owner, double mainWidthTw, const QString& szText, MsgButtons nButtons,
                     const QString& szTitle)
    : QDialog(owner, kDialogFlags)
{
    setObjectName(QStringLiteral("frmMsgBox"));
    setWindowTitle(szTitle);
    // The box carries the game's own window icon, the one the application
    // holds and every box shares: nothing is made per box, and a window
    // manager that draws a blank icon as a black square shows the game's.
    setWindowIcon(QApplication::windowIcon());
    setModal(true);

    const QFont font = UiFont(false);
    const QString text = MsgBoxText(szText);

    m_lblMesg = new QLabel(this);
    m_lblMesg->setObjectName(QStringLiteral("lblMesg"));
    m_lblMesg->setFont(font);
    m_lblMesg->setTextFormat(Qt::PlainText);
    m_lblMesg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A label reads its text in the direction of its first letter. Right to
    // left, a message that begins in Latin letters (the About box's
    // "Ombrix") is still read from the right, every line of it, as the
    // box's other messages are: a right-to-left mark leads it.
    m_lblMesg->setText(ReadInDirection(text, layoutDirection()));

    m_lblTitleTest = new QLabel(this);
    m_lblTitleTest->setObjectName(QStringLiteral("lblTitleTest"));
    m_lblTitleTest->setFont(font);
    m_lblTitleTest->setTextFormat(Qt::PlainText);
    m_lblTitleTest->setText(szTitle);
    m_lblTitleTest->hide();

    // Both labels measure their text on one line per text line.
    const QFontMetricsF fm(font);
    const QRectF big(0, 0, 1e6, 1e6);
    const QSizeF mesgPx = text.isEmpty() ? QSizeF(0, fm.height())
                                         : fm.boundingRect(big, Qt::AlignLeft | Qt::AlignTop, text).size();
    const double titlePx = fm.horizontalAdvance(szTitle);
    auto wrappedHeight = [&](double widthTw) {
        const QRectF r(0, 0, widthTw / kTwipsPerPixel, 1e6);
        return PxToTwips(fm.boundingRect(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text).height());
    };
    // The title bar spans the box's client width at least; kFrameWidth is
    // the frame's share of the outer width.
    const double titleBarTw = PxToTwips(TitleBarWidthPx(szTitle)) + kFrameWidth;
    m_layout = LayOutMsgBox(PxToTwips(std::ceil(mesgPx.width())), PxToTwips(std::ceil(mesgPx.height())),
                            PxToTwips(std::ceil(titlePx)), mainWidthTw, wrappedHeight, nButtons, titleBarTw,
                            PxToTwips(DialogScreenArea(this).width()));

    // Right to left the box is laid out mirrored.
    const int clientWidth = TwipsToPx(m_layout.boxWidth - kFrameWidth);
    const Qt::LayoutDirection direction = layoutDirection();
    m_lblMesg->setWordWrap(m_layout.wrap);
    m_lblMesg->setGeometry(
        ForDirection(TwipsRect(kLeft, kTop, m_layout.mesgWidth, m_layout.mesgHeight), clientWidth, direction));
    m_lblTitleTest->setGeometry(ForDirection(
        TwipsRect(kLeft, 480, PxToTwips(std::ceil(titlePx)), PxToTwips(fm.height())), clientWidth, direction));

    QPushButton* ok = MakeButton("cmdOK", tr("&Ok"), kAnswerOk);
    QPushButton* cancel = MakeButton("cmdCancel", tr("&Cancel"), kAnswerCancel);
    QPushButton* yes = MakeButton("cmdYes", tr("&Yes"), kAnswerYes);
    QPushButton* no = MakeButton("cmdNo", tr("&No"), kAnswerNo);

    switch (nButtons) {
    case MsgButtons::Ok: m_shown = {ok}; m_default = m_cancel = ok; break;
    case MsgButtons::OkCancel:
        m_shown = {ok, cancel};
        m_default = ok;
        m_cancel = cancel;
        m_cancelCode = kAnswerCancel;
        break;
    case MsgButtons::YesNo:
        m_shown = {yes, no};
        m_default = yes;
        m_cancel = no;
        m_cancelCode = kAnswerNo;
        break;
    }
    for (QPushButton* b : {ok, cancel, yes, no}) b->setVisible(m_shown.contains(b));
    for (int i = 0; i < m_shown.size(); ++i) {
        const double left = i == 0 ? m_layout.button1Left : m_layout.button2Left;
        m_shown[i]->setGeometry(
            ForDirection(TwipsRect(left, m_layout.buttonTop, kButtonWidth, kButtonHeight), clientWidth, direction));
    }
    if (m_default) {
        m_default->setDefault(true);
        m_default->setFocus();
    }

    setFixedSize(TwipsToPx(m_layout.boxWidth - kFrameWidth), TwipsToPx(m_layout.boxHeight - kFrameHeight));
    FrameFixedBox(this);
}

QPushButton* frmMsgBox::MakeButton(const char* name, const QString& caption, int16_t code)
{
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setFont(UiFont(false));
    b->setAutoDefault(true);
    connect(b, &QPushButton::clicked, this, [this, code] {
        m_code = code;
        accept();
    });
    return b;
}

int16_t frmMsgBox::Run()
{
    m_code = 0;
    exec();
    return m_code;
}

void frmMsgBox::reject()
{
    // Closing a question without a button must not reuse the answer of an
    // earlier box (a stale Yes would end a game); it is taken as No or
    // Cancel, as the system's own message box does.
    if (m_code == 0) m_code = m_cancelCode;
    QDialog::reject();
}

void frmMsgBox::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QDialog::keyPressEvent(event);
        return;
    }
    if (key == Qt::Key_Escape) {
        // Escape presses the cancel button (on a one-button box, OK).
        if (m_cancel) m_cancel->click();
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Enter presses the button that has the focus, else the default.
        QPushButton* focused = qobject_cast<QPushButton*>(focusWidget());
        QPushButton* target = focused && m_shown.contains(focused) ? focused : m_default;
        if (target) target->click();
        return;
    }
    // The underlined letters work without Alt too, as in a system dialog.
    const QString t = event->text().toLower();
    if (t.size() == 1) {
        for (QPushButton* b : std::as_const(m_shown)) {
            const int amp = b->text().indexOf(QLatin1Char('&'));
            if (amp >= 0 && amp + 1 < b->text().size() && b->text().at(amp + 1).toLower() == t.at(0)) {
                b->click();
                return;
            }
        }
    }
    QDialog::keyPressEvent(event);
}

void frmMsgBox::showEvent(QShowEvent* event)
{
    // Centred over the main window, or on the screen before it shows, and
    // kept inside the screen.
    PlaceOverMainWindow(this);
    QDialog::showEvent(event);
}
