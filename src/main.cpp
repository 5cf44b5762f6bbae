// Ombrix: the program entry.
#include <QApplication>
#include <QTranslator>
#include <cstring>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "launcher/commandline.h"
#include "ui/appsetup.h"
#include "host/folderlock.h"
#include "ui/frmMain.h"
#include "host/language.h"
#include "session/session.h"

namespace {

// A text of the command line in the desktop's language. No application
// object exists yet, so the game's translation is read here on its own.
QString InDesktopLanguage(const char* text)
{
    QTranslator translator;
    if (!LoadGameTranslation(translator, QLocale::system()).isEmpty()) {
        const QString translated = translator.translate("CommandLine", text);
        if (!translated.isEmpty()) return translated;
    }
    return QString::fromUtf8(text);
}

std::string UsageInDesktopLanguage()
{
    return InDesktopLanguage(kCommandLineUsage).toLocal8Bit().toStdString();
}

// While the application is made, Qt's messages wait here: when the platform
// cannot open its display, Qt ends the program with a fatal message and the
// advice to reinstall it; the player is told instead, in one line, which
// display could not be opened, and the game ends with status 1.
QtMessageHandler gQtHandler = nullptr;
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
QList<HeldMessage> gHeld;
QByteArray gDisplayName;

void HoldWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        gHeld.append({type, QByteArray(context.category), text});
        return;
    }
    const QString line = InDesktopLanguage(kDisplayUnavailable).arg(QString::fromLocal8Bit(gDisplayName));
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    ::_exit(1);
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
    // refused there, without opening a window. The launcher asks for that
    // check alone before it makes the player's folder.
    if (const int status = AnswerCommandLine(argc, argv, stdout, stderr, &UsageInDesktopLanguage); status >= 0) return status;
    if (std::getenv("OMBRIX_CHECK_ARGUMENTS")) return 0;
    // Without a display there is no window to open: said before Qt is asked.
    if (const char* missing = MissingDisplayText(argc, argv)) {
        std::fputs(InDesktopLanguage(missing).toLocal8Bit().constData(), stderr);
        return 1;
    }

    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    gDisplayName = display && *display ? display : wayland ? wayland : "";
    gQtHandler = qInstallMessageHandler(HoldWhileStarting);
    QApplication app(argc, argv);
    qInstallMessageHandler(gQtHandler);
    for (const HeldMessage& m : std::as_const(gHeld)) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.constData());
        qt_message_output(m.type, context, m.text);
    }
    gHeld.clear();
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
