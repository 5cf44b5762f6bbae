// frmMain: the game's main window. Under its menu bar it shows the grey
// status strip pctInfoBar with the game's counters and the map grid
// grdMap. It is the screen of the game: it implements GameView and installs
// itself as the view when it is created.
//
// The player can resize, maximize and (F11) make the window full screen.
// The strip and the map are drawn by one display scale, the largest at
// which both fit, with the strip's grey band across the whole width. The
// smallest size is the one SetSize gives, or on a screen too small for it
// the largest that fits the screen (down to kMinDisplayScale). The sizes in
// twips that the game traces and the message box uses stay those of the
// design.
//
// The class is defined in three files: frmMain.cpp (the window, its strip,
// map, keys and the GameView calls), frmMain_menus.cpp (the menu bar and
// its items) and frmMain_commands.cpp (the commands only a window does: the
// Controls window, the Help menu and the end of the program).
#pragma once

#include <QHash>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>

#include "ui/frmHelp.h"
#include "screen/view.h"
#include "session/session.h"
#include "widgets/soundplayer.h"
#include "widgets/uifonts.h"
#include "widgets/windowstate.h"

class Announcer;
class MapGrid;
class ProgBar;
class QLabel;
class QMenu;

class frmMain : public QMainWindow, public GameView {
    Q_OBJECT
public:
    // sound: the media player mmcSound; nullptr gives the real one.
    explicit frmMain(std::unique_ptr<SoundOutput> sound = nullptr, QWidget* parent = nullptr);
    ~frmMain() override;

    // Start-up: runs once, after creation and before the window first shows.
    void Form_Load() { ::Form_Load(); }

    // Game menu and Help menu. The rules of New Game, Webmaster Lists, Quit
    // and the settings commands are the session's (session/session.h).
    void menNewGame_Click() { ::menNewGame_Click(); }
    void menHighScores_Click() { ::menHighScores_Click(); }
    void menQuit_Click() { ::menQuit_Click(); }
    void menControls_Click();
    void menHelpFile_Click();
    void menCredits_Click();
    void menAbout_Click();

