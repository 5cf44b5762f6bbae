// Ombrix: the program entry.
#include <QApplication>

#include "ui/appsetup.h"
#include "ui/frmMain.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SetUpApplication();

    frmMain window;
    window.Form_Load();
    window.show();
    return app.exec();
}
