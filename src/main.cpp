// Ombrix: the program entry.
#include <QApplication>
#include <QTranslator>
#include <cstring>

#include "launcher/commandline.h"
#include "ui/appsetup.h"
#include "host/folderlock.h"
#include "ui/frmMain.h"
#include "host/language.h"
#include "session/session.h"

namespace {

// The usage in the desktop's language. No application object exists yet, so
// the game's translation is read here on its own.
std::string UsageInDesktopLanguage()
{
    QTranslator translator;
    if (!LoadGameTranslation(translator, QLocale::system()).isEmpty()) {
        const QString text = translator.translate("CommandLine", kCommandLineUsage);
        if (!text.isEmpty()) return text.toLocal8Bit().toStdString();
    }
    return kCommandLineUsage;
}

const char* const kWriteDefaultOptionsArg = "--write-default-options";

} // namespace

int main(int argc, char** argv)
{
    // The launcher's first start in a new folder: the default options file
    // is laid down, in the current folder, and nothing else happens. Not
    // offered to players, so not in --help.
    if (argc == 2 && std::strcmp(argv[1], kWriteDefaultOptionsArg) == 0) return WriteDefaultOptions() ? 0 : 1;

    // --help and --version answer on the terminal, and an unknown option is
    // refused there, without opening a window.
    if (const int status = AnswerCommandLine(argc, argv, stdout, stderr, &UsageInDesktopLanguage); status >= 0) return status;

    QApplication app(argc, argv);
    // The desktop's language, from the first box on.
    LoadTranslations();
    // One game per folder, held for the run; taken before any file is read.
    FolderLock folderLock;
    if (!TakeFolderLockOrTell(folderLock)) return 1;
    SetUpApplication();

    frmMain window;
    window.Form_Load();
    window.show();
    return app.exec();
}
