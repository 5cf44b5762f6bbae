// The options file: one quoted key and one value per line, CR LF line ends,
// texts quoted and numbers bare. Texts are single-byte (Latin-1); a
// character outside it is written as "?". A double quote inside a text is
// written doubled (""), which the reader takes back as one quote, so every
// name reads back as written and no entry shifts; files without quotes in
// their texts read exactly as they always did.
#include "options/optionsfile.h"

#include <QFile>

#include <cerrno>

#include "debuglog/debuglog.h"
#include "platform/diskfile.h"
#include "platform/textformat.h"
#include "platform/version.h"
#include "screen/seam.h"
#include "screen/view.h"

namespace {

// The binding a file key stands for, compared exactly, or nullptr.
int16_t ControlProfile::*BindingField(const QString& key)
{
    for (const KeyBinding& b : kKeyBindings)
        if (key == QLatin1String(b.szFileKey)) return b.field;
    return nullptr;
}

// A profile's own settings as the file spells them: a text, a number or a
// flag, in the order they are written. Those before the control profile
// blocks and those after them; the reader takes them in any order.
struct ProfileSetting {
    const char* szKey;
    QString OptionProfile::*text = nullptr;
    int16_t OptionProfile::*number = nullptr;
    bool OptionProfile::*flag = nullptr;
};

constexpr ProfileSetting kSettingsBeforeBlocks[] = {
    {.szKey = "UserName", .text = &OptionProfile::szUserName},
    {.szKey = "Password", .text = &OptionProfile::szPassword},
    {.szKey = "ControlProfileNum", .number = &OptionProfile::nProfile},
    {.szKey = "ControlProfileName", .text = &OptionProfile::szProfile},
};

constexpr ProfileSetting kSettingsAfterBlocks[] = {
    {.szKey = "Debug", .flag = &OptionProfile::bDebug},
    {.szKey = "Diff", .number = &OptionProfile::nDiff},
    {.szKey = "Grid", .flag = &OptionProfile::bGrid},
    {.szKey = "Sound", .flag = &OptionProfile::bSound},
    {.szKey = "StartSite", .number = &OptionProfile::nStartSite},
    {.szKey = "MapSize", .number = &OptionProfile::nMapSize},
    {.szKey = "DownServers", .flag = &OptionProfile::bDownServers},
    {.szKey = "Safe", .flag = &OptionProfile::bSafe},
};

// The profile setting a file key stands for, compared exactly, or nullptr.
const ProfileSetting* SettingOfKey(const QString& key)
{
    for (const ProfileSetting& s : kSettingsBeforeBlocks)
        if (key == QLatin1String(s.szKey)) return &s;
    for (const ProfileSetting& s : kSettingsAfterBlocks)
        if (key == QLatin1String(s.szKey)) return &s;
    return nullptr;
}

class OptionsWriter {
public:
    void TextLine(const char* key, const QString& value) { Line(key, QuoteField(value)); }
    void NumberLine(const char* key, int value) { Line(key, QByteArray::number(value)); }
    void FlagLine(const char* key, bool value) { NumberLine(key, value ? -1 : 0); }
    template <std::size_t N>
    void Settings(const ProfileSetting (&table)[N], const OptionProfile& op)
    {
        for (const ProfileSetting& s : table) {
            if (s.text) TextLine(s.szKey, op.*s.text);
            else if (s.number) NumberLine(s.szKey, op.*s.number);
            else FlagLine(s.szKey, op.*s.flag);
        }
    }
    QByteArray bytes;

private:
    void Line(const char* key, const QByteArray& value)
    {
        bytes += '"';
        bytes += key;
        bytes += "\",";
        bytes += value;
        bytes += "\r\n";
    }
};

// A stored ControlProfileNum that names no profile, or the temporary
// profile (whose keys are never stored, so it comes back blank), would
// leave the player without a working key; such a profile falls back to
// profile 1.
void RepairProfileInUse(OptionProfile& op)
{
    if (op.nProfile >= 1 && op.nProfile < op.cpProfiles.size()) return;
    if (op.cpProfiles.size() < 2) InitControlProfiles(op.cpProfiles);
    op.nProfile = 1;
    op.szProfile = op.cpProfiles[1].szName;
}

// An options file that failed to load is kept as ombrix.opt.damaged (then
// .damaged.2, ...; the same damage once) before a save replaces it, so no
// profile it holds is lost to the defaults. When the load cannot make the
// copy, it is owed: the next save makes it first or fails. gOwed holds the
// bytes, or is null when the file could not be read (it is read again).
bool gbOweCopy = false;
QByteArray gOwed;

// Keeps the copy of a file the load could not take in (null bytes: one it
// could not read, with readFailure saying why); the line the load's box
// adds about it.
QString KeepDamaged(const QByteArray& stored, const FileFailure& readFailure)
{
    QString keptAs;
    FileFailure failure = readFailure;
    if (!stored.isNull() && KeepDamagedCopy(kOptionsFileName, stored, keptAs, failure))
        return QStringLiteral("A copy of the damaged file was kept as ") + keptAs + QLatin1Char('.');
    gbOweCopy = true;
    gOwed = stored;
    return QStringLiteral("No copy of the damaged file could be made (") + failure.Path() + QStringLiteral(": ") +
           failure.Reason() + QStringLiteral("); it is not replaced until one can be.");
}

// Makes the copy a failed load still owes, before a save replaces the file.
bool CopyOwed(FileFailure& failure)
{
    if (!gbOweCopy) return true;
    QByteArray stored = gOwed;
    if (stored.isNull() && !ReadFileBytes(kOptionsFileName, stored, failure)) {
        // Gone since: nothing is left to keep.
        if (failure.nErrno != ENOENT || failure.refusal != FileFailure::Refusal::None) return false;
        stored = QByteArray();
    }
    QString keptAs;
    if (!stored.isEmpty() && !KeepDamagedCopy(kOptionsFileName, stored, keptAs, failure)) return false;
    gbOweCopy = false;
    gOwed = QByteArray();
    return true;
}

} // namespace

