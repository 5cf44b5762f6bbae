// The table of the game's messages and their English rendering.
#include "screen/messages.h"

#include <QtGlobal>
#include <array>
#include <cstring>

#include "platform/diskfile.h"
#include "platform/textfields.h"

namespace {

// The translation contexts: the message box's, and the folder lock's for
// the box a second game shows, and the file layer's for its refusals.
constexpr const char* kBox = "frmMsgBox";
// QT_TRANSLATE_NOOP expands to the source text alone and drops its context argument, so each row
// has to carry the context a second time through one of these constants. The string must equal the
// literal in the row's macro: lupdate files the text under the literal, and a lookup under any
// other context would not find the translation.
constexpr const char* kFolderLock = "FolderLock";
// Its two rows are reasons rather than whole messages. FailureReason hands out their ids, to be
// set into another line as an argument, and RefusalLine uses the same ids as lines of their own.
constexpr const char* kFileFailure = "FileFailure";

// Every id's English text, as the translations know it. The texts are those
// the game has always shown, odd spellings included; a text with a count
// ("%n") has plural forms in the translations (QT_TRANSLATE_N_NOOP). A
// context of nullptr marks a name that no language translates.
constexpr MsgRow kMsgTable[] = {
    {MsgId::TitleSiteHit, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Site Hit")},
    {MsgId::TitlePlayerDied, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Player Died")},
    {MsgId::TitlePlayAgain, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Play again?")},
    {MsgId::TitleBonusPoints, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Bonus Points")},
    {MsgId::TitleExtraReconnect, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Extra Reconnect")},
    {MsgId::TitleAddPointsError, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "AddPoints Error")},
    {MsgId::TitleNewWebmaster, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "New Webmaster")},
    {MsgId::TitleErrorLoadOptions, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Error: LoadOptions")},
    {MsgId::TitleErrorDebugOpen, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Error: DebugOpen")},
    {MsgId::TitleErrorDebugWrite, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Error: DebugWrite")},
    {MsgId::TitleErrorSaveOptions, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Error: SaveOptions")},
    {MsgId::TitleErrorLoadHighScores, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Error: LoadHighScoresError")},
    {MsgId::TitleErrorWriteHighScores, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Error: WriteHighScoresError")},
    {MsgId::TitleStartNewGame, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Start New Game")},
    {MsgId::TitleQuit, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Quit Ombrix")},
    {MsgId::TitleChangeDifficulty, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Change Game Difficulty")},
    {MsgId::TitleChangeStartSite, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Change Starting Site Number")},
    {MsgId::TitleCloseLogFile, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Close Log File")},
    {MsgId::TitleAbout, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "About Ombrix")},
    {MsgId::TitleCredits, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Credits for Ombrix")},
    {MsgId::TitleControlsHelp, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Controls Help")},
    {MsgId::TitleNoSelection, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "No Selection Made")},
    {MsgId::TitleInvalidProfileName, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Invalid Profile Name")},
    {MsgId::TitleConfirmProfileReplace, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Confirm Profile Replace")},
    {MsgId::TitleDeleteControlProfile, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Delete Control Profile")},
    {MsgId::TitleSelectNewProfile, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Select New Profile")},
    {MsgId::TitleSaveControlSettings, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Save current control settings?")},
    {MsgId::TitleClearCurrentList, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Clear Current Webmaster List")},
    {MsgId::TitleClearAllLists, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Clear All Webmaster Lists")},
    {MsgId::GameName, nullptr, "Ombrix"},
    {MsgId::NextWebSearch, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Get ready for your next web search!")},
    {MsgId::DeathWalkedIntoVirus, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "Poor little suicidal mouse! Lucky, lucky virus!")},
    {MsgId::DeathVirusReached, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "You have been infected by an ombrix! Attempting to restore soul from backup.")},
    {MsgId::DeathWalkedIntoInfected, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Walked right into that one, didn't you?")},
    {MsgId::DeathLinkedIntoVirus, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "That was a trapped link set up by those nasty viruses!  You are dead!")},
    {MsgId::DeathLinkedIntoInfected, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "That link lead you right to an infected site!  You are dead!")},
    {MsgId::DeathCaughtWaiting, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "Sleeping mice make easy prey for those nasty little viruses!")},
    {MsgId::DeathOther, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "You are one dead little mouse!")},
    {MsgId::GameOver, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Soul file irretrievable! Game Over!")},
    {MsgId::PlayAnother, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Would you like to play another game?")},
    {MsgId::NoLinkBonus, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Amazing!  You hit the site without having to link!")},
    {MsgId::ReconnectAtMaximum, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "This is unheard of!  You have earned an extra reconnect but you already have "
                                    "the maximum number of reconnects!")},
    {MsgId::ExtraReconnect, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "Unbelieveable!  You have earned an extra reconnect!")},
    {MsgId::KeepGoing, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Keep going, webmaster!")},
    {MsgId::NewHighScore, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Well done!  A new high score!")},
    {MsgId::AddedToLists, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "You shall be added to the webmaster lists!")},
    {MsgId::ClearPersonalEasy, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "Are you sure that you want to clear all of your personal, easy difficulty "
                                    "webmaster list?")},
    {MsgId::ClearPersonalNormal, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "Are you sure that you want to clear all of your personal, normal difficulty "
                                    "webmaster list?")},
    {MsgId::ClearPersonalHard, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "Are you sure that you want to clear all of your personal, hard difficulty "
                                    "webmaster list?")},
    {MsgId::ClearPersonalNightmare, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "Are you sure that you want to clear all of your personal, nightmare "
                                    "difficulty webmaster list?")},
    {MsgId::ClearAllTimeEasy, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "Are you sure that you want to clear all of the all-time, easy difficulty "
                                    "webmaster list?")},
    {MsgId::ClearAllTimeNormal, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "Are you sure that you want to clear all of the all-time, normal difficulty "
                                    "webmaster list?")},
    {MsgId::ClearAllTimeHard, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "Are you sure that you want to clear all of the all-time, hard difficulty "
                                    "webmaster list?")},
    {MsgId::ClearAllTimeNightmare, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "Are you sure that you want to clear all of the all-time, nightmare difficulty "
                                    "webmaster list?")},
    {MsgId::ClearAllLists, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "Are you sure that you want to clear ALL of the webmaster lists?")},
    {MsgId::HighScoreFileFailed, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Failed to open high score file")},
    {MsgId::FileErrorOverflow, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Overflow")},
    {MsgId::FileErrorSubscript, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Subscript out of range")},
    {MsgId::FileErrorTypeMismatch, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Type mismatch")},
    {MsgId::FileErrorNotFound, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "File not found")},
    {MsgId::FileErrorDeviceIO, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Device I/O error")},
    {MsgId::FileErrorDiskFull, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Disk full")},
    {MsgId::FileErrorPastEnd, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Input past end of file")},
    {MsgId::FileErrorAccess, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Path/File access error")},
    {MsgId::UnknownError, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "unknown error")},
    {MsgId::DebugOpenFailed, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Failed to open debug log")},
    {MsgId::CheckFileAccess, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Please check file I/O accessability")},
    {MsgId::NewGameEndsGame, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "Starting a new game will end the game in progress.")},
    {MsgId::EndCurrentGame, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Do you want to end the current game?")},
    {MsgId::QuitLosesGame, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "Are you sure you want to quit and loose your game in progress?")},
    {MsgId::DifficultyEasyNewGame, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "Changing the game difficulty to easy will start a new game.")},
    {MsgId::DifficultyNormalNewGame, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "Changing the game difficulty to normal will start a new game.")},
    {MsgId::DifficultyHardNewGame, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "Changing the game difficulty to hard will start a new game.")},
    {MsgId::DifficultyNightmareNewGame, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "Changing the game difficulty to nightmare will start a new game.")},
    {MsgId::LoseGameInProgress, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "Are you sure you want to loose your game in progress?")},
    {MsgId::SaveLogFile, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Would you like to save the existing log file?")},
    {MsgId::SaveTempProfileFirst, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "Do you want to save your current temporary control profile before selecting a "
                                    "new one?")},
    {MsgId::TempProfileNotSaved, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "Your current control settings have not been saved as a permant profile and "
                                    "will not be available the next time you launch Ombrix.")},
    {MsgId::SaveThemNow, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "Do you wish to save them now?  (Click 'yes' to create a new control profile "
                                    "or 'no' to continue playing with your temporary settings.)")},
    {MsgId::ControlsHelpKeys, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "Tansy (the mouse character which is you) is controlled entirely by the "
                                    "keyboard.  Included on the controls window is the complete set of commands "
                                    "used to control Tansy and their current settings.  Change the key mappings "
                                    "for those commands by selecting the appropriate command with the mouse and "
                                    "then either pressing the desired key or selecting from the dropdown list to "
                                    "use one of the available special keys.")},
    {MsgId::ControlsHelpProfiles, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "You can select one of the default control profiles from the list in the upper "
                                    "left of the window or you can make your own conrol profile.  Custom profiles "
                                    "can be saved using the 'Save Profile' button so that it can be easilly "
                                    "recalled by later games.")},
    {MsgId::ControlsHelpMore, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "Refer to the Ombrix help file for more information about the games commands "
                                    "and how to play Ombrix.")},
    {MsgId::NoSelection, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "You have not made any selection.")},
    {MsgId::TypeOrChoose, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "Please type your selection or choose a selection from the list.  Click "
                                    "'Cancel' to abort.")},
    {MsgId::ReservedProfileName, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "You cannot use a profile name reserved for the default configurations.")},
    {MsgId::SelectDifferentName, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Please select a different profile name.")},
    {MsgId::ClickNoForOtherName, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "(Click 'No' to choose a different profile name to save as)")},
    {MsgId::AboutWrittenBy, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Written by: the Ombrix developers")},
    {MsgId::AboutSource, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "The source and the latest version come with the Ombrix project's source tree.")},
    {MsgId::AboutThanksMakers, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "Thanks to the makers of Qt, eSpeak NG, SoX, LAME and libmpg123,"), 8},
    {MsgId::AboutThanksPlayers, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "and to everyone who plays Tansy's game."), 8},
    {MsgId::CreditsDevelopment, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "--Game Development--")},
    {MsgId::CreditsDesign, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "Design and Programming . . . . . . the Ombrix developers")},
    {MsgId::CreditsBasedOn, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "Based on . . . . . . the classic terminal chase games by their many authors")},
    {MsgId::CreditsHelpFile, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Help file . . . . . . the Ombrix developers")},
    {MsgId::CreditsCipher, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Cipher code . . . . . . the Ombrix developers")},
    {MsgId::CreditsProgBar, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "ProgBar object . . . . . . the Ombrix developers, on Qt Widgets")},
    {MsgId::CreditsArt, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "--Art--")},
    {MsgId::CreditsTansy, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "Tansy, Dead Tansy & Infected Server . . . . . . the Ombrix developers")},
    {MsgId::CreditsVirus, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Virus . . . . . . the Ombrix developers")},
    {MsgId::CreditsSound, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "--Sound--")},
    {MsgId::CreditsVoice, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "Computer Voice . . . . . . eSpeak NG, with effects by SoX, encoded by LAME, "
                                    "played by libmpg123 and Qt")},
    {MsgId::SiteHitNumber, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "Congradulations!  You have eluded the viruses and hit site number %1!")},
    {MsgId::ReconnectsLeft, kBox,
     QT_TRANSLATE_N_NOOP("frmMsgBox", "Life program re-initialized. You now have %n reconnects remaining. Get "
                                      "ready to try again!")},
    {MsgId::BonusAwarded, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Bonus %1 points awarded!")},
    {MsgId::FewMovesBonus, kBox, QT_TRANSLATE_N_NOOP("frmMsgBox", "Good job!  You hit the site making only %n moves!")},
    {MsgId::PointsInstead, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "You get %1 extra points instead!")},
    {MsgId::InvalidScoreEvent, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Invalid score event [%1]")},
    {MsgId::ErrorNumber, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Error #%1")},
    {MsgId::OptionsOpenFailed, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "Error opening the options file (%1).  Default game option profile will be "
                                    "used.")},
    {MsgId::ErrorNumbered, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Error (%1): %2")},
    {MsgId::OptionsSaveFailed, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "Error saving the options file (%1).  Your settings of this session could not "
                                    "be kept.")},
    {MsgId::ErrorReason, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Error: %1")},
    {MsgId::AbandonForStartSite, kBox,
     QT_TRANSLATE_N_NOOP("frmMsgBox", "Would you like to abandon your current game and start a new one with %n "
                                      "sites already hit?")},
    {MsgId::OverwriteProfile, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "Are you sure you want to overwrite your existing %1 profile?")},
    {MsgId::DeleteProfile, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "Are you sure you want to delete the '%1' control profile?")},
    {MsgId::Version, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Version %1")},
    {MsgId::DamagedCopyKept, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "A copy of the damaged file was kept as %1.")},
    {MsgId::DamagedCopyFailed, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "No copy of the damaged file could be made (%1); it is not replaced until one "
                                    "can be.")},
    {MsgId::PathLine, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "Path: %1")},
    {MsgId::DebugWriteFailed, kBox,
     QT_TRANSLATE_NOOP("frmMsgBox", "Writing the debug log failed (%1).  The log stops here and goes on after a line "
                                    "marking the gap once it can be written again.")},
    {MsgId::FileRefused, kBox, QT_TRANSLATE_NOOP("frmMsgBox", "%1: %2")},
    {MsgId::ReasonNotPlainFile, kFileFailure,
     QT_TRANSLATE_NOOP("FileFailure", "not a plain file (a folder, a device, a pipe or a socket); it is left alone")},
    {MsgId::ReasonTooLarge, kFileFailure,
     QT_TRANSLATE_NOOP("FileFailure", "larger than 64 MB, more than any file of the game; it is left alone")},
    {MsgId::AlreadyRunningPid, kFolderLock,
     QT_TRANSLATE_NOOP("FolderLock", "Ombrix is already running from this folder (process %1).  "
                                     "Close it before starting another.")},
    {MsgId::AlreadyRunning, kFolderLock,
     QT_TRANSLATE_NOOP("FolderLock", "Ombrix is already running from this folder.  Close it before starting "
                                     "another.")},
};

