/*
 * Writes the program's state to the trace as labelled text lines, driven by tables. The macro
 * lists of the state headers are expanded into one StateField per variable, which pairs a label
 * with a function that reads the live value. The section tables choose fields in dump order and
 * may give a field its own line writer. DebugWriteAll walks the sections, gathers the lines in one
 * list and hands it to DebugWriteLines; InstallStateDump registers that walk with the trace
 * writer.
 */
#include "session/statedump.h"

#include <span>

#include "trace/tracelog.h"
#include "engine/engine.h"
#include "state/profiles.h"
#include "platform/textformat.h"
#include "score/highscores.h"
#include "score/score.h"
#include "screen/progbarmodel.h"
#include "screen/view.h"

namespace {

// The value of a declared variable as the dump writes it.
QString StateText(bool b)
{
    return DebugValue(b).ToText();
}
QString StateText(int16_t n)
{
    return QString::number(n);
}
QString StateText(int32_t n)
{
    return QString::number(n);
}
QString StateText(const QString& s)
{
    return s;
}
// A table by difficulty or by event: its entries from 1 on.
template <typename T, size_t N>
QString StateText(const std::array<T, N>& values)
{
    QStringList parts;
    // Entry 0 is skipped, so an array of five entries gives four numbers.
    for (size_t i = 1; i < N; ++i) parts << QString::number(values[i]);
    return parts.join(QStringLiteral(", "));
}
// The mouse's place.
QString StateText(Coord ctPos)
{
    return QString::number(ctPos.nX) + QLatin1Char(',') + FormatSignedField(ctPos.nY) + QLatin1Char(' ');
}
// The lists the dump writes entry by entry, or not at all, have no text of
// their own.
template <typename T>
QString StateText(const QList<T>&)
{
    return QString();
}
// The macros below make a field for every variable in a list, so each type needs an overload to
// compile, even when no section shows the field.
QString StateText(const HighScoreTable&)
{
    return QString();
}

// A declared variable: its label and its value's text.
struct StateField {
    const char* szLabel;
    // A plain function pointer keeps the field constexpr. The variable is read when this is
    // called, so a dump shows the values of that moment.
    QString (*Text)();

