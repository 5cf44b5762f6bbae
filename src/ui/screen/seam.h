// The screen calls every module makes: the message box, the sound player,
// the timed pause and the window and grid sizing.
#pragma once

#include <QString>
#include <cstdint>

// Shows a modal message box; the pressed button's code is left in
// gnMsgReturn (1 OK, 2 Cancel, 6 Yes, 7 No). nButtons: 0 OK, 1 OK/Cancel,
// 4 Yes/No. szSound, when not empty, is played as the box opens.
void ShowMsg(const QString& szMesg, int16_t nButtons, const QString& szTitle,
             const QString& szSound);

// Plays a file from the sounds folder when the sound option is on.
void PlaySound(const QString& szFileName);

// The timed pause: keys are dropped and guarded commands refused meanwhile.
void Delay(int32_t nMilliseconds);

// The main window's and the map grid's size from the map size.
void SetSize();
void SetGrid();