    // Game settings.
    void menDiffLevel_Click(int16_t Index) { ::menDiffLevel_Click(Index); }
    void lblDiff_MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers, QPointF)
    {
        ::lblDiff_MouseDown(Button);
    }
    void menStartSiteNum_Click(int16_t Index) { ::menStartSiteNum_Click(Index); }
    void menGrid_Click() { ::menGrid_Click(); }
    void menSound_Click() { ::menSound_Click(); }
    void InitGameOptions() { ::InitGameOptions(); }

    // What happens when Quit has done its work: by default the application's
    // event loop ends. Tests put their own action here.
    void SetEndAction(std::function<void()> action) { m_endAction = std::move(action); }
    bool HasEnded() const { return m_bEnded; }

    // Connects a command to a menu item. A ticked item's tick is left to the
    // command (Qt's automatic toggle is undone first).
    void ConnectMenuCommand(QAction* item, std::function<void()> command);

    MapGrid* Grid() const { return m_grdMap; }
    // What a screen reader hears of the game (access/announcer.h).
    Announcer* Speech() const { return m_announcer; }
    // The display scale of the strip and the map: 1 at the size SetSize
    // gives.
    double DisplayScale() const { return m_scale; }
    // The smallest display scale on the window's screen: 1 where the design
    // size fits the screen's available area, less where it does not.
    double SmallestScale() const { return m_minScale; }
    // The window's size, place and state as they are kept for the next
    // run: the normal area, which maximizing and full screen never change.
    WindowPlacement Placement() const;
    // The client area (under the menu bar) at scale 1, in pixels.
    QSize DesignClientSize() const { return m_designClient; }
    // F11: full screen on and off. A window shortcut, outside the menus.
    QAction* FullScreenAction() const { return m_actFullScreen; }
    void ToggleFullScreen();
    ProgBar* NetLagProgBar() const { return m_pbrNetLag; }
    // The open help window, if any.
    frmHelp* HelpWindow() const { return m_help; }
    // The window's width as SetSize gave it, in twips.
    int WindowWidthTwips() const { return m_windowWidthTw; }

    // GameView.
    void SelectCell(Coord ctPos) override;
    void SetCellPicture(CellPic pic) override;
    void Repaint() override;
    void SetLabelText(StatusLabel label, const QString& text) override;
    void SetLabelForeColor(StatusLabel label, const QColor& color) override;
    void SetLabelBackColor(StatusLabel label, const QColor& color) override;
    ProgBarModel& NetLagBar() override;
    void SetNetLagVisible(bool bVisible) override;
    void SetMenuChecked(MenuItem item, int16_t index, bool bChecked) override;
    bool MenuChecked(MenuItem item, int16_t index) const override;
    void ApplyWindowSize(int widthTw, int heightTw, int stripWidthTw) override;
    void ApplyGrid(int cols, int rows, int widthTw, int heightTw, int cellTw) override;
    void SetGridLines(bool bOn) override;
    int16_t RunMessageBox(const QString& szMesg, int16_t nButtons, const QString& szTitle) override;
    SoundOutput& Sound() override { return *m_mmcSound; }
    void SetBusyPointer(bool busy) override;
    void Sleep(int32_t nMilliseconds) override;
    void ProcessPendingEvents() override;
    void ShowWebmasterLists(bool bOwned) override;
    void SetDebugMenuOn(bool bOn) override;
    void HideDebugMenu() override;
    void EndProgram() override;

    // The first show puts the window where the player left it last time
    // (or in the middle of the screen).
    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildStatusStrip();
    void BuildMenus();
    void FitStripFont();
    void ScaleStripFont(double scale);
    QList<FitText> StripFitTexts(double scale) const;
    // Places a control of the strip at its design rectangle in twips; the
    // layout scales it with the window.
    void Place(QWidget* w, const QRectF& twips);
    // Lays out the strip and the map at the scale the client area allows.
    void LayOutContent();
    void UpdateMinimumSize();
    void PlaceAtFirstShow();
    // The frame the window manager puts around the window: the real one
    // once the window shows with it, else a likely one.
    QMargins FrameMargins() const;
    QRect AvailableArea() const;
    // After the window manager has framed the window: the frame lies on the
    // screen, the title bar too.
    void KeepOnScreen();
    QLabel* MakeLabel(const char* name, int left, int top, int width, int height, const char* text,
                      bool bold, Qt::Alignment align, const QString& tooltip);
    QAction* MakeItem(QMenu* menu, const char* name, const QString& caption);
    QAction* MakeArrayItem(QMenu* menu, const char* name, int index, const QString& caption);
    QMenu* MakeMenu(QMenu* parent, const char* name, const QString& caption);
    // Once a menu of the bar has closed and no other menu opened in its
    // place, the bar stops taking the keys, so the next key is the game's.
    void LeaveMenuBarKeyboardMode();
    QLabel* StatusLabelWidget(StatusLabel label) const;
    QAction* MenuItemAction(MenuItem item, int16_t index) const;
    bool IsOwnWidget(QObject* obj) const;
    // A key of the review cursor: handed to the announcer, true when taken.
    bool ReviewKey(const QKeyEvent& key);

    std::unique_ptr<SoundOutput> m_mmcSound;
    QWidget* m_central = nullptr;
    QWidget* m_pctInfoBar = nullptr;
    MapGrid* m_grdMap = nullptr;
    ProgBar* m_pbrNetLag = nullptr;
    QHash<QString, QLabel*> m_labels;
    struct Placed {
        QWidget* widget;
        QRectF twips;
    };
    QList<Placed> m_placed;
    QRectF m_gridTw;            // grdMap's design rectangle in twips
    QSize m_designClient;       // the client area at scale 1, in pixels
    double m_scale = 1.0;
    double m_minScale = 1.0;
    WindowStateKeeper* m_state = nullptr;  // the normal area and the states
    qreal m_baseFontSize = 9.75; // the strip's fitted font size at scale 1
    double m_fontScale = 1.0;    // the scale the strip's fonts are set for
    QAction* m_actFullScreen = nullptr;
    QLabel* m_lblDiff = nullptr;
    QLabel* m_lblDiffT = nullptr;

    QAction* m_menSound = nullptr;
    QAction* m_menGrid = nullptr;
    QAction* m_menDiffLevel[5] = {};
    QAction* m_menStartSiteNum[10] = {};
    QMenu* m_menDebug = nullptr;
    QAction* m_menUseDL = nullptr;
    QAction* m_menClearDL = nullptr;
    QAction* m_menMarkDL = nullptr;

    QPointer<frmHelp> m_help;
    // The widget that had the keyboard focus when the menu bar took it.
    QPointer<QWidget> m_focusBeforeMenuBar;
    QMetaObject::Connection m_focusWatch;  // keeps m_focusBeforeMenuBar
    Announcer* m_announcer = nullptr;
    std::function<void()> m_endAction;
    int m_windowWidthTw = 0;
    bool m_bShownOnce = false;
    bool m_bEnded = false;
};
