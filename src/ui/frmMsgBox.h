// frmMsgBox: the program's own modal message box, sized to its text, with
// one or two buttons. ShowMsg (seam.h) is the way to use it.
#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>

#include "screen/seam.h"

class QLabel;
class QPushButton;

// The box's layout in twips, as ShowMsg arranges it from the measured
// texts. Divisions are exact, so lefts may be fractional.
struct MsgBoxLayout {
    double mesgWidth = 0;   // lblMesg, after wrapping and the title test
    double mesgHeight = 0;
    bool wrap = false;      // lblMesg wraps at the main window's width
    double boxWidth = 0;    // outer size, frame and title bar included
    double boxHeight = 0;
    int buttons = 0;        // buttons shown: 0, 1 or 2
    double button1Left = 0; // cmdOK or cmdYes
    double button2Left = 0; // cmdCancel or cmdNo
    double buttonTop = 0;
};

// Layout constants (twips).
namespace MsgBoxTw {
constexpr double kLeft = 120;       // left of the text, and the gap between buttons
constexpr double kTop = 195;        // above the text
constexpr double kGap = 240;        // text to buttons; also the right margin
constexpr double kButtonWidth = 1235;
constexpr double kButtonHeight = 375;
constexpr double kBottom = 455;     // below the buttons, title bar and frame included
constexpr double kFrameWidth = 120; // the frame's share of the outer width
constexpr double kFrameHeight = 260; // the title bar's and frame's share of the outer height
} // namespace MsgBoxTw

// mesgWidth/mesgHeight: lblMesg sized to its text, one line per text line;
// titleWidth: lblTitleTest; mainWidth: the main window's width;
// wrappedHeight(width): lblMesg's height when it wraps at that width;
// titleBarWidth: the outer width the title needs in a window manager's
// title bar (bold, beside the close button). The box is at least that wide,
// its buttons centred in it as in any box. screenWidth: the width of the
// screen's available area (0: no limit); a box that would be wider wraps
// its text so that it fits, and never grows past it for its title.
MsgBoxLayout LayOutMsgBox(double mesgWidth, double mesgHeight, double titleWidth,
                          double mainWidth, const std::function<double(double)>& wrappedHeight,
                          MsgButtons nButtons, double titleBarWidth = 0, double screenWidth = 0);

// Line breaks of a message: LF, CR and the pair CR LF each end a line.
QString MsgBoxText(const QString& szMesg);

class frmMsgBox : public QDialog {
    Q_OBJECT
public:
    // owner: the main window (centred over it); mainWidthTw its width. The
    // box of a message and its title, in the player's language.
    frmMsgBox(QWidget* owner, double mainWidthTw, const Message& szMesg, MsgButtons nButtons, MsgId szTitle);
    // The box of a text and a title as they are to be shown (already in the
    // player's language); LF, CR and CR LF each end a line.
    frmMsgBox(QWidget* owner, double mainWidthTw, const QString& szText, MsgButtons nButtons,
              const QString& szTitle);

    // Shows the box modally; the pressed button's code, or 0 when the box
    // was closed without a button.
    int16_t Run();

    const MsgBoxLayout& Layout() const { return m_layout; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The title bar's close: a question counts as answered with its cancel
    // button; an OK box leaves no code.
    void reject() override;
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* MakeButton(const char* name, const QString& caption, int16_t code);

    QLabel* m_lblMesg = nullptr;
    QLabel* m_lblTitleTest = nullptr;
    QPushButton* m_default = nullptr;
    QPushButton* m_cancel = nullptr;
    QList<QPushButton*> m_shown;
    MsgBoxLayout m_layout;
    int16_t m_code = 0;
    int16_t m_cancelCode = 0;
};
