// frmMain: the game's main window. Under its menu bar it shows the grey
// status strip pctInfoBar with the game's counters and the map grid
// grdMap. It is the screen of the game: it implements GameView and installs
// itself as the view when it is created.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>

#include "ui/frmHelp.h"
#include "ui/screen/view.h"
#include "ui/soundplayer.h"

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
    void Form_Load();

    // Game menu, Help menu and the close request.
    void menNewGame_Click();
    void menHighScores_Click();
    void menQuit_Click();
    void menControls_Click();
    void menHelpFile_Click();
    void menCredits_Click();
    void menAbout_Click();

    // Game settings.
    void menDiffLevel_Click(int16_t Index);
    void lblDiff_MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, QPointF pos);
    void menStartSiteNum_Click(int16_t Index);
    void menGrid_Click();
    void menSound_Click();
    void InitGameOptions();

    // What happens when Quit has done its work: by default the application's
    // event loop ends. Tests put their own action here.
    void SetEndAction(std::function<void()> action) { m_endAction = std::move(action); }
    bool HasEnded() const { return m_bEnded; }

    // Connects a command to a menu item. A ticked item's tick is left to the
    // command (Qt's automatic toggle is undone first).
    void ConnectMenuCommand(QAction* item, std::function<void()> command);

    MapGrid* Grid() const { return m_grdMap; }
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
    void ApplyWindowSize(int widthTw, int heightTw, int stripWidthTw) override;
    void ApplyGrid(int cols, int rows, int widthTw, int heightTw, int cellTw) override;
    int16_t RunMessageBox(const QString& szMesg, int16_t nButtons, const QString& szTitle) override;
    void MediaStop() override;
    void MediaClose() override;
    void MediaOpen(const QString& path) override;
    void MediaPlay() override;
    void SetBusyPointer(bool busy) override;
    void Sleep(int32_t nMilliseconds) override;
    void ProcessPendingEvents() override;
    void ShowWebmasterLists(bool bOwned) override;
    void SetDebugMenuOn(bool bOn) override;
    void HideDebugMenu() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildStatusStrip();
    void BuildMenus();
    void FitStripFont();
    QLabel* MakeLabel(const char* name, int left, int top, int width, int height, const QString& text,
                      bool bold, Qt::Alignment align, const QString& tooltip);
    QAction* MakeItem(QMenu* menu, const char* name, const QString& caption);
    QAction* MakeArrayItem(QMenu* menu, const char* name, int index, const QString& caption);
    QMenu* MakeMenu(QMenu* parent, const char* name, const QString& caption);
    QLabel* StatusLabelWidget(StatusLabel label) const;
    // New Game, Webmaster Lists, Quit, difficulty and starting site refuse
    // while a Wait or a pause runs: only the alert sounds.
    bool RefusedDuringPause();
    void SetNetLagVisible(bool bVisible);
    void SaveOptionsAtQuit();
    void EndProgram();
    bool IsOwnWidget(QObject* obj) const;

    std::unique_ptr<SoundOutput> m_mmcSound;
    QWidget* m_central = nullptr;
    QWidget* m_pctInfoBar = nullptr;
    MapGrid* m_grdMap = nullptr;
    ProgBar* m_pbrNetLag = nullptr;
    QHash<QString, QLabel*> m_labels;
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
    std::function<void()> m_endAction;
    int m_windowWidthTw = 0;
    bool m_bShownOnce = false;
    bool m_bQuitting = false;
    bool m_bEnded = false;
};