// The rows by id, nullptr where the table has none.
const std::array<const MsgRow*, size_t(MsgId::Count)>& RowsById()
{
    // The index is built once, on the first call, and C++ makes the initialisation of a local
    // static thread-safe. The table is constexpr and has static storage, so the row pointers kept
    // here hold until the program ends.
    static const auto rows = [] {
        // The empty braces set every entry to nullptr. An id that gets no row in the loop below
        // keeps that value, and this is how FindMsgRow can report a missing row.
        std::array<const MsgRow*, size_t(MsgId::Count)> byId{};
        // The table's order does not matter, since each row is filed under its own id. If two rows
        // had the same id, the later one would win. The bound test keeps an id at or past Count
        // from writing outside the array.
        for (const MsgRow& row : kMsgTable)
            if (size_t(row.id) < byId.size()) byId[size_t(row.id)] = &row;
        // Returning the array by value is harmless, because its pointers lead into kMsgTable and
        // not into the local array.
        return byId;
    }();
    // The caller gets a reference to the one static array, so a lookup costs an index and no copy.
    return rows;
}

// FillMsgLine takes a pointer to a function of the id alone, while EnglishMsgLine also has an
// argument list, and a function pointer cannot use a default argument. This wrapper supplies the
// matching signature. The outer line's arguments are not passed on, so a text used as an argument
// cannot draw on them for placeholders of its own.
QString EnglishFixed(MsgId id)
{
    return EnglishMsgLine(id);
}

} // namespace

