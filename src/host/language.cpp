#include "host/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "platform/exepath.h"

#ifndef OMBRIX_TRANSLATIONS_FROM_BINARY
#define OMBRIX_TRANSLATIONS_FROM_BINARY "translations"
#endif

namespace {

std::unique_ptr<QTranslator> gGame;
std::unique_ptr<QTranslator> gQt;
QString gszLanguage;

// "de-DE" -> "de_DE", "de"; "pt-BR" -> "pt_BR", "pt"; "zh-Hant-TW" ->
// "zh_Hant_TW", "zh_Hant", "zh".
QStringList Candidates(const QString& uiLanguage)
{
    QString name = uiLanguage;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    QStringList names;
    while (!name.isEmpty()) {
        names << name;
        const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
        if (cut <= 0) break;
        name.truncate(cut);
    }
    return names;
}

// Chinese comes in two written forms, each shipped under its usual region:
// the traditional one (zh_TW) for Taiwan, Hong Kong and Macao or wherever
// the locale names the traditional script, the simplified one (zh_CN) for
// every other Chinese. Other languages are tried as they are named.
QStringList LanguageCandidates(const QString& uiLanguage)
{
    QStringList names = Candidates(uiLanguage);
    if (names.isEmpty() || names.constLast() != QLatin1String("zh")) return names;
    const QStringList parts = names.constFirst().split(QLatin1Char('_'));
    const bool traditional = parts.contains(QLatin1String("Hant")) || parts.contains(QLatin1String("TW")) ||
                             parts.contains(QLatin1String("HK")) || parts.contains(QLatin1String("MO"));
    const bool simplified = parts.contains(QLatin1String("Hans"));
    const QString form = QStringLiteral("zh_") + QLatin1String(traditional && !simplified ? "TW" : "CN");
    if (!names.contains(form)) names.insert(names.size() - 1, form);
    return names;
}

// The direction a loaded translation reads in: what it gives Qt's own
// marker text, else the direction of its language's script.
Qt::LayoutDirection DirectionOf(const QTranslator& translator, const QString& lang)
{
    // Qt's own catalogues answer "RTL" here for a right-to-left language.
    // Named apart, so that lupdate does not make it one of the game's texts.
    static constexpr char kContext[] = "QGuiApplication";
    static constexpr char kMarker[] = "QT_LAYOUT_DIRECTION";
    const QString marker = translator.translate(kContext, kMarker);
    if (marker == QLatin1String("RTL")) return Qt::RightToLeft;
    if (marker == QLatin1String("LTR")) return Qt::LeftToRight;
    return QLocale(lang).textDirection();
}

void SetDirection(Qt::LayoutDirection direction)
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(direction);
}

} // namespace

QStringList TranslationFolders()
{
    const QString exeDir = ExecutableDir();
    if (exeDir.isEmpty()) return {};
    const QDir dir(exeDir);
    QStringList folders{dir.filePath(QStringLiteral("translations"))};
    const QString installed = QDir::cleanPath(dir.filePath(QStringLiteral(OMBRIX_TRANSLATIONS_FROM_BINARY)));
    if (!folders.contains(installed)) folders << installed;
    return folders;
}

QString FindLanguage(const QLocale& locale, const QStringList& folders)
{
    for (const QString& ui : locale.uiLanguages()) {
        for (const QString& name : LanguageCandidates(ui)) {
            // English is the source language: nothing to load.
            if (name == QLatin1String("en") || name.startsWith(QLatin1String("en_")) ||
                name == QLatin1String("C"))
                return QString();
            for (const QString& folder : folders) {
                if (QFileInfo(QDir(folder).filePath(QStringLiteral("ombrix_") + name + QStringLiteral(".qm")))
                        .isFile())
                    return name;
            }
        }
    }
    return QString();
}

