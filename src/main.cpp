// Ombrix: the program entry.
#include <QApplication>

#include "launcher/commandline.h"
#include "ui/appsetup.h"
#include "ui/folderlock.h"
#include "ui/frmMain.h"

int main(int argc, char** argv)
{
    // --help and --version answer on the terminal, and an unknown option is
    // refused there, without opening a window.
    if (const int status = AnswerCommandLine(argc, argv); status >= 0) return status;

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
