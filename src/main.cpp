// Ombrix: the program entry.
#include <QApplication>

#include "launcher/commandline.h"
#include "ui/appsetup.h"
#include "ui/folderlock.h"
#include "ui/frmMain.h"
#include "ui/language.h"

int main(int argc, char** argv)
{
    // --help and --version answer on the terminal without opening a window.
    if (const int status = AnswerInfoOption(argc, argv); status >= 0) return status;

    QApplication app(argc, argv);
    // The desktop's language, from the first box on.
    LoadTranslations();
    // One game per folder, held for the run; taken before any file is read.
    FolderLock folderLock;
    if (!folderLock.TakeOrTell()) return 1;
    SetUpApplication();

    frmMain window;
    window.Form_Load();
    window.show();
    return app.exec();
}
