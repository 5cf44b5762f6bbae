// The screen calls every module makes: the message box, the sound player,
// the timed pause and the window and grid sizing.
#pragma once

#include <QString>
#include <cstdint>

#include "screen/messages.h"

// The button sets of ShowMsg, by the numbers the debug log traces.
enum class MsgButtons : int16_t { Ok = 0, OkCancel = 1, YesNo = 4 };
// The codes its buttons leave in gnMsgReturn.
constexpr int16_t kAnswerOk = 1;
constexpr int16_t kAnswerCancel = 2;
constexpr int16_t kAnswerYes = 6;
constexpr int16_t kAnswerNo = 7;

// Shows a modal message box with the button set nButtons under the title
// szTitle; the pressed button's code is left in gnMsgReturn. A box closed
// without a button leaves gnMsgReturn as it was. szSound, when not empty, is
// played as the box opens.
void ShowMsg(const Message& szMesg, MsgButtons nButtons, MsgId szTitle, const QString& szSound);

// A Yes/No question through ShowMsg: true only when the player pressed Yes.
// A box closed without a button counts as No, never as an answer an earlier
// box left in gnMsgReturn (which holds 0 afterwards).
bool AskYesNo(const Message& szMesg, MsgId szTitle, const QString& szSound);

// Plays a file from the sounds folder when the sound option is on.
void PlaySound(const QString& szFileName);

// The timed pause: keys are dropped and guarded commands refused meanwhile.
void Delay(int32_t nMilliseconds);

// The main window's and the map grid's size from the map size.
void SetSize();
void SetGrid();
