// A view for tests: keeps what was drawn, labelled, played and asked,
// answers message boxes from a script and returns from pauses at once.
#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "screen/messages.h"
#include "screen/progbarmodel.h"
#include "screen/seam.h"
#include "screen/soundoutput.h"
#include "screen/view.h"

// A box as the rule asked for it: its message and title in English (as the
// English box shows them), and the ids they were rendered from.
struct RecordedBox {
    QString szMesg;
    MsgButtons nButtons = MsgButtons::Ok;
    QString szTitle;
    int16_t nAnswer = 0;
    Message mesg;
    MsgId title = MsgId::Count;
};

class RecordingView : public GameView {
public:
    RecordingView();

    // Answers for the next message boxes, in order. When the script is used
    // up, OK boxes answer 1 and Yes/No boxes answer 7 (No).
    QList<int16_t> answers;
    // Called as each box is shown (after its answer is chosen), for tests
    // that look at the state in the middle of a turn.
    std::function<void(const RecordedBox&)> onBox;
    // Called where a pause handles the window's pending events, for tests
    // that deliver input in the middle of a pause.
    std::function<void()> onPendingEvents;

    // Everything that happened, in order, as short texts:
    // "box <title>", "sound <path>" (at Open), "delay <ms>", "repaint",
    // "lists owned|unowned", "end".
    QStringList events;
    QList<RecordedBox> boxes;
    QList<int32_t> delays;
    QStringList mediaCommands;  // "Stop", "Close", "Open <path>", "Play"
    QStringList sounds;         // file names opened, without the folder

    CellPic cells[64][64] = {};
    Coord current{-1, -1};
    QList<std::pair<Coord, CellPic>> pictureLog;

    QHash<int, QString> labelText;
    QHash<int, QColor> labelFore;
    QHash<int, QColor> labelBack;
    ProgBarModel bar;

    int windowWidthTw = 0, windowHeightTw = 0, stripWidthTw = 0;
    int gridCols = 0, gridRows = 0, gridWidthTw = 0, gridHeightTw = 0, cellTw = 0;
    bool busyPointer = false;
    bool debugMenuOn = false;
    bool debugMenuHidden = false;
    int webmasterListsShown = 0;
    int ended = 0;  // times EndProgram ran
    bool netLagVisible = true;
    bool gridLines = true;
    // Menu ticks by item, then index, as the window opens: Sound, Grid,
    // Normal and starting site 0 ticked.
    QHash<int, QHash<int, bool>> menuTicks;

    CellPic At(int x, int y) const { return cells[x][y]; }
    QString Label(StatusLabel l) const { return labelText.value(int(l)); }
    QColor Fore(StatusLabel l) const { return labelFore.value(int(l)); }
    QColor Back(StatusLabel l) const { return labelBack.value(int(l)); }
    QStringList BoxTitles() const;
    // The ticked index of a menu array, -1 for none, -2 for more than one.
    int TickedIndex(MenuItem item) const;
    void Clear();

    void SelectCell(Coord ctPos) override;
    void SetCellPicture(CellPic pic) override;
    void Repaint() override;
    void SetLabelText(StatusLabel label, const QString& text) override;
    void SetLabelForeColor(StatusLabel label, const QColor& color) override;
    void SetLabelBackColor(StatusLabel label, const QColor& color) override;
    ProgBarModel& NetLagBar() override { return bar; }
    void SetNetLagVisible(bool bVisible) override { netLagVisible = bVisible; }
    void SetMenuChecked(MenuItem item, int16_t index, bool bChecked) override;
    bool MenuChecked(MenuItem item, int16_t index) const override;
    void ApplyWindowSize(int widthTw, int heightTw, int stripWidthTw) override;
    void ApplyGrid(int cols, int rows, int widthTw, int heightTw, int cellTw) override;
    void SetGridLines(bool bOn) override { gridLines = bOn; }
    int16_t RunMessageBox(const Message& szMesg, MsgButtons nButtons, MsgId szTitle) override;
    SoundOutput& Sound() override { return m_sound; }
    void SetBusyPointer(bool busy) override;
    void Sleep(int32_t nMilliseconds) override;
    void ProcessPendingEvents() override
    {
        if (onPendingEvents) onPendingEvents();
    }
    void ShowWebmasterLists(bool bOwned) override;
    void SetDebugMenuOn(bool bOn) override;
    void HideDebugMenu() override;
    void EndProgram() override;

private:
    // The media player: its commands go to mediaCommands, the files it
    // opens to sounds and events.
    class Player final : public SoundOutput {
    public:
        explicit Player(RecordingView& view) : m_view(view) {}
        void Stop() override;
        void Close() override;
        void Open(const QString& path) override;
        void Play() override;

    private:
        RecordingView& m_view;
    };
    Player m_sound{*this};
};
