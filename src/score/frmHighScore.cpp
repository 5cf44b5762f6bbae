#include "score/frmHighScore.h"

#include <QDialog>

// Placeholder until the window's controls are built.
void ShowHighScoreWindow(QWidget* owner)
{
    QDialog dlg(owner);
    dlg.setWindowTitle(QStringLiteral("Webmaster Lists"));
    dlg.exec();
}
