// A view for tests: keeps what was drawn, labelled, played and asked,
// answers message boxes from a script and returns from pauses at once.
#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "ui/screen/progbarmodel.h"
#include "ui/screen/view.h"

struct RecordedBox {
    QString szMesg;
    int16_t nButtons = 0;
    QString szTitle;
    int16_t nAnswer = 0;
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

    // Everything that happened, in order, as short texts:
    // "box <title>", "sound <path>" (at Open), "delay <ms>", "repaint",
    // "lists owned|unowned".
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

    CellPic At(int x, int y) const { return cells[x][y]; }
    QString Label(StatusLabel l) const { return labelText.value(int(l)); }
    QColor Fore(StatusLabel l) const { return labelFore.value(int(l)); }
    QColor Back(StatusLabel l) const { return labelBack.value(int(l)); }
    QStringList BoxTitles() const;
    void Clear();

    void SelectCell(Coord ctPos) override;
    void SetCellPicture(CellPic pic) override;
    void Repaint() override;
    void SetLabelText(StatusLabel label, const QString& text) override;
    void SetLabelForeColor(StatusLabel label, const QColor& color) override;
    void SetLabelBackColor(StatusLabel label, const QColor& color) override;
    ProgBarModel& NetLagBar() override { return bar; }
    void ApplyWindowSize(int widthTw, int heightTw, int stripWidthTw) override;
    void ApplyGrid(int cols, int rows, int widthTw, int heightTw, int cellTw) override;
    int16_t RunMessageBox(const QString& szMesg, int16_t nButtons, const QString& szTitle) override;
    void MediaStop() override;
    void MediaClose() override;
    void MediaOpen(const QString& path) override;
    void MediaPlay() override;
    void SetBusyPointer(bool busy) override;
    void Sleep(int32_t nMilliseconds) override;
    void ProcessPendingEvents() override {}
    void ShowWebmasterLists(bool bOwned) override;
    void SetDebugMenuOn(bool bOn) override;
    void HideDebugMenu() override;
};
