// The seam between the game and the screen. The procedures of the floors
// below the windows (debuglog/, score/, engine/, options/, session/) draw,
// label, ask, play and pause only through this interface and the calls of
// screen/seam.h built on it: none of them includes a window or widget header
// (the include test holds them to it). The main window implements it, and
// the tests use a recording double.
#pragma once

#include <QColor>
#include <QString>
#include <cstdint>

#include "platform/coord.h"
#include "screen/messages.h"

enum class MsgButtons : int16_t;

class ProgBarModel;
class SoundOutput;

// The picture a map cell shows.
enum class CellPic : uint8_t {
    None = 0,
    Player1, Player2, Player3, Player4, Player5, Player6, Player7, Player8, Player9,
    Virus,
    Infected,
    Death,
};

// imgPlayer(nDir): the mouse facing direction nDir (5 at rest).
CellPic PlayerPic(int16_t nDir);

// The value labels of the status strip that the game writes.
enum class StatusLabel : uint8_t { SitesHit, Reconnects, Diff, NetLag, HighScore, Score, Virus };

// The ticked menu items the settings commands set and read: menSound,
// menGrid, and the arrays menDiffLevel(1 to 4) and menStartSiteNum(0 to 9).
enum class MenuItem : uint8_t { Sound, Grid, DiffLevel, StartSiteNum };

class GameView {
public:
    virtual ~GameView() = default;

    // Map view: select a cell, set or clear its picture, repaint at once.
    virtual void SelectCell(Coord ctPos) = 0;
    virtual void SetCellPicture(CellPic pic) = 0;
    virtual void Repaint() = 0;

    // Status strip. An invalid colour means the system's button-text colour
    // (fore) or the strip's grey (back).
    virtual void SetLabelText(StatusLabel label, const QString& text) = 0;
    virtual void SetLabelForeColor(StatusLabel label, const QColor& color) = 0;
    virtual void SetLabelBackColor(StatusLabel label, const QColor& color) = 0;
    virtual ProgBarModel& NetLagBar() = 0;
    // The net lag group: lblNetLagT, lblNetLag and pbrNetLag.
    virtual void SetNetLagVisible(bool bVisible) = 0;

    // A menu item's tick; index picks the item of an array (0 for the
    // single items).
    virtual void SetMenuChecked(MenuItem item, int16_t index, bool bChecked) = 0;
    virtual bool MenuChecked(MenuItem item, int16_t index) const = 0;

    // Window and grid geometry, in twips.
    virtual void ApplyWindowSize(int widthTw, int heightTw, int stripWidthTw) = 0;
    virtual void ApplyGrid(int cols, int rows, int widthTw, int heightTw, int cellTw) = 0;
    // The lines between the map cells, on or off.
    virtual void SetGridLines(bool bOn) = 0;

    // Shows the modal message box with the button set nButtons and returns
    // the code of the button that closed it (kAnswerOk ... kAnswerNo), or 0
    // when it was closed without a button.
    virtual int16_t RunMessageBox(const Message& szMesg, MsgButtons nButtons, MsgId szTitle) = 0;

    // The media player mmcSound.
    virtual SoundOutput& Sound() = 0;

    // The timed pause: the busy pointer, the sleep, the pending events.
    virtual void SetBusyPointer(bool busy) = 0;
    virtual void Sleep(int32_t nMilliseconds) = 0;
    virtual void ProcessPendingEvents() = 0;

    // The Webmaster Lists window, modal; owned by the main window or not.
    virtual void ShowWebmasterLists(bool bOwned) = 0;

    // The Debug menu: logging on (Use ticked, Clear and Mark enabled) or off.
    virtual void SetDebugMenuOn(bool bOn) = 0;
    // After the log could not be opened: Use unticked, the menu hidden.
    virtual void HideDebugMenu() = 0;

    // The end of the program: every window closes at once, without further
    // events.
    virtual void EndProgram() = 0;
};

// The installed view. Installing nullptr leaves a silent view that draws
// nothing and answers every box with its default button.
GameView& View();
void InstallView(GameView* view);