bool ParseOptions(const QByteArray& bytes, QList<OptionProfile>& opts, int16_t& nOpt, FileError& err)
{
    if (opts.isEmpty()) {
        opts.append(OptionProfile{});
        InitOptionProfile(opts[0]);
    }
    FieldReader reader(bytes);
    int16_t nCur = 0;
    qsizetype nCP = 0;
    TextField key;
    TextField value;

    auto fail = [&err](const FileError& e) {
        err = e;
        return false;
    };

    while (reader.Next(key)) {
        if (!reader.Next(value)) return fail(FileError::InputPastEnd());
        const QString& k = key.text;
        const double number = LeadingNumber(value.text);
        const std::optional<double> whole = WholeNumber(value.text);
        const bool flag = whole.has_value() && *whole != 0.0;
        const std::optional<int16_t> n16 = RoundToInt16(number);

        auto num16 = [&](int16_t& dst) {
            if (!n16) return fail(FileError::Overflow());
            dst = *n16;
            return true;
        };

        if (k == QLatin1String("Version")) {
            // Nothing to do: every version reads the same format.
        } else if (k == QLatin1String("LastOption")) {
            if (!num16(nOpt)) return false;
        } else if (k == QLatin1String("OptionNum")) {
            if (!num16(nCur)) return false;
            if (nCur < 0) return fail(FileError::SubscriptOutOfRange());
            // A new index grows the list; every new entry starts with the
            // defaults, so no entry is ever left without its control
            // profiles. The entries share one default record until changed.
            if (opts.size() <= nCur) {
                OptionProfile fresh;
                InitOptionProfile(fresh);
                while (opts.size() <= nCur) opts.append(fresh);
            }
        } else if (k == QLatin1String("ControlProfileBegin")) {
            // The number on this line is not used: blocks take the next
            // free index in the order they come.
            nCP = opts[nCur].cpProfiles.size();
            opts[nCur].cpProfiles.append(ControlProfile{});
        } else if (k == QLatin1String("CPName")) {
            if (nCP >= opts[nCur].cpProfiles.size()) return fail(FileError::SubscriptOutOfRange());
            opts[nCur].cpProfiles[nCP].szName = value.text;
        } else if (int16_t ControlProfile::*field = BindingField(k)) {
            if (nCP >= opts[nCur].cpProfiles.size()) return fail(FileError::SubscriptOutOfRange());
            if (!num16(opts[nCur].cpProfiles[nCP].*field)) return false;
        } else if (const ProfileSetting* setting = SettingOfKey(k)) {
            OptionProfile& op = opts[nCur];
            if (setting->text) op.*setting->text = value.text;
            else if (setting->number && !num16(op.*setting->number)) return false;
            else if (setting->flag) op.*setting->flag = flag;
        }
        // Any other key, letter case included, is not ours and is skipped.
    }

    if (nOpt < 0 || nOpt >= opts.size()) return fail(FileError::SubscriptOutOfRange());
    for (OptionProfile& op : opts) RepairProfileInUse(op);
    return true;
}