// The span is a view that owns nothing, and it stays valid for the whole run because it covers the
// static table. Rows come in the table's order, so a position in the span must not be taken for a
// MsgId; use FindMsgRow to go from an id to its row.
std::span<const MsgRow> MsgTable()
{
    // The span takes its length from the array's type, so a row added to the table is included
    // without a count to update here.
    return kMsgTable;
}

// The result is nullptr both for a value outside the enum's range and for a valid id without a
// row, so callers have to test it before use. The row belongs to the static table and must not be
// freed.
const MsgRow* FindMsgRow(MsgId id)
{
    // The range test has to come before the index. The cast to size_t turns a negative value into
    // a very large one, so a single comparison rejects values on both sides of the range.
    return size_t(id) < size_t(MsgId::Count) ? RowsById()[size_t(id)] : nullptr;
}

// Whether a message takes a count is read from its English text and not from a flag, so the "%n"
// in the table is what decides. For example, FewMovesBonus ("making only %n moves!") gives true,
// and BonusAwarded, with only "%1", gives false. Taking "%n" out of a source text therefore
// changes the answer here too.
bool MsgHasCount(const MsgRow& row)
{
    return std::strstr(row.source, "%n") != nullptr;
}

// The pointer itself is tested, not the string behind it, so a name needs nullptr as its context
// and an empty string would not do. GameName is the one row in the table marked this way.
bool MsgIsName(const MsgRow& row)
{
    return row.context == nullptr;
}

