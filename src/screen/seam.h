// The screen calls every module makes: the message box, the sound player,
// the timed pause and the window and grid sizing.
#pragma once

#include <QString>
#include <cstdint>

// The button sets of ShowMsg.
constexpr int16_t kMsgOk = 0;
constexpr int16_t kMsgOkCancel = 1;
constexpr int16_t kMsgYesNo = 4;
// The codes its buttons leave in gnMsgReturn.
constexpr int16_t kAnswerOk = 1;
constexpr int16_t kAnswerCancel = 2;
constexpr int16_t kAnswerYes = 6;
constexpr int16_t kAnswerNo = 7;

// Shows a modal message box with the button set nButtons; the pressed
// button's code is left in gnMsgReturn. A box closed without a button
// leaves gnMsgReturn as it was. szSound, when not empty, is played as the
// box opens.
void ShowMsg(const QString& szMesg, int16_t nButtons, const QString& szTitle,
             const QString& szSound);

// A Yes/No question through ShowMsg: true only when the player pressed Yes.
// A box closed without a button counts as No, never as an answer an earlier
// box left in gnMsgReturn (which holds 0 afterwards).
bool AskYesNo(const QString& szMesg, const QString& szTitle, const QString& szSound);

// Plays a file from the sounds folder when the sound option is on.
void PlaySound(const QString& szFileName);

// The timed pause: keys are dropped and guarded commands refused meanwhile.
void Delay(int32_t nMilliseconds);

// The main window's and the map grid's size from the map size.
void SetSize();
void SetGrid();
