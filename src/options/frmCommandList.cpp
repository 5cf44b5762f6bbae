#include "options/frmCommandList.h"

#include <QDialog>

// Placeholder until the window's controls are built.
void ShowControlsWindow(QWidget* owner)
{
    QDialog dlg(owner);
    dlg.setWindowTitle(QStringLiteral("Controls"));
    dlg.exec();
}
