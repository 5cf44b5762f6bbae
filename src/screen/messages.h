// The game's messages by name. A rule names the lines of a message box
// (MsgId) and hands their values; it never writes the English itself. The
// table in messages.cpp holds each id's English text (and its title texts),
// from which the debug log and the English box render a message; a
// translated box renders the same ids through the translations
// (host/msgtext.h).
//
// Adding a message: an id here, its row in the table in messages.cpp (the
// context, the English text in QT_TRANSLATE_NOOP, or QT_TRANSLATE_N_NOOP
// for a text with a count "%n"), then update_translations and the
// translations of the new text in every translations/*.ts.
#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>
#include <span>

struct FileError;
struct FileFailure;

// The titles, lines and fixed values of the message boxes. Every id has one
// row in the table; Count is the number of ids.
enum class MsgId : uint16_t {
    // Titles.
    TitleSiteHit,
    TitlePlayerDied,
    TitlePlayAgain,
    TitleBonusPoints,
    TitleExtraReconnect,
    TitleAddPointsError,
    TitleNewWebmaster,
    TitleErrorLoadOptions,
    TitleErrorDebugOpen,
    TitleErrorDebugWrite,
    TitleErrorSaveOptions,
    TitleErrorLoadHighScores,
    TitleErrorWriteHighScores,
    TitleStartNewGame,
    TitleQuit,
    TitleChangeDifficulty,
    TitleChangeStartSite,
    TitleCloseLogFile,
    TitleAbout,
    TitleCredits,
    TitleControlsHelp,
    TitleNoSelection,
    TitleInvalidProfileName,
    TitleConfirmProfileReplace,
    TitleDeleteControlProfile,
    TitleSelectNewProfile,
    TitleSaveControlSettings,
    TitleClearCurrentList,
    TitleClearAllLists,
    // The game's name, the same in every language (never translated): the
    // title of the box a second game shows, and the About box's first line.
    GameName,

    // The end of a site and of a game.
    NextWebSearch,
    DeathWalkedIntoVirus,
    DeathVirusReached,
    DeathWalkedIntoInfected,
    DeathLinkedIntoVirus,
    DeathLinkedIntoInfected,
    DeathCaughtWaiting,
    DeathOther,
    GameOver,
    PlayAnother,

    // Score news.
    NoLinkBonus,
    ReconnectAtMaximum,
    ExtraReconnect,
    KeepGoing,
    NewHighScore,
    AddedToLists,

    // The webmaster lists' questions, by list and difficulty.
    ClearPersonalEasy,
    ClearPersonalNormal,
    ClearPersonalHard,
    ClearPersonalNightmare,
    ClearAllTimeEasy,
    ClearAllTimeNormal,
    ClearAllTimeHard,
    ClearAllTimeNightmare,
    ClearAllLists,

    // File errors; the descriptions of the errors they number.
    HighScoreFileFailed,
    FileErrorOverflow,
    FileErrorSubscript,
    FileErrorTypeMismatch,
    FileErrorNotFound,
    FileErrorDeviceIO,
    FileErrorDiskFull,
    FileErrorPastEnd,
    FileErrorAccess,
    UnknownError,
    DebugOpenFailed,
    CheckFileAccess,

    // The game menu's and the settings' questions.
    NewGameEndsGame,
    EndCurrentGame,
    QuitLosesGame,
    DifficultyEasyNewGame,
    DifficultyNormalNewGame,
    DifficultyHardNewGame,
    DifficultyNightmareNewGame,
    LoseGameInProgress,
    SaveLogFile,

    // The Controls window and the selection dialog.
    SaveTempProfileFirst,
    TempProfileNotSaved,
    SaveThemNow,
    ControlsHelpKeys,
    ControlsHelpProfiles,
    ControlsHelpMore,
    NoSelection,
    TypeOrChoose,
    ReservedProfileName,
    SelectDifferentName,
    ClickNoForOtherName,

    // About and Credits.
    AboutWrittenBy,
    AboutSource,
    AboutThanksMakers,
    AboutThanksPlayers,
    CreditsDevelopment,
    CreditsDesign,
    CreditsBasedOn,
    CreditsHelpFile,
    CreditsCipher,
    CreditsProgBar,
    CreditsArt,
    CreditsTansy,
    CreditsVirus,
    CreditsSound,
    CreditsVoice,

    // Lines with values: %1 and %2 a text each, %n a count.
    SiteHitNumber,          // %1 the site number
    ReconnectsLeft,         // %n the reconnects left
    BonusAwarded,           // %1 the points, formatted
    FewMovesBonus,          // %n the moves
    PointsInstead,          // %1 the points, formatted
    InvalidScoreEvent,      // %1 the event number
    ErrorNumber,            // %1 the error number
    OptionsOpenFailed,      // %1 the file name
    ErrorNumbered,          // %1 the error number, %2 its description
    OptionsSaveFailed,      // %1 the file name
    ErrorReason,            // %1 the reason
    AbandonForStartSite,    // %n the sites already hit
    OverwriteProfile,       // %1 the profile name
    DeleteProfile,          // %1 the profile name
    Version,                // %1 the version
    DamagedCopyKept,        // %1 the copy's name
    DamagedCopyFailed,      // %1 the path and the system's reason
    PathLine,               // %1 the path
    DebugWriteFailed,       // %1 the system's reason
    FileRefused,            // %1 the path, %2 why the file layer refused it

