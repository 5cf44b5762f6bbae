// The player's language: the game's translation and Qt's own, chosen from
// the desktop's language settings (QLocale::system(): LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG), English where no translation is shipped.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QTranslator;

// The folders searched for ombrix_<lang>.qm: beside the executable (the
// build tree) and the installed data folder, found relative to it.
QStringList TranslationFolders();

// The shipped language that serves `locale` ("de", "pt_BR"), or an empty
// text for English. The locale's UI languages are tried in order, each
// from the most specific name down to its language ("pt_BR", then "pt");
// Chinese is zh_TW for Taiwan, Hong Kong, Macao and the traditional
// script, zh_CN otherwise.
QString FindLanguage(const QLocale& locale, const QStringList& folders = TranslationFolders());

// Loads the game's translation for `locale` into `translator`; the
// language found, or an empty text when the game stays English.
QString LoadGameTranslation(QTranslator& translator, const QLocale& locale,
                            const QStringList& folders = TranslationFolders());

// Installs the game's and Qt's translations for the desktop's language
// into the running application. English needs nothing and gets nothing;
// a language the game does not ship is English without a word to the
// player.
// Under a language written right to left (Arabic, Hebrew) the application
// is laid out right to left.
void LoadTranslations(const QLocale& locale = QLocale::system(),
                      const QStringList& folders = TranslationFolders());

// Takes the installed translations out again (the tests switch languages).
void UnloadTranslations();

// The language loaded by LoadTranslations ("" for English).
QString UiLanguage();

// The help document for a language: ombrixhelp.<lang>.html where the
// current folder holds it, trying "pt_BR" then "pt" (and a Chinese
// locale's written form, as FindLanguage); else ombrixhelp.html.
QString HelpFileFor(const QString& szLanguage);

// Names the rules and the files keep in English, as a window shows them.
// A difficulty name ("Easy" ... "Nightmare").
QString ShownDiffName(const QString& szName);
// A control profile's name: the four built-in names translated, a name the
// player gave as it is.
QString ShownProfileName(const QString& szName);
// A named key of the Controls window's lists ("Enter", "Space", ...).
QString ShownKeyName(const QString& szName);
