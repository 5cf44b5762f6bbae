// frmHelp: the game's help window, showing the help document
// "ombrixhelp.html" from the current directory.
#pragma once

#include <QDialog>

class QTextBrowser;

inline const QString kHelpFileName = QStringLiteral("ombrixhelp.html");

class frmHelp : public QDialog {
    Q_OBJECT
public:
    explicit frmHelp(QWidget* owner);
    // Opens the help file at its start; a missing file shows a short note.
    void ShowDefaultTopic();
    QTextBrowser* Browser() const { return m_browser; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTextBrowser* m_browser = nullptr;
};