    // Why the file layer refused a file (context FileFailure).
    ReasonNotPlainFile,
    ReasonTooLarge,

    // The folder lock (context FolderLock).
    AlreadyRunningPid,      // %1 the other game's process
    AlreadyRunning,
    Count
};

// One id's row: the translation context and the English text, as the
// translations know them, and the blanks the line is indented by (kept
// before its translation too).
struct MsgRow {
    MsgId id;
    const char* context;
    const char* source;
    int16_t nIndent = 0;
};

// The whole table, and the row of an id (nullptr when the table has none).
std::span<const MsgRow> MsgTable();
const MsgRow* FindMsgRow(MsgId id);
// The text counts (has "%n" and plural forms).
bool MsgHasCount(const MsgRow& row);
// The text is a name, the same in every language, and never translated.
bool MsgIsName(const MsgRow& row);

// A value a line takes: a text put in as it is (a name, a path, a number
// already formatted as the game shows it), one of the game's own fixed
// texts (itself translated), or a count for "%n".
class MsgArg {
public:
    enum class Kind : uint8_t { Text, Fixed, Count };

    MsgArg(const QString& text) : m_kind(Kind::Text), m_text(text) {}
    MsgArg(MsgId fixed) : m_kind(Kind::Fixed), m_fixed(fixed) {}
    static MsgArg Counted(int n)
    {
        MsgArg a{QString()};
        a.m_kind = Kind::Count;
        a.m_count = n;
        return a;
    }

    Kind ArgKind() const { return m_kind; }
    const QString& Text() const { return m_text; }
    MsgId Fixed() const { return m_fixed; }
    int Count() const { return m_count; }

private:
    Kind m_kind;
    QString m_text;
    MsgId m_fixed = MsgId::Count;
    int m_count = 0;
};

// One line of a message: its id and values, after a blank line or not.
struct MsgPart {
    MsgId id;
    QList<MsgArg> args;
    bool bBlankBefore = false;
};

// A message: one or more lines. Its lines end with a line feed, or with a
// carriage return as the Controls window's and the selection dialog's
// messages do.
class Message {
public:
    // No line yet (an unused entry of a list of messages).
    Message() = default;
    Message(MsgId id, QList<MsgArg> args = {}) { m_parts.append({id, std::move(args), false}); }

    // The next line.
    Message& Line(MsgId id, QList<MsgArg> args = {})
    {
        m_parts.append({id, std::move(args), false});
        return *this;
    }
    // The next line, after an empty one.
    Message& Paragraph(MsgId id, QList<MsgArg> args = {})
    {
        m_parts.append({id, std::move(args), true});
        return *this;
    }
    // A line built apart (a note a file procedure adds), its blank line
    // before it kept.
    Message& Line(const MsgPart& part)
    {
        m_parts.append(part);
        return *this;
    }
    // The lines end with carriage returns instead of line feeds.
    Message& WithCarriageReturns()
    {
        m_lineEnd = QLatin1Char('\r');
        return *this;
    }

    const QList<MsgPart>& Parts() const { return m_parts; }
    QChar LineEnd() const { return m_lineEnd; }

private:
    QList<MsgPart> m_parts;
    QChar m_lineEnd = QLatin1Char('\n');
};

// A file error's description: the fixed text of its number ("unknown
// error" for a number no file procedure reports).
MsgId FileErrorDescription(const FileError& err);
// Why a file step failed, as a value: the file layer's own refusals (not a
// plain file, too large) as fixed texts, the system's reason as it is.
MsgArg FailureReason(const FileFailure& failure);
// The line a refusal adds to a file's box, none for an ordinary failure.
std::optional<MsgPart> RefusalLine(const FileFailure& failure);

// A line's text with its values put in, from its text (English or a
// translation) as given: the indent, then the count in "%n" (when the text
// still holds one) and the texts in %1, %2, ... in one step, so that a value
// holding "%2" stays as it is. fixedText renders a fixed value.
QString FillMsgLine(const MsgRow& row, QString text, const QList<MsgArg>& args,
                    QString (*fixedText)(MsgId id));

// The English of a line, a message (its own line ends) and a title, as the
// debug log writes them and the English box shows them.
QString EnglishMsgLine(MsgId id, const QList<MsgArg>& args = {});
QString EnglishText(const Message& msg);
QString EnglishTitle(MsgId title);