// The result is an id and not a text, so the caller can put it into a message that is rendered
// later in whichever language applies. Only the error's number is looked at; nothing else in err
// affects the choice.
MsgId FileErrorDescription(const FileError& err)
{
    // Each number handled here has its own row in the table. A new number needs a MsgId, a table
    // row and a case; with the id and the case but no row, EnglishMsgLine would give an empty
    // text.
    switch (err.nNumber) {
    case 6: return MsgId::FileErrorOverflow;
    case 9: return MsgId::FileErrorSubscript;
    case 13: return MsgId::FileErrorTypeMismatch;
    case 53: return MsgId::FileErrorNotFound;
    case 57: return MsgId::FileErrorDeviceIO;
    case 61: return MsgId::FileErrorDiskFull;
    case 62: return MsgId::FileErrorPastEnd;
    case 75: return MsgId::FileErrorAccess;
    // A number without a case, 0 included, still gets a readable text ("unknown error"), so a
    // message built around the description is never left with a hole.
    default: return MsgId::UnknownError;
    }
}

// The argument comes in one of two forms. A refusal gives a MsgId, which is turned into words only
// when the line is filled and so follows the language of that line; for other failures the
// argument is made from failure.Reason(). RefusalLine relies on the first form for each refusal.
MsgArg FailureReason(const FileFailure& failure)
{
    // There is no default label, so a compiler that checks switches over enums can point out a
    // refusal added later without a case. Such a value would leave the switch and end at Reason()
    // below.
    switch (failure.refusal) {
    case FileFailure::Refusal::NotPlainFile: return MsgId::ReasonNotPlainFile;
    case FileFailure::Refusal::TooLarge: return MsgId::ReasonTooLarge;
    // None means that the file layer did not turn the file down, so no fixed text applies and the
    // failure's own reason is used.
    case FileFailure::Refusal::None: break;
    }
    return failure.Reason();
}