    QString Line() const { return QLatin1String(szLabel) + Text(); }
};

// Every declared variable of every module, under its own name in the
// module's namespace; the option profile's settings are the current
// profile's.
#define OMBRIX_FIELD(type, name, start, label) \
    constexpr StateField name{label, [] { return StateText(::name); }};
namespace Game {
// The :: in the macro reaches the global variable; without it the name would mean the field being
// defined.
OMBRIX_GAME_STATE(OMBRIX_FIELD)
}
namespace Profiles {
OMBRIX_PROFILE_LIST(OMBRIX_FIELD)
}
namespace Score {
OMBRIX_SCORE_STATE(OMBRIX_FIELD)
}
namespace Lists {
OMBRIX_LISTS_STATE(OMBRIX_FIELD)
}
#undef OMBRIX_FIELD
// Settings are members of a profile, not globals. CurOpts() is evaluated at each call, so the text
// follows gnOpt when it changes.
#define OMBRIX_FIELD(type, name, start, label) \
    constexpr StateField name{label, [] { return StateText(CurOpts().name); }};
namespace Option {
OMBRIX_OPTION_PROFILE(OMBRIX_FIELD)
}
#undef OMBRIX_FIELD

// The lines a field gives: its label and value, or more.
using LineWriter = void (*)(QStringList& l, const StateField& f);

void PlainLine(QStringList& l, const StateField& f)
{
    l << f.Line();
}

void ProfileIndexLine(QStringList& l, const StateField& f)
{
    // The label of gnOptMax opens the bracket that is closed here: with both at 0 the line reads
    // "Option Profile=0 (max=0)".
    l << f.Line() + Profiles::gnOptMax.Line() + QLatin1Char(')');
}

// The password is never written, only its label.
void LabelOnly(QStringList& l, const StateField& f)
{
    l << QLatin1String(f.szLabel);
}

void MapSizeLine(QStringList& l, const StateField& f)
{
    // With the default setting and map the line reads "Map Size=3(24,14)", width before height.
    l << f.Line() + QLatin1Char('(') + QString::number(gnMapWidth) + QLatin1Char(',') +
             QString::number(gnMapHeight) + QLatin1Char(')');
}

QString KeyLine(const char* label, int16_t code)
{
    // The label already ends in an equals sign: nMoveUp holding '8' gives "Move Up=56='8'".
    return QLatin1String(label) + QString::number(code) + QStringLiteral("='") +
           QChar(static_cast<char16_t>(static_cast<uint16_t>(code))) + QLatin1Char('\'');
}

// The profile in use and the keys of its control profile.
void ControlProfileLines(QStringList& l, const StateField& f)
{
    l << f.Line() + Option::nProfile.Line() + QLatin1Char(']');
    // A profile number outside the list gives nullptr; the dump then has the heading line and no
    // keys.
    if (const ControlProfile* cp = ActiveControlProfile()) {
        for (const KeyBinding& b : kKeyBindings) l << KeyLine(b.szDumpLabel, cp->*b.field);
    }
}

void ScoreMessageLines(QStringList& l, const StateField& f)
{
    l << f.Line();
    // Messages count from 1. The second bound keeps the index inside the list should the count
    // exceed its entries.
    for (int i = 1; i <= gnScoreMesgNum && i < gScoreMesg.size(); ++i) {
        const ScoreMesg& m = gScoreMesg[i];
        l << QStringLiteral("Message(") + QString::number(i) + QStringLiteral(")=") + m.szMesg +
                 QStringLiteral(", ") + m.szSound + QStringLiteral(", ") +
                 QString::number(m.msButtons) + QStringLiteral(", ") + m.szTitle;
    }
}

// The lag severity and the net lag bar's colour band.
void LagSeverityLines(QStringList& l, const StateField& f)
{
    l << f.Line();
    // The colour is read from the bar itself, not worked out from gnColorLag, so a dump needs a
    // view. A colour other than these four adds no line.
    const QColor bar = View().NetLagBar().BarColor();
    if (bar == GameColors::Blue) l << QStringLiteral("  (Color=blue)");
    else if (bar == GameColors::Yellow) l << QStringLiteral("  (Color=yellow)");
    else if (bar == GameColors::Black) l << QStringLiteral("  (Color=black)");
    else if (bar == GameColors::Red) l << QStringLiteral("  (Color=red)");
}

// An object count and the live entries of its table.
void PositionLines(QStringList& l, const StateField& f, const char* szObject, const QList<Coord>& table,
                   int16_t nCount)
{
    l << f.Line();
    // The table must hold at least nCount + 1 entries, because entry 0 is unused. An entry 1 at
    // column 3, row 7 is written as "Virus #1 Position=3,7" after the indent.
    for (int i = 1; i <= nCount; ++i)
        l << QStringLiteral("     ") + QLatin1String(szObject) + QStringLiteral(" #") + QString::number(i) +
                 QStringLiteral(" Position=") + PosText(table[i]);
}
void VirusLines(QStringList& l, const StateField& f)
{
    PositionLines(l, f, "Virus", gctVirusPos, gnVirusLive);
}
void InfectedLines(QStringList& l, const StateField& f)
{
    PositionLines(l, f, "Infected", gctInfectedPos, gnInfectedCount);
}
void DownServerLines(QStringList& l, const StateField& f)
{
    PositionLines(l, f, "Down Server", gctDownServerPos, gnDownServerCount);
}

// An entry that names only its field gets PlainLine, one line of label and value.
struct DumpEntry {
    const StateField& field;
    LineWriter write = PlainLine;
};

struct DumpSection {
    const char* szHeading;
    std::span<const DumpEntry> entries;
};

const DumpEntry kOptionsSection[] = {
    {Profiles::gnOpt, ProfileIndexLine},
    {Option::szUserName},
    {Option::szPassword, LabelOnly},
    {Option::bSound},
    {Option::bGrid},
    {Option::nStartSite},
    {Option::nDiff},
    {Option::nMapSize, MapSizeLine},
    {Option::bDownServers},
    {Option::bSafe},
    {Game::gnGameNum},
};

const DumpEntry kCommandsSection[] = {
    {Option::szProfile, ControlProfileLines},
};

const DumpEntry kScoreSection[] = {
    {Score::glScore},
    {Score::glNextLife},
    {Score::glExtraLife},
    {Lists::gnGlobalSlot},
    {Lists::gnPersonalSlot},
    {Game::gbScoreNoLinkSite},
    {Game::gbScoreMinLag},
    {Score::glScoreMod},
    {Score::glBasePoints},
    {Score::glPoints},
    {Score::gnScoreMesgNum, ScoreMessageLines},
};

// The position tables have no entries of their own here: the writers of the three counts list them
// below each count.
const DumpEntry kGameSection[] = {
    {Game::gbGameOn},
    {Game::gbGameInit},
    {Game::gnSitesHit},
    {Game::gnReconnects},
    {Game::gnLag},
    {Game::gnColorLag, LagSeverityLines},
    {Game::gnMoveCount},
    {Game::gnPlayerDir},
    {Game::gnMsgReturn},
    {Game::gbWaitOn},
    {Game::gbEndSite},
    {Game::gbLinking},
    {Game::gbSleep},
    {Game::gctPlayerPos},
    {Game::gnVirusMax},
    {Game::gnVirusLive, VirusLines},
    {Game::gnInfectedCount, InfectedLines},
    {Game::gnDownServerCount, DownServerLines},
};

const DumpSection kSections[] = {
    {"---Options---", kOptionsSection},
    {"---Commands (selected)---", kCommandsSection},
    {"---Score---", kScoreSection},
    {"---Game---", kGameSection},
};

} // namespace

void DebugWriteAll()
{
    QStringList l;
    l << kTraceStarLine << QStringLiteral("Begin: DebugWriteAll") << kTraceStarLine;
    for (const DumpSection& section : kSections) {
        // The loop variable refers to the array element itself, so its address equals kSections
        // for the first section alone; a blank line therefore separates sections but does not
        // precede the first.
        if (&section != kSections) l << QString();
        l << QLatin1String(section.szHeading);
        for (const DumpEntry& e : section.entries) e.write(l, e.field);
    }
    l << kTraceStarLine << QStringLiteral("End: DebugWriteAll") << kTraceStarLine;
    DebugWriteLines(l);
}

void InstallStateDump()
{
    InstallTraceDumpHook(&DebugWriteAll);
}
