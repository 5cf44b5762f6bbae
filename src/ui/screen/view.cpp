/*
 * Keeps one replaceable pointer to the current screen: callers reach it through View(), and
 * InstallView() swaps it. Until a view is installed, a built-in one drops drawing, sound and
 * pauses and answers message boxes at once.
 */
#include "ui/screen/view.h"

#include "ui/screen/progbarmodel.h"

CellPic PlayerPic(int16_t nDir)
{
    // A direction outside 1 to 9 counts as 5, so the sum below stays within nine consecutive
    // pictures: 7 gives Player1 + 6, 0 gives Player1 + 4.
    if (nDir < 1 || nDir > 9) nDir = 5;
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
    void ApplyWindowSize(int, int, int) override {}
    void ApplyGrid(int, int, int, int, int) override {}
    int16_t RunMessageBox(const QString&, int16_t nButtons, const QString&) override
    {
        // Yes (6) for a Yes/No box, otherwise OK (1), so no caller waits for a player.
        return nButtons == 4 ? 6 : 1;
    }
    void MediaStop() override {}
    void MediaClose() override {}
    void MediaOpen(const QString&) override {}
    void MediaPlay() override {}
    void SetBusyPointer(bool) override {}
    void Sleep(int32_t) override {}
    void ProcessPendingEvents() override {}
    void ShowWebmasterLists(bool) override {}
    void SetDebugMenuOn(bool) override {}
    void HideDebugMenu() override {}

private:
    ProgBarModel m_bar;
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
    // Null brings the silent view back, so View() always has an object to return. The pointer is
    // only borrowed: an installed view must be replaced here before it is destroyed.
    gView = view ? view : &gSilentView;
}
