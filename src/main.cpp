// Ombrix: the program entry.
#include <QApplication>

#include "ui/appsetup.h"
#include "ui/folderlock.h"
#include "ui/frmMain.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // One game per folder, held for the run; taken before any file is read.
    FolderLock folderLock;
    if (!folderLock.TakeOrTell()) return 1;
    SetUpApplication();

    frmMain window;
    window.Form_Load();
    window.show();
    return app.exec();
}
