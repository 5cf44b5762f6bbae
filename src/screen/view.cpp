#include "screen/view.h"

#include "screen/progbarmodel.h"
#include "screen/seam.h"
#include "screen/soundoutput.h"

CellPic PlayerPic(int16_t nDir)
{
    if (nDir < 1 || nDir > 9) nDir = 5;
    // Relies on Player1 to Player9 being consecutive in CellPic: direction 9 gives Player1 + 8,
    // Player9, while 0 or 12 has become 5.
    return static_cast<CellPic>(static_cast<int>(CellPic::Player1) + nDir - 1);
}

namespace {

// A view without a screen: used before the main window exists and by tools
// such as the benchmarks that only need the rules.
class SilentView final : public GameView {
public:
    void SelectCell(Coord) override {}
    void SetCellPicture(CellPic) override {}
    void Repaint() override {}
    void SetLabelText(StatusLabel, const QString&) override {}
    void SetLabelForeColor(StatusLabel, const QColor&) override {}
    void SetLabelBackColor(StatusLabel, const QColor&) override {}
    ProgBarModel& NetLagBar() override { return m_bar; }
    void SetNetLagVisible(bool) override {}
    void SetMenuChecked(MenuItem, int16_t, bool) override {}
    bool MenuChecked(MenuItem, int16_t) const override { return false; }
    void ApplyWindowSize(int, int, int) override {}
    void ApplyGrid(int, int, int, int, int) override {}
    void SetGridLines(bool) override {}
    int16_t RunMessageBox(const Message&, MsgButtons nButtons, MsgId) override
    {
        // Never 0, so ShowMsg stores an answer each time and AskYesNo returns true under this
        // view.
        return nButtons == MsgButtons::YesNo ? kAnswerYes : kAnswerOk;
    }
    SoundOutput& Sound() override { return m_sound; }
    void SetBusyPointer(bool) override {}
    void Sleep(int32_t) override {}
    void ProcessPendingEvents() override {}
    void ShowWebmasterLists(bool) override {}
    void SetDebugMenuOn(bool) override {}
    void HideDebugMenu() override {}
    void EndProgram() override {}

private:
    class SilentSound final : public SoundOutput {
    public:
        void Stop() override {}
        void Close() override {}
        void Open(const QString&) override {}
        void Play() override {}
    };

    ProgBarModel m_bar;
    SilentSound m_sound;
};

SilentView gSilentView;
GameView* gView = &gSilentView;

} // namespace

GameView& View()
{
    return *gView;
}

void InstallView(GameView* view)
{
    // The pointer is borrowed: install another view or nullptr before destroying this one. The
    // fallback keeps gView non-null for View().
    gView = view ? view : &gSilentView;
}