// This gives the refusal as a separate message line, for example "larger than 64 MB, more than any
// file of the game; it is left alone". An empty optional means there is no such line to add, so
// the caller must check before using the value.
std::optional<MsgPart> RefusalLine(const FileFailure& failure)
{
    // This test must stay ahead of the Fixed() call below: without a refusal, FailureReason
    // answers with Reason() and not with one of the two fixed ids.
    if (failure.refusal == FileFailure::Refusal::None) return std::nullopt;
    // The id is taken out of the argument and becomes the line's own id. The argument list is
    // empty because neither refusal text has a placeholder. A new refusal kind needs its case in
    // FailureReason first, or Fixed() would be asked of an argument that was not built from an id.
    return MsgPart{FailureReason(failure).Fixed(), {}};
}

// The row supplies only the indent; the wording comes in as text, so a translated wording can be
// filled by the same code. fixedText renders arguments that are themselves messages and should
// give the same language as text, or the line would mix two. The string is taken by value because
// the placeholders are replaced in it.
QString FillMsgLine(const MsgRow& row, QString text, const QList<MsgArg>& args, QString (*fixedText)(MsgId id))
{
    // Only texts and fixed messages are collected here, in argument order. A count takes no
    // number: with a count of 4 followed by the text "x", the 4 goes to "%n" and "x" still fills
    // "%1".
    QStringList texts;
    for (const MsgArg& a : args) {
        switch (a.ArgKind()) {
        case MsgArg::Kind::Text: texts << a.Text(); break;
        // The id is rendered now through the caller's function, and from here on the result is
        // treated like any other text.
        case MsgArg::Kind::Fixed: texts << fixedText(a.Fixed()); break;
        // Every "%n" is replaced at once, so a second count would find none left. This happens
        // before any text is inserted, which means that a file name or other argument containing
        // "%n" is not altered.
        case MsgArg::Kind::Count: text.replace(QStringLiteral("%n"), QString::number(a.Count())); break;
        }
    }
    // The texts in one step, so that a text holding "%2" stays as it is.
    switch (texts.size()) {
    // Without texts the line is left alone, so a "%1" in a message given no arguments is shown as
    // it stands.
    case 0: break;
    case 1: text = text.arg(texts[0]); break;
    // The two-argument form of arg() fills both places in a single pass. With "%1: %2", the texts
    // "a%2.txt" and "Disk full" give "a%2.txt: Disk full"; two chained calls would put "Disk full"
    // inside the file name as well.
    case 2: text = text.arg(texts[0], texts[1]); break;
    // Three texts is the most that a line takes, and a fourth or later one is not used. The
    // table's own texts go no higher than "%2". A message with more places needs another case
    // here.
    default: text = text.arg(texts[0], texts[1], texts[2]); break;
    }
    // The indent is added last and from the row, so translators need not repeat the spaces in
    // their texts. The two thanks lines of the About box have an indent of 8 and start with eight
    // spaces.
    return QString(row.nIndent, QLatin1Char(' ')) + text;
}