QByteArray OptionsFileBytes(const QList<OptionProfile>& opts, int16_t nOpt)
{
    OptionsWriter w;
    w.TextLine("Version", kProgramVersion);
    w.TextLine("LastOption", FormatSignedField(nOpt));
    for (qsizetype i = 0; i < opts.size(); ++i) {
        const OptionProfile& op = opts[i];
        w.NumberLine("OptionNum", static_cast<int>(i));
        w.Settings(kSettingsBeforeBlocks, op);
        // The temporary and the built-in profiles are never stored.
        for (qsizetype j = kFirstCustomProfile; j < op.cpProfiles.size(); ++j) {
            const ControlProfile& cp = op.cpProfiles[j];
            w.NumberLine("ControlProfileBegin", static_cast<int>(j));
            w.TextLine("CPName", cp.szName);
            for (int row : kBindingFileOrder) {
                const KeyBinding& b = kKeyBindings[row];
                w.NumberLine(b.szFileKey, cp.*b.field);
            }
        }
        w.Settings(kSettingsAfterBlocks, op);
    }
    return w.bytes;
}

void LoadOptions()
{
    // The file is read into a copy, so a failure keeps nothing of it.
    QList<OptionProfile> opts = gopOpts;
    int16_t nOpt = gnOpt;
    gbOweCopy = false;
    gOwed = QByteArray();
    QByteArray bytes;
    FileError err;
    // Read through the file layer the saves use: the bare name goes to the
    // system as bytes, and the tests' fault seam sees the read too.
    FileFailure failure;
    const bool bRead = ReadFileBytes(kOptionsFileName, bytes, failure);
    if (!bRead) err = failure.Error();
    if (!bRead || !ParseOptions(bytes, opts, nOpt, err)) {
        QString note;
        if (!bRead && failure.refusal == FileFailure::Refusal::NotPlainFile)
            note = failure.Path() + QStringLiteral(": ") + failure.Reason();
        // A file that is there and is not what the game wrote is kept; a
        // missing one and a folder, a device or the like (which no save
        // replaces) need no copy.
        const bool bNotThere = !bRead && ((failure.nErrno == ENOENT && failure.refusal == FileFailure::Refusal::None) ||
                                          failure.refusal == FileFailure::Refusal::NotPlainFile);
        if (!bNotThere) {
            const QString kept = KeepDamaged(bRead ? bytes : QByteArray(), failure);
            note += (note.isEmpty() ? QString() : QStringLiteral("\n")) + kept;
        }
        ShowMsg(QStringLiteral("Error opening the options file (") + kOptionsFileName +
                    QStringLiteral(").  Default game option profile will be used.\n\nError (") +
                    QString::number(err.nNumber) + QStringLiteral("): ") + err.szDescription +
                    (note.isEmpty() ? QString() : QStringLiteral("\n") + note),
                kMsgOk, QStringLiteral("Error: LoadOptions"), QStringLiteral("powerup2.mp3"));
        ResetOptionsModule();
        return;
    }
    gopOpts = std::move(opts);
    gnOpt = nOpt;
    gnOptMax = static_cast<int16_t>(gopOpts.size() - 1);

    if (!CurOpts().bDebug) return;
    DebugOpen(false, true);
    if (CurOpts().bDebug) {
        View().SetDebugMenuOn(true);
        DebugWrite(DebugRec(QStringLiteral("LoadOptions"))
                       .Var(1, QStringLiteral("gnOpt"), gnOpt)
                       .Var(2, QStringLiteral("gnOptMax"), gnOptMax));
    } else {
        ShowDebugOpenFailed();
    }
}

void ForgetOwedOptionsCopy()
{
    gbOweCopy = false;
    gOwed = QByteArray();
}

bool SaveOptions(QString* szError)
{
    if (DebugOn()) {
        DebugWrite(DebugRec(QStringLiteral("SaveOptions"), true)
                       .Var(1, QStringLiteral("gnOpt"), gnOpt)
                       .Var(2, QStringLiteral("UBound(gopOpts)"), gnOptMax));
    }
    const QByteArray bytes = OptionsFileBytes(gopOpts, gnOpt);
    // Written whole under a new name, synced and renamed over the old file
    // (the target of a link at the name, in its own folder), so a crash or a
    // full disk never leaves a broken file and a failure keeps the old one.
    // The file holds the password: its owner alone may read it, unless the
    // player gave a linked file another mode. A failure names its path.
    // A file the load could not take in is copied first.
    FileFailure failure;
    if (CopyOwed(failure) && ReplaceFile(kOptionsFileName, bytes, 0600, failure)) return true;
    if (szError) *szError = failure.Path() + QStringLiteral(": ") + failure.Reason();
    return false;
}
