/*
 * Stands in for the game's window and keeps what it is told. Calls that set state, such as labels,
 * sizes and menu ticks, overwrite the last value, while boxes, pauses, pictures and media commands
 * are appended to lists. Boxes, pauses, opened sounds and repaints also go to `events`, which
 * shows their order across kinds. SelectCell chooses the cell that later SetCellPicture calls draw
 * on.
 */
#include "recordingview.h"

#include "screen/seam.h"

RecordingView::RecordingView()
{
    // The lag bar as the main window sets it up at start.
    bar.SetBackColor(QColor(192, 192, 192));
    bar.SetBarColor(QColor(0, 0, 255));
    bar.SetMax(13);
    bar.SetMin(0);
    bar.SetValue(0);
    menuTicks[int(MenuItem::Sound)][0] = true;
    menuTicks[int(MenuItem::Grid)][0] = true;
    menuTicks[int(MenuItem::DiffLevel)][2] = true;
    menuTicks[int(MenuItem::StartSiteNum)][0] = true;
}

void RecordingView::SetMenuChecked(MenuItem item, int16_t index, bool bChecked)
{
    menuTicks[int(item)][index] = bChecked;
}

bool RecordingView::MenuChecked(MenuItem item, int16_t index) const
{
    // value() yields false for an item or index that was never set, and adds no entry to the hash.
    return menuTicks.value(int(item)).value(index);
}

int RecordingView::TickedIndex(MenuItem item) const
{
    int found = -1;
    const QHash<int, bool> ticks = menuTicks.value(int(item));
    for (auto it = ticks.cbegin(); it != ticks.cend(); ++it) {
        // Unticked entries stay in the hash as false, so they must be skipped: {0: false, 2: true}
        // gives 2. The hash's order doesn't matter, as a second tick ends the search with -2.
        if (!it.value()) continue;
        if (found != -1) return -2;
        found = it.key();
    }
    return found;
}

void RecordingView::EndProgram()
{
    ++ended;
    events << QStringLiteral("end");
}

QStringList RecordingView::BoxTitles() const
{
    QStringList t;
    for (const RecordedBox& b : boxes) t << b.szTitle;
    return t;
}

// Empties the running logs only. Cells, labels, menu ticks, unused answers and the counters keep
// their values.
void RecordingView::Clear()
{
    events.clear();
    boxes.clear();
    delays.clear();
    mediaCommands.clear();
    sounds.clear();
    pictureLog.clear();
}

void RecordingView::SelectCell(Coord ctPos)
{
    current = ctPos;
}

void RecordingView::SetCellPicture(CellPic pic)
{
    // `current` starts at (-1, -1), so a picture set before any SelectCell, or outside the 64 x 64
    // array, is kept out of `cells` but still logged.
    if (current.nX >= 0 && current.nX < 64 && current.nY >= 0 && current.nY < 64)
        cells[current.nX][current.nY] = pic;
    pictureLog.append({current, pic});
}

void RecordingView::Repaint()
{
    events << QStringLiteral("repaint");
}

void RecordingView::SetLabelText(StatusLabel label, const QString& text)
{
    labelText[int(label)] = text;
}

void RecordingView::SetLabelForeColor(StatusLabel label, const QColor& color)
{
    labelFore[int(label)] = color;
}

void RecordingView::SetLabelBackColor(StatusLabel label, const QColor& color)
{
    labelBack[int(label)] = color;
}

void RecordingView::ApplyWindowSize(int widthTw, int heightTw, int stripTw)
{
    windowWidthTw = widthTw;
    windowHeightTw = heightTw;
    stripWidthTw = stripTw;
}

void RecordingView::ApplyGrid(int cols, int rows, int widthTw, int heightTw, int cell)
{
    gridCols = cols;
    gridRows = rows;
    gridWidthTw = widthTw;
    gridHeightTw = heightTw;
    cellTw = cell;
}

int16_t RecordingView::RunMessageBox(const Message& szMesg, MsgButtons nButtons, MsgId szTitle)
{
    RecordedBox box{EnglishText(szMesg), nButtons, EnglishTitle(szTitle), 0, szMesg, szTitle};
    // Scripted answers are used up one per box and aren't checked against the box's buttons.
    if (!answers.isEmpty()) {
        box.nAnswer = answers.takeFirst();
    } else {
        box.nAnswer = nButtons == MsgButtons::YesNo ? kAnswerNo
                                                    : (nButtons == MsgButtons::OkCancel ? kAnswerCancel : kAnswerOk);
    }
    boxes << box;
    events << QStringLiteral("box ") + box.szTitle;
    // The box is already in `boxes` and `events` here, so the callback finds it as the last entry.
    // Answers it adds serve later boxes, not this one.
    if (onBox) onBox(box);
    return box.nAnswer;
}

void RecordingView::Player::Stop()
{
    m_view.mediaCommands << QStringLiteral("Stop");
}

void RecordingView::Player::Close()
{
    m_view.mediaCommands << QStringLiteral("Close");
}

void RecordingView::Player::Open(const QString& path)
{
    m_view.mediaCommands << QStringLiteral("Open ") + path;
    // Section -1 is the part after the last slash: "a/b.wav" is noted as "b.wav", while
    // mediaCommands keeps the full path.
    m_view.sounds << path.section(QLatin1Char('/'), -1);
    m_view.events << QStringLiteral("sound ") + path.section(QLatin1Char('/'), -1);
}

void RecordingView::Player::Play()
{
    m_view.mediaCommands << QStringLiteral("Play");
}

void RecordingView::SetBusyPointer(bool busy)
{
    busyPointer = busy;
}

void RecordingView::Sleep(int32_t nMilliseconds)
{
    delays << nMilliseconds;
    events << QStringLiteral("delay ") + QString::number(nMilliseconds);
}

void RecordingView::ShowWebmasterLists(bool bOwned)
{
    ++webmasterListsShown;
    events << (bOwned ? QStringLiteral("lists owned") : QStringLiteral("lists unowned"));
}

void RecordingView::SetDebugMenuOn(bool bOn)
{
    debugMenuOn = bOn;
}

void RecordingView::HideDebugMenu()
{
    debugMenuOn = false;
    debugMenuHidden = true;
}
