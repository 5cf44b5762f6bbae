// The selection dialog: the player picks an entry from a list or types a
// new text. The caller sets the title and the list, runs the dialog modally
// and reads the answer from gbRet, gszSelect and gnSelIndex.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <cstdint>

class QComboBox;
class QPushButton;

// On when the dialog was closed with OK.
extern bool gbRet;
// The chosen or typed text.
extern QString gszSelect;
// The list position of the chosen entry, or -1 when the text matches none.
extern int16_t gnSelIndex;

class frmSelect : public QDialog {
    Q_OBJECT
public:
    // Loading the dialog clears the three results.
    explicit frmSelect(QWidget* owner = nullptr);

    QComboBox* cmbSelect;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;

    // The list position whose text the box shows, or -1 (typing over a
    // picked entry leaves none selected).
    int ListIndex() const;

    void cmdOk_Click();
    void cmdCancel_Click();

    // Escape and the window's close box act as Cancel.
    void reject() override;
};

// Runs the dialog over owner with the given title and list, preselecting
// list position nPreselect when it lies within the list.
void ShowSelect(QWidget* owner, const QString& szTitle, const QStringList& items,
                int nPreselect = -1);
