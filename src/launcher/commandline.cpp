#include "launcher/commandline.h"

#include <QLocale>
#include <QTranslator>
#include <cstring>

#include "ui/language.h"

#include "ombrixversion.h"

namespace {

const char* const kUsage = QT_TRANSLATE_NOOP("CommandLine",
    "Usage: ombrix [--help | --version]\n"
    "\n"
    "Ombrix is a turn-based game played with the keyboard: steer Tansy the\n"
    "mouse across the site and make the viruses that chase her crash into\n"
    "each other.\n"
    "\n"
    "Without options it opens the game window. The game keeps its options,\n"
    "webmaster lists and debug log in ${XDG_DATA_HOME:-~/.local/share}/ombrix.\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "  -V, --version  show the version and exit\n"
    "\n"
    "Qt's own options, such as -platform, are accepted too.\n"
    "F1 in the game opens the full help; see also ombrix(6).\n");

// The usage in the desktop's language; no application object exists yet,
// so the game's translation is read here on its own.
QByteArray UsageText()
{
    QTranslator translator;
    if (!LoadGameTranslation(translator, QLocale::system()).isEmpty()) {
        const QString text = translator.translate("CommandLine", kUsage);
        if (!text.isEmpty()) return text.toLocal8Bit();
    }
    return QByteArray(kUsage);
}

bool Is(const char* arg, const char* shortName, const char* longName)
{
    return std::strcmp(arg, shortName) == 0 || std::strcmp(arg, longName) == 0;
}

// 0 when everything printed reached the output (not a full disk or a
// closed pipe), else 1.
int Flushed(std::FILE* out)
{
    return std::fflush(out) == 0 && !std::ferror(out) ? 0 : 1;
}

}  // namespace

int AnswerInfoOption(int argc, const char* const* argv, std::FILE* out)
{
    for (int i = 1; i < argc; ++i) {
        if (Is(argv[i], "-h", "--help")) {
            std::fputs(UsageText().constData(), out);
            return Flushed(out);
        }
        if (Is(argv[i], "-V", "--version")) {
            std::fputs("Ombrix " OMBRIX_VERSION "\n", out);
            return Flushed(out);
        }
    }
    return -1;
}
