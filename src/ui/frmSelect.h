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

// The dialog's answer, with its values before any choice. gbRet is on
// when the dialog was closed with OK; gszSelect is the chosen or typed
// text; gnSelIndex the list position of the chosen entry, or -1 when the
// text matches none. Each is reached by its own name.
struct SelectResults {
    bool gbRet = false;
    QString gszSelect;
    int16_t gnSelIndex = -1;
};
extern SelectResults gSelectResults;
inline bool& gbRet = gSelectResults.gbRet;
inline QString& gszSelect = gSelectResults.gszSelect;
inline int16_t& gnSelIndex = gSelectResults.gnSelIndex;

// Puts the three results back to their values before any choice.
void ResetSelectResults();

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