// This is the English path for a single line: find the row, decode its source, then let
// FillMsgLine put in the arguments and the indent. EnglishText, EnglishTitle and EnglishFixed all
// go through it, so a change here reaches lines, titles and inserted texts alike.
QString EnglishMsgLine(MsgId id, const QList<MsgArg>& args)
{
    const MsgRow* row = FindMsgRow(id);
    // An id without a row gives an empty string and no error. Inside a message the line break
    // around it remains, so a forgotten table row shows up as a blank line.
    if (!row) return QString();
    // The source is a plain char string and is decoded as UTF-8, so non-ASCII characters in the
    // table must be stored in that encoding. EnglishFixed is passed along so that inserted
    // messages come out in English too.
    return FillMsgLine(*row, QString::fromUtf8(row->source), args, &EnglishFixed);
}

// The message's parts are rendered one by one and joined with the line end that the message itself
// names, so the caller decides what separates the lines. A message without parts gives an empty
// string.
QString EnglishText(const Message& msg)
{
    QString text;
    const QList<MsgPart>& parts = msg.Parts();
    // The loop counts by index because the first part is treated differently from the rest.
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // The break goes in front of each part but the first, so the text does not end with a line
        // end.
        if (i > 0) text += msg.LineEnd();
        // A second break on top of the normal one leaves an empty line. Parts A, B and C with the
        // flag set on B come out as A, an empty line, B, C. On the first part the flag adds a
        // single break, so the text then starts with an empty line.
        if (parts[i].bBlankBefore) text += msg.LineEnd();
        text += EnglishMsgLine(parts[i].id, parts[i].args);
    }
    return text;
}

// Titles live in the same table as the lines and are rendered the same way, but no arguments are
// given. A title's text should therefore have no placeholders, as they would be shown unfilled. An
// id without a row gives an empty title.
QString EnglishTitle(MsgId title)
{
    return EnglishMsgLine(title);
}