QString LoadGameTranslation(QTranslator& translator, const QLocale& locale, const QStringList& folders)
{
    const QString lang = FindLanguage(locale, folders);
    if (lang.isEmpty()) return QString();
    for (const QString& folder : folders) {
        if (translator.load(QStringLiteral("ombrix_") + lang, folder)) return lang;
    }
    return QString();
}

void LoadTranslations(const QLocale& locale, const QStringList& folders)
{
    UnloadTranslations();
    auto game = std::make_unique<QTranslator>();
    const QString lang = LoadGameTranslation(*game, locale, folders);
    if (lang.isEmpty()) return;
    QCoreApplication::installTranslator(game.get());
    gGame = std::move(game);
    gszLanguage = lang;
    // Arabic and Hebrew read from right to left: every window is laid out
    // mirrored (the map itself keeps its own direction).
    SetDirection(DirectionOf(*gGame, lang));
    // Qt's own texts (standard buttons, file-system messages) in the same
    // language, where Qt's translations are installed.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + lang, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        qt->load(QStringLiteral("qtbase_") + lang.section(QLatin1Char('_'), 0, 0),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        gQt = std::move(qt);
    }
}

void UnloadTranslations()
{
    if (gQt) QCoreApplication::removeTranslator(gQt.get());
    if (gGame) QCoreApplication::removeTranslator(gGame.get());
    gQt.reset();
    gGame.reset();
    gszLanguage.clear();
    SetDirection(Qt::LeftToRight);
}

QString UiLanguage()
{
    return gszLanguage;
}

QString HelpFileFor(const QString& szLanguage)
{
    for (const QString& name : LanguageCandidates(szLanguage)) {
        const QString file = QStringLiteral("ombrixhelp.") + name + QStringLiteral(".html");
        if (QFileInfo(QDir::current().filePath(file)).isFile()) return file;
    }
    return QStringLiteral("ombrixhelp.html");
}

namespace {

// Marked here for the translators; looked up where they are shown.
[[maybe_unused]] constexpr const char* kShownNames[] = {
    QT_TRANSLATE_NOOP("frmMain", "Easy"),
    QT_TRANSLATE_NOOP("frmMain", "Normal"),
    QT_TRANSLATE_NOOP("frmMain", "Hard"),
    QT_TRANSLATE_NOOP("frmMain", "Nightmare"),
    QT_TRANSLATE_NOOP("frmCommandList", "Number Pad (Default)"),
    QT_TRANSLATE_NOOP("frmCommandList", "Keyboard Left"),
    QT_TRANSLATE_NOOP("frmCommandList", "Keyboard Right"),
    QT_TRANSLATE_NOOP("frmCommandList", "Old School (larn)"),
    QT_TRANSLATE_NOOP("frmCommandList", "(Temporary)"),
    QT_TRANSLATE_NOOP("frmCommandList", "Enter"),
    QT_TRANSLATE_NOOP("frmCommandList", "Backspace"),
    QT_TRANSLATE_NOOP("frmCommandList", "Space"),
    QT_TRANSLATE_NOOP("frmCommandList", "Escape"),
    QT_TRANSLATE_NOOP("frmCommandList", "Tab"),
};

QString Shown(const char* context, const QString& szName, std::initializer_list<const char*> known)
{
    for (const char* k : known) {
        if (szName == QLatin1String(k)) return QCoreApplication::translate(context, k);
    }
    return szName;
}

} // namespace

QString ShownDiffName(const QString& szName)
{
    return Shown("frmMain", szName, {"Easy", "Normal", "Hard", "Nightmare"});
}

QString ShownProfileName(const QString& szName)
{
    return Shown("frmCommandList", szName,
                 {"Number Pad (Default)", "Keyboard Left", "Keyboard Right", "Old School (larn)", "(Temporary)"});
}

QString ShownKeyName(const QString& szName)
{
    return Shown("frmCommandList", szName, {"Enter", "Backspace", "Space", "Escape", "Tab"});
}
