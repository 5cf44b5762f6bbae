// The Controls window: the keys of the eleven movement and turn commands,
// the choice of a control profile, and saving, deleting and naming custom
// profiles.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

#include "state/profiles.h"

class QComboBox;
class QLabel;
class QPushButton;

class frmCommandList : public QDialog {
    Q_OBJECT
public:
    static constexpr int kKeyBoxes = 11;

    explicit frmCommandList(QWidget* owner = nullptr);

    QLabel* lblProfile;
    QComboBox* cmbProfile;
    QPushButton* cmdSaveProfile;
    QPushButton* cmdDelProfile;
    QLabel* lblKey[kKeyBoxes];
    QComboBox* cmbKey[kKeyBoxes];
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QPushButton* cmdHelp;

    // The boxes' and the profile list's handlers act only while this is on;
    // each turns it off while it changes boxes and lists itself.
    bool bEnableEvents = false;
    // The window has been filled for this showing.
    bool bActivated = false;

    // Fills the window from the current option profile the first time it
    // becomes active.
    void Form_Activate();

    // Shows a binding in a key box and makes it the box's previous key.
    void SetCmbKey(int16_t index, int16_t code);
    // The binding a key box holds.
    int16_t GetCmbKey(int16_t index) const;
    // Copies the eleven boxes into a profile's window bindings.
    void SaveKeys(ControlProfile& profile);
    // Copies the name and the eleven window bindings; the power-up keys
    // stay as they are.
    static void CopyKeys(ControlProfile& target, const ControlProfile& source);

    // The last accepted key of a box, as the box shows it.
    QString PrevKey(int index) const { return m_szPrevKey[index]; }
    // The profile number the window was filled with; Cancel returns to it.
    int16_t RememberedProfile() const { return m_nRememberedProfile; }

    // Event handlers.
    void cmbKey_Change(int index);
    void cmbKey_Click(int index);
    void cmbKey_LostFocus(int index);
    void cmbProfile_Click();
    void cmdSaveProfile_Click();
    void cmdDelProfile_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

    // Escape and the window's close box act as Cancel.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A box's list position, or -1 when it shows a character key.
    int KeyListIndex(int index) const;
    QString KeyText(int index) const;
    // Shows a key by its on-screen text: a list name selects its entry, any
    // other text stands with no entry selected.
    void ShowKeyText(int index, const QString& szKey);
    void SelectKeyText(int index);
    // Puts the previous key back into every empty box.
    void RestoreEmptyBoxes();
    // Selects a position in the profile list; with events on this runs the
    // profile choice.
    void SelectProfilePos(int nPos);
    // The remaining rules of a typed or chosen key once it has been taken
    // as the box's new key.
    void AcceptKey(int index, const QString& szNewKey, bool bByList, const QString& szTraceKey);
    void ShowProfileKeys(const ControlProfile& cp);

    QString m_szPrevKey[kKeyBoxes];
    int16_t m_nRememberedProfile = 0;
};

// Shows the window modally over the main window.
void ShowControlsWindow(QWidget* owner);
