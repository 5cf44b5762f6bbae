/*
 * Translates the title and text of a message box after the English text has been put together, by
 * recognising the English words again. A text is cut at its line feeds, and each line is looked up
 * first as a fixed text, then against patterns built from the templates, which recover the values
 * inside it. Those values go into the translated template; a line that nothing recognises comes
 * back unchanged. The tables serve as both the texts marked for translators and, for templates,
 * the source of the patterns, which are built once on first use and then shared.
 */
#include "host/msgtext.h"

#include <QCoreApplication>
#include <QList>
#include <QRegularExpression>
#include <QStringList>

namespace {

// Must be the same text as the context written in each QT_TRANSLATE_NOOP below. The macro calls
// spell it out because Qt's extraction tool reads literals, while the lookups at run time use this
// constant; if the two differ, lookups find nothing and the box stays English.
constexpr const char* kContext = "frmMsgBox";

// The titles of the game's boxes.
constexpr const char* kTitles[] = {
    QT_TRANSLATE_NOOP("frmMsgBox", "Site Hit"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Player Died"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Play again?"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Bonus Points"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Extra Reconnect"),
    QT_TRANSLATE_NOOP("frmMsgBox", "AddPoints Error"),
    QT_TRANSLATE_NOOP("frmMsgBox", "New Webmaster"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Error: LoadOptions"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Error: DebugOpen"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Error: DebugWrite"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Error: SaveOptions"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Error: LoadHighScoresError"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Error: WriteHighScoresError"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Start New Game"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Quit Ombrix"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Change Game Difficulty"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Change Starting Site Number"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Close Log File"),
    QT_TRANSLATE_NOOP("frmMsgBox", "About Ombrix"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Credits for Ombrix"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Controls Help"),
    QT_TRANSLATE_NOOP("frmMsgBox", "No Selection Made"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Invalid Profile Name"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Confirm Profile Replace"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Delete Control Profile"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Select New Profile"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Save current control settings?"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Clear Current Webmaster List"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Clear All Webmaster Lists"),
};

// The fixed lines of the game's messages. The About box's thanks lines are
// indented; the indent is kept and the text after it translated.
constexpr const char* kLines[] = {
    QT_TRANSLATE_NOOP("frmMsgBox", "Get ready for your next web search!"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Poor little suicidal mouse! Lucky, lucky virus!"),
    QT_TRANSLATE_NOOP("frmMsgBox", "You have been infected by an ombrix! Attempting to restore soul from backup."),
    QT_TRANSLATE_NOOP("frmMsgBox", "Walked right into that one, didn't you?"),
    QT_TRANSLATE_NOOP("frmMsgBox", "That was a trapped link set up by those nasty viruses!  You are dead!"),
    QT_TRANSLATE_NOOP("frmMsgBox", "That link lead you right to an infected site!  You are dead!"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Sleeping mice make easy prey for those nasty little viruses!"),
    QT_TRANSLATE_NOOP("frmMsgBox", "You are one dead little mouse!"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Soul file irretrievable! Game Over!"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Would you like to play another game?"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Amazing!  You hit the site without having to link!"),
    QT_TRANSLATE_NOOP("frmMsgBox", "This is unheard of!  You have earned an extra reconnect but you already have the "
                                   "maximum number of reconnects!"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Unbelieveable!  You have earned an extra reconnect!"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Keep going, webmaster!"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Well done!  A new high score!"),
    QT_TRANSLATE_NOOP("frmMsgBox", "You shall be added to the webmaster lists!"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Are you sure that you want to clear all of your personal, easy difficulty "
                                   "webmaster list?"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Are you sure that you want to clear all of your personal, normal difficulty "
                                   "webmaster list?"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Are you sure that you want to clear all of your personal, hard difficulty "
                                   "webmaster list?"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Are you sure that you want to clear all of your personal, nightmare difficulty "
                                   "webmaster list?"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Are you sure that you want to clear all of the all-time, easy difficulty "
                                   "webmaster list?"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Are you sure that you want to clear all of the all-time, normal difficulty "
                                   "webmaster list?"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Are you sure that you want to clear all of the all-time, hard difficulty "
                                   "webmaster list?"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Are you sure that you want to clear all of the all-time, nightmare difficulty "
                                   "webmaster list?"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Are you sure that you want to clear ALL of the webmaster lists?"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Failed to open high score file"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Overflow"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Subscript out of range"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Type mismatch"),
    QT_TRANSLATE_NOOP("frmMsgBox", "File not found"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Device I/O error"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Disk full"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Input past end of file"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Path/File access error"),
    QT_TRANSLATE_NOOP("frmMsgBox", "unknown error"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Failed to open debug log"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Please check file I/O accessability"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Starting a new game will end the game in progress."),
    QT_TRANSLATE_NOOP("frmMsgBox", "Do you want to end the current game?"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Are you sure you want to quit and loose your game in progress?"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Changing the game difficulty to easy will start a new game."),
    QT_TRANSLATE_NOOP("frmMsgBox", "Changing the game difficulty to normal will start a new game."),
    QT_TRANSLATE_NOOP("frmMsgBox", "Changing the game difficulty to hard will start a new game."),
    QT_TRANSLATE_NOOP("frmMsgBox", "Changing the game difficulty to nightmare will start a new game."),
    QT_TRANSLATE_NOOP("frmMsgBox", "Are you sure you want to loose your game in progress?"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Would you like to save the existing log file?"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Do you want to save your current temporary control profile before selecting a "
                                   "new one?"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Your current control settings have not been saved as a permant profile and will "
                                   "not be available the next time you launch Ombrix."),
    QT_TRANSLATE_NOOP("frmMsgBox", "Do you wish to save them now?  (Click 'yes' to create a new control profile or "
                                   "'no' to continue playing with your temporary settings.)"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Tansy (the mouse character which is you) is controlled entirely by the keyboard.  "
                                   "Included on the controls window is the complete set of commands used to control "
                                   "Tansy and their current settings.  Change the key mappings for those commands by "
                                   "selecting the appropriate command with the mouse and then either pressing the "
                                   "desired key or selecting from the dropdown list to use one of the available "
                                   "special keys."),
    QT_TRANSLATE_NOOP("frmMsgBox", "You can select one of the default control profiles from the list in the upper "
                                   "left of the window or you can make your own conrol profile.  Custom profiles can "
                                   "be saved using the 'Save Profile' button so that it can be easilly recalled by "
                                   "later games."),
    QT_TRANSLATE_NOOP("frmMsgBox", "Refer to the Ombrix help file for more information about the games commands and "
                                   "how to play Ombrix."),
    QT_TRANSLATE_NOOP("frmMsgBox", "You have not made any selection."),
    QT_TRANSLATE_NOOP("frmMsgBox", "Please type your selection or choose a selection from the list.  Click 'Cancel' "
                                   "to abort."),
    QT_TRANSLATE_NOOP("frmMsgBox", "You cannot use a profile name reserved for the default configurations."),
    QT_TRANSLATE_NOOP("frmMsgBox", "Please select a different profile name."),
    QT_TRANSLATE_NOOP("frmMsgBox", "(Click 'No' to choose a different profile name to save as)"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Written by: the Ombrix developers"),
    QT_TRANSLATE_NOOP("frmMsgBox", "The source and the latest version come with the Ombrix project's source tree."),
    QT_TRANSLATE_NOOP("frmMsgBox", "Thanks to the makers of Qt, eSpeak NG, SoX, LAME and libmpg123,"),
    QT_TRANSLATE_NOOP("frmMsgBox", "and to everyone who plays Tansy's game."),
    QT_TRANSLATE_NOOP("frmMsgBox", "--Game Development--"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Design and Programming . . . . . . the Ombrix developers"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Based on . . . . . . the classic terminal chase games by their many authors"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Help file . . . . . . the Ombrix developers"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Cipher code . . . . . . the Ombrix developers"),
    QT_TRANSLATE_NOOP("frmMsgBox", "ProgBar object . . . . . . the Ombrix developers, on Qt Widgets"),
    QT_TRANSLATE_NOOP("frmMsgBox", "--Art--"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Tansy, Dead Tansy & Infected Server . . . . . . the Ombrix developers"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Virus . . . . . . the Ombrix developers"),
    QT_TRANSLATE_NOOP("frmMsgBox", "--Sound--"),
    QT_TRANSLATE_NOOP("frmMsgBox", "Computer Voice . . . . . . eSpeak NG, with effects by SoX, encoded by LAME, "
                                   "played by libmpg123 and Qt"),
};

// Lines with a value the rule put in: %1 and %2 stand for texts (a file
// name, a profile name, a score already formatted for the locale), %n for
// a count, which picks the translation's plural form.
struct MsgTemplate {
    // Both the key of the translation and the text the pattern is built from, so it has to match
    // the rule's line character for character, double spaces included. Changing a word here alone
    // stops the line from being recognised and also loses its existing translations.
    const char* source;
    // Has to agree with the source: true exactly when it holds %n. With false, no count is handed
    // to Qt and a translation would show a bare "%n"; with true but no %n, the count stays at -1.
    bool bCount;
    // The texts put in are themselves the game's fixed texts (a file
    // error's description), translated too; other texts (a file or profile
    // name) stay as they are.
    bool bFixedArgs = false;
};
// The order counts where two patterns could fit the same line, since the first match decides and
// later ones are not tried. A new template with little fixed text belongs after the more specific
// ones it could swallow.
constexpr MsgTemplate kTemplates[] = {
    {QT_TRANSLATE_NOOP("frmMsgBox", "Congradulations!  You have eluded the viruses and hit site number %1!"), false},
    {QT_TRANSLATE_N_NOOP("frmMsgBox", "Life program re-initialized. You now have %n reconnects remaining. Get ready to "
                                      "try again!"), true},
    {QT_TRANSLATE_NOOP("frmMsgBox", "Bonus %1 points awarded!"), false},
    {QT_TRANSLATE_N_NOOP("frmMsgBox", "Good job!  You hit the site making only %n moves!"), true},
    {QT_TRANSLATE_NOOP("frmMsgBox", "You get %1 extra points instead!"), false},
    {QT_TRANSLATE_NOOP("frmMsgBox", "Invalid score event [%1]"), false},
    {QT_TRANSLATE_NOOP("frmMsgBox", "Error #%1"), false},
    {QT_TRANSLATE_NOOP("frmMsgBox", "Error opening the options file (%1).  Default game option profile will be used."), false},
    {QT_TRANSLATE_NOOP("frmMsgBox", "Error (%1): %2"), false, true},
    {QT_TRANSLATE_NOOP("frmMsgBox", "Error saving the options file (%1).  Your settings of this session could not be "
                                    "kept."), false},
    {QT_TRANSLATE_NOOP("frmMsgBox", "Error: %1"), false, true},
    {QT_TRANSLATE_N_NOOP("frmMsgBox", "Would you like to abandon your current game and start a new one with %n sites "
                                      "already hit?"), true},
    {QT_TRANSLATE_NOOP("frmMsgBox", "Are you sure you want to overwrite your existing %1 profile?"), false},
    {QT_TRANSLATE_NOOP("frmMsgBox", "Are you sure you want to delete the '%1' control profile?"), false},
    {QT_TRANSLATE_NOOP("frmMsgBox", "Version %1"), false},
    {QT_TRANSLATE_NOOP("frmMsgBox", "A copy of the damaged file was kept as %1."), false},
    {QT_TRANSLATE_NOOP("frmMsgBox", "No copy of the damaged file could be made (%1); it is not replaced until one "
                                    "can be."), false},
    {QT_TRANSLATE_NOOP("frmMsgBox", "Path: %1"), false},
    {QT_TRANSLATE_NOOP("frmMsgBox", "Writing the debug log failed (%1).  The log stops here and goes on after a line "
                                    "marking the gap once it can be written again."), false},
};

// A template made ready for matching: the pattern finds the values in a finished line, and
// argOrder tells which placeholder each captured value belongs to.
struct CompiledTemplate {
    // Points into kTemplates, which lives as long as the program, so nothing is owned or freed
    // here.
    const MsgTemplate* tmpl;
    QRegularExpression re;
    QList<int> argOrder;  // the placeholder number of each capture; 0 for %n
};

// Turns each template into a pattern for the whole line, with its fixed text escaped and a capture
// in the place of each placeholder. For example, "Error (%1): %2" becomes in effect ^Error
// \((.*?)\): (.*?)$ with argOrder {1, 2}.
const QList<CompiledTemplate>& Compiled()
{
    // Built on the first call and kept, so the expressions are not put together again for every
    // line of every box.
    static const QList<CompiledTemplate> list = [] {
        QList<CompiledTemplate> out;
        // Takes a single digit, so "%12" would be read as %1 followed by the character 2.
        static const QRegularExpression placeholder(QStringLiteral("%(n|[1-9])"));
        for (const MsgTemplate& t : kTemplates) {
            const QString source = QString::fromUtf8(t.source);
            QString pattern = QStringLiteral("^");
            QList<int> order;
            // Where the fixed text not yet copied into the pattern begins, moved past each
            // placeholder as it is handled.
            qsizetype at = 0;
            auto it = placeholder.globalMatch(source);
            while (it.hasNext()) {
                const QRegularExpressionMatch m = it.next();
                // The sources hold characters with a meaning in expressions, such as the brackets
                // of "(%1)", the "?" and the full stops; without the escape they would change what
                // the pattern matches.
                pattern += QRegularExpression::escape(source.mid(at, m.capturedStart() - at));
                const bool bCount = m.captured(1) == QLatin1String("n");
                // A count takes digits only, so a line with another word in that place does not
                // match. A text is captured as briefly as the fixed text after it allows: "Error
                // (a): b): c" gives "a" for %1 and, since the pattern must reach the line's end,
                // "b): c" for %2.
                pattern += bCount ? QStringLiteral("(-?\\d+)") : QStringLiteral("(.*?)");
                // Captures are numbered by their position in the text, placeholders by their own
                // digit; keeping the digit lets a source name %2 before %1.
                order << (bCount ? 0 : m.captured(1).toInt());
                at = m.capturedEnd();
            }
            // The text after the last placeholder, or the whole source if it has none. Together
            // with the leading "^", the "$" makes the pattern cover the full line, so a template
            // is not found inside a longer sentence.
            pattern += QRegularExpression::escape(source.mid(at)) + QStringLiteral("$");
            // The option lets a captured value hold line-break characters too, which "." would
            // otherwise refuse.
            out.append({&t, QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption), order});
        }
        return out;
    }();
    return list;
}

// A fixed text's translation, or the text itself.
QString Fixed(const QString& text)
{
    // Qt hands back the source text when no installed translator knows it, so callers can tell a
    // missing translation by comparing the result with what they passed. The temporary UTF-8 bytes
    // live until the call has returned.
    return QCoreApplication::translate(kContext, text.toUtf8().constData());
}

// Expects a single line without its line feed. The fixed lookup comes first because it needs no
// pattern matching; the templates are tried only when it changes nothing.
QString TranslateLine(const QString& line)
{
    // Only leading spaces are set aside. Whatever stands at the end of the line stays part of the
    // lookup, so it must agree with the source text.
    qsizetype lead = 0;
    while (lead < line.size() && line.at(lead) == QLatin1Char(' ')) ++lead;
    const QString indent = line.left(lead);
    const QString body = line.mid(lead);
    // An empty line or one of spaces alone has nothing to look up and keeps its spacing.
    if (body.isEmpty()) return line;

    const QString fixed = Fixed(body);
    // An equal result means no translation or one that reads the same, and the search simply goes
    // on to the templates.
    if (fixed != body) return indent + fixed;

    for (const CompiledTemplate& c : Compiled()) {
        const QRegularExpressionMatch m = c.re.match(body);
        if (!m.hasMatch()) continue;
        int n = -1;
        // Indexed by the placeholder's own number, so slot 0 is unused and %1 lands in args[1].
        // The check on the number below keeps a higher placeholder from writing past the array.
        QString args[3];
        for (int k = 0; k < c.argOrder.size(); ++k) {
            // Capture 0 is the whole match, hence the shift by one.
            const QString value = m.captured(k + 1);
            if (c.argOrder[k] == 0) n = value.toInt();
            else if (c.argOrder[k] <= 2) args[c.argOrder[k]] = value;  // the templates use %1 and %2
        }
        const QString source = QString::fromUtf8(c.tmpl->source);
        // The lookup uses the template's source, not the finished line. "Good job!  You hit the
        // site making only 12 moves!" gives n = 12; Qt finds the entry with %n, picks the plural
        // form for 12 and writes the number in. For templates without a count, -1 tells Qt there
        // is none.
        QString translated = QCoreApplication::translate(kContext, c.tmpl->source, nullptr, c.tmpl->bCount ? n : -1);
        // Untranslated, the line stays exactly as the rule wrote it.
        QString untranslated = source;
        // Qt fills in %n even when it finds no translation, so the text to compare with needs the
        // number too; otherwise every English count line would look translated.
        if (c.tmpl->bCount) untranslated.replace(QStringLiteral("%n"), QString::number(n));
        // Ends the search as well: later templates are not tried, and the values of a bFixedArgs
        // template are left in English along with their line.
        if (translated == untranslated) return line;
        // The texts put in, in one step, so that a text holding "%2" stays
        // as it is.
        auto put = [&c](const QString& value) { return c.tmpl->bFixedArgs ? Fixed(value) : value; };
        // The two-value form of arg gives its first value to the lowest-numbered marker, so a
        // translation may swap the order, as in "%2 (%1)", but one that uses %2 must use %1 as
        // well. A translation with neither marker is shown without the values.
        if (translated.contains(QStringLiteral("%2")))
            translated = translated.arg(put(args[1]), put(args[2]));
        else if (translated.contains(QStringLiteral("%1")))
            translated = translated.arg(put(args[1]));
        return indent + translated;
    }
    // Neither a fixed text nor a template: the line is shown as it came in.
    return line;
}

} // namespace

// Titles are looked up whole, without indents or templates, so a title holding a value would stay
// as it is.
QString TranslatedMsgTitle(const QString& szTitle)
{
    return szTitle.isEmpty() ? szTitle : Fixed(szTitle);
}

QString TranslatedMsgText(const QString& szText)
{
    // Empty parts are kept by the split, so blank lines between paragraphs survive: "a", a blank
    // line and "b" give three parts and are joined again with the same two line feeds. As each
    // part is translated by itself, an entry in the tables cannot span a line feed.
    QStringList lines = szText.split(QLatin1Char('\n'));
    for (QString& line : lines) line = TranslateLine(line);
    return lines.join(QLatin1Char('\n'));
}

// Gathers titles, then fixed lines, then templates, in table order. The templates come with their
// %1, %2 and %n still in place, since that is the form the translations are keyed by; repeated
// texts are not filtered out.
QStringList KnownMsgTexts()
{
    QStringList all;
    for (const char* t : kTitles) all << QString::fromUtf8(t);
    for (const char* t : kLines) all << QString::fromUtf8(t);
    for (const MsgTemplate& t : kTemplates) all << QString::fromUtf8(t.source);
    return all;
}
