// The Webmaster Lists window: one of the eight webmaster lists at a time,
// chosen by kind and difficulty, with the name box of a new entry and the
// two clear commands.
#pragma once

#include <QDialog>
#include <cstdint>

#include "state/profiles.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmHighScore : public QDialog {
    Q_OBJECT

public:
    explicit frmHighScore(QWidget* owner = nullptr);

    // The selected difficulty button (1 to 4), or 0 when none is selected.
    int16_t CurrentDiff() const;
    // 1 while "All Time" is selected, otherwise 0.
    int16_t CurrentType() const;

    // Fills the ten rows from the list (nType, nDiff) and highlights the new
    // entry's row when it belongs to that list.
    void ShowHighScores(int16_t nType, int16_t nDiff);
    // Gives row nSlot (1 to 10) the highlight colours.
    void HighlightSlot(int16_t nSlot);

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    // Escape and the title bar's close button leave the window as Done does.
    void reject() override;

private:
    void BuildControls();
    void FitToScreen();
    void Form_Load();
    void optDiff_Click(int16_t Index);
    void optType_Click(int16_t Index);
    void txtName_GotFocus(int16_t Index);
    void txtName_LostFocus(int16_t Index);
    void cmdClearCur_Click();
    void cmdClearAll_Click();
    void cmdDone_Click();

    // The difficulty the window starts on: the current one (Normal when the
    // stored difficulty is not one of the four).
    static int16_t StartDiff();
    // ShowHighScores without its trace record.
    void FillRows(int16_t nType, int16_t nDiff);
    void SetRowColors(int16_t nSlot, bool bHighlight);
    // Only the open name box can be reached with Tab and typed into.
    void UpdateNameBoxes();
    // The rows' and name boxes' accessible names, while a screen reader runs.
    void DescribeRows();
    void MakeRowsReachable();
    // Takes the name of the box that has the focus, if it is the open one.
    void CommitFocusedName();
    // Closing by Done or Escape: the typed name taken, the entry closed.
    void EndEntry();

    QRadioButton* optType[2] = {};
    QRadioButton* optDiff[5] = {};
    QLabel* lblScoreBoard = nullptr;
    QLabel* lblDiff = nullptr;
    QFrame* pctOptions[2] = {};
    QFrame* pctSlot[11] = {};
    QLabel* lblName = nullptr;
    QLabel* lblSitesHit[11] = {};
    QLabel* lblScore[11] = {};
    QLabel* lblSlotNum[11] = {};
    QLineEdit* txtName[11] = {};
    QPushButton* cmdClearCur = nullptr;
    QPushButton* cmdClearAll = nullptr;
    QPushButton* cmdDone = nullptr;
    QLabel* imgFiller = nullptr;

    // The list the rows show.
    int16_t m_nShownType = 1;
    int16_t m_nShownDiff = kDiffNormal;
    // Off while the window sets its own option buttons.
    bool m_bEventsEnabled = true;
    bool m_bClosing = false;
    // The activation step is due: at the first showing and after another
    // window of the game was active.
    bool m_bLoadOnActivate = true;
};

// Shows the window modally; owner is the main window, or nullptr after a
// qualifying game.
void ShowHighScoreWindow(QWidget* owner);
