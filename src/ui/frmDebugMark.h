// "Mark Debug Log": a time-stamped marker with the player's comment and a
// full state dump, written into the debug log.
#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class frmDebugMark : public QDialog {
    Q_OBJECT

public:
    explicit frmDebugMark(QWidget* owner = nullptr);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void cmdOk_Click();
    void Form_Activate();

    QLabel* lblDirections;
    QPlainTextEdit* txtComment;
    QLabel* lblDateTime;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
};

// Mark Debug Log...: the marking dialog, modal over the main window.
void menMarkDL_Click(QWidget* owner);
