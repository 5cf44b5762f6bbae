#include "launcher/commandline.h"

#include <QtGlobal>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ombrixversion.h"

const char* const kCommandLineUsage = QT_TRANSLATE_NOOP("CommandLine",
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

namespace {

// The options that QGuiApplication, QApplication and the X11 platform plugin
// take out of the command line, each with one dash or two. Those that take a
// value take the next argument with them.
const char* const kQtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "style", "stylesheet",
    // X11
    "display", "geometry", "title", "icon", "name", "visual",
};
const char* const kQtFlags[] = {"reverse", "widgetcount", "testability", "nograb", "dograb"};
// Written as one argument, "-style=fusion".
const char* const kQtJoinedOptions[] = {"style=", "stylesheet=", "qmljsdebugger="};

// The option's name without its one or two leading dashes, or null when the
// argument is no option.
const char* OptionName(const char* arg)
{
    if (arg[0] != '-' || arg[1] == '\0') return nullptr;
    return arg[1] == '-' ? arg + 2 : arg + 1;
}

template <std::size_t N>
bool Among(const char* name, const char* const (&names)[N])
{
    for (const char* n : names)
        if (std::strcmp(name, n) == 0) return true;
    return false;
}

bool IsJoinedQtOption(const char* name)
{
    for (const char* prefix : kQtJoinedOptions)
        if (std::strncmp(name, prefix, std::strlen(prefix)) == 0) return true;
    return false;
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

int AnswerCommandLine(int argc, const char* const* argv, std::FILE* out, std::FILE* err, UsageSource usage)
{
    // The whole usage is asked for only when it is printed: translating it
    // reads the translation file.
    auto usageText = [usage] { return usage ? usage() : std::string(kCommandLineUsage); };
    enum class Answer { None, Help, Version } answer = Answer::None;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (Is(arg, "-h", "--help")) {
            if (answer == Answer::None) answer = Answer::Help;
            continue;
        }
        if (Is(arg, "-V", "--version")) {
            if (answer == Answer::None) answer = Answer::Version;
            continue;
        }
        const char* name = OptionName(arg);
        if (name && Among(name, kQtOptionsWithValue)) {
            ++i;  // its value, whatever it looks like, is Qt's as well
            continue;
        }
        if (name && (Among(name, kQtFlags) || IsJoinedQtOption(name))) continue;
        std::fprintf(err, name ? "ombrix: unknown option '%s'\n" : "ombrix: unexpected argument '%s'\n", arg);
        const std::string text = usageText();
        std::fputs(text.substr(0, text.find('\n') + 1).c_str(), err);
        std::fflush(err);
        return 2;
    }
    switch (answer) {
    case Answer::Help:
        std::fputs(usageText().c_str(), out);
        return Flushed(out);
    case Answer::Version:
        std::fputs("Ombrix " OMBRIX_VERSION "\n", out);
        return Flushed(out);
    case Answer::None:
        break;
    }
    return -1;
}

const char* const kDisplayUnavailable =
    QT_TRANSLATE_NOOP("CommandLine", "ombrix: cannot open the display %1 to show the game on\n");

const char* MissingDisplayText(int argc, const char* const* argv)
{
    static const char* const kNoX = QT_TRANSLATE_NOOP("CommandLine", "ombrix: no display to show the game on: "
                                                                     "DISPLAY is not set\n");
    static const char* const kNoXNorWayland = QT_TRANSLATE_NOOP("CommandLine", "ombrix: no display to show the game "
                                                                               "on: neither DISPLAY nor "
                                                                               "WAYLAND_DISPLAY is set\n");
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    std::string platform;
    bool bDisplayArg = false;
    for (int i = 1; i + 1 < argc; ++i) {
        const char* name = OptionName(argv[i]);
        if (!name) continue;
        if (std::strcmp(name, "platform") == 0) platform = argv[i + 1];
        if (std::strcmp(name, "display") == 0) bDisplayArg = true;
    }
    if (platform.empty() && set("QT_QPA_PLATFORM")) platform = std::getenv("QT_QPA_PLATFORM");
    const bool bX = set("DISPLAY") || bDisplayArg;
    if (platform.empty()) return bX || set("WAYLAND_DISPLAY") ? nullptr : kNoXNorWayland;
    // A list ("wayland;xcb") is tried in order; Wayland finds its default
    // display on its own.
    bool bWantsX = false;
    std::size_t at = 0;
    while (at <= platform.size()) {
        std::size_t end = platform.find(';', at);
        if (end == std::string::npos) end = platform.size();
        const std::string entry = platform.substr(at, end - at);
        const std::string plugin = entry.substr(0, entry.find(':'));
        if (plugin.rfind("wayland", 0) == 0 || (plugin != "xcb" && !plugin.empty())) return nullptr;
        if (plugin == "xcb") bWantsX = true;
        at = end + 1;
    }
    return bWantsX && !bX ? kNoX : nullptr;
}
