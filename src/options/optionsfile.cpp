// The options file: one quoted key and one value per line, CR LF line ends,
// texts quoted and numbers bare. Texts are single-byte (Latin-1); a
// character outside it is written as "?". A double quote inside a text is
// written doubled (""), which the reader takes back as one quote, so every
// name reads back as written and no entry shifts; files without quotes in
// their texts read exactly as they always did.
#include "options/optionsfile.h"

#include "debuglog/debuglog.h"
#include "platform/diskfile.h"
#include "platform/textformat.h"
#include "ui/screen/seam.h"
#include "ui/screen/view.h"

namespace {

const QString kVersion = QStringLiteral(OMBRIX_VERSION);

// The binding a file key stands for, compared exactly, or nullptr.
int16_t ControlProfile::*BindingField(const QString& key)
{
    for (const KeyBinding& b : kKeyBindings)
        if (key == QLatin1String(b.szFileKey)) return b.field;
    return nullptr;
}

class OptionsWriter {
public:
    void Text(const char* key, const QString& value) { Line(key, QuoteField(value)); }
    void Number(const char* key, int value) { Line(key, QByteArray::number(value)); }
    void Flag(const char* key, bool value) { Number(key, value ? -1 : 0); }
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

bool ReadWholeFile(const QString& name, QByteArray& bytes, FileError& err)
{
    // Through the file layer the saves use: the bare name goes to the
    // system as bytes, and the tests' fault seam sees the read too.
    FileFailure failure;
    if (ReadFileBytes(name, bytes, failure)) return true;
    err = failure.Error();
    return false;
}

void UseDefaults()
{
    gnOpt = 0;
    gnOptMax = 0;
    gopOpts.clear();
    gopOpts.append(OptionProfile{});
    InitOptionProfile(gopOpts[0]);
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
        } else if (k == QLatin1String("UserName")) {
            opts[nCur].szUserName = value.text;
        } else if (k == QLatin1String("Password")) {
            opts[nCur].szPassword = value.text;
        } else if (k == QLatin1String("ControlProfileName")) {
            opts[nCur].szProfile = value.text;
        } else if (k == QLatin1String("ControlProfileNum")) {
            if (!num16(opts[nCur].nProfile)) return false;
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
        } else if (k == QLatin1String("Debug")) {
            opts[nCur].bDebug = flag;
        } else if (k == QLatin1String("Grid")) {
            opts[nCur].bGrid = flag;
        } else if (k == QLatin1String("Sound")) {
            opts[nCur].bSound = flag;
        } else if (k == QLatin1String("DownServers")) {
            opts[nCur].bDownServers = flag;
        } else if (k == QLatin1String("Safe")) {
            opts[nCur].bSafe = flag;
        } else if (k == QLatin1String("Diff")) {
            if (!num16(opts[nCur].nDiff)) return false;
        } else if (k == QLatin1String("StartSite")) {
            if (!num16(opts[nCur].nStartSite)) return false;
        } else if (k == QLatin1String("MapSize")) {
            if (!num16(opts[nCur].nMapSize)) return false;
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
    w.Text("Version", kVersion);
    w.Text("LastOption", FormatSignedField(nOpt));
    for (qsizetype i = 0; i < opts.size(); ++i) {
        const OptionProfile& op = opts[i];
        w.Number("OptionNum", static_cast<int>(i));
        w.Text("UserName", op.szUserName);
        w.Text("Password", op.szPassword);
        w.Number("ControlProfileNum", op.nProfile);
        w.Text("ControlProfileName", op.szProfile);
        // The temporary and the built-in profiles are never stored.
        for (qsizetype j = kFirstCustomProfile; j < op.cpProfiles.size(); ++j) {
            const ControlProfile& cp = op.cpProfiles[j];
            w.Number("ControlProfileBegin", static_cast<int>(j));
            w.Text("CPName", cp.szName);
            for (int row : kBindingFileOrder) {
                const KeyBinding& b = kKeyBindings[row];
                w.Number(b.szFileKey, cp.*b.field);
            }
        }
        w.Flag("Debug", op.bDebug);
        w.Number("Diff", op.nDiff);
        w.Flag("Grid", op.bGrid);
        w.Flag("Sound", op.bSound);
        w.Number("StartSite", op.nStartSite);
        w.Number("MapSize", op.nMapSize);
        w.Flag("DownServers", op.bDownServers);
        w.Flag("Safe", op.bSafe);
    }
    return w.bytes;
}

void LoadOptions()
{
    // The file is read into a copy, so a failure keeps nothing of it.
    QList<OptionProfile> opts = gopOpts;
    int16_t nOpt = gnOpt;
    QByteArray bytes;
    FileError err;
    if (!ReadWholeFile(kOptionsFileName, bytes, err) || !ParseOptions(bytes, opts, nOpt, err)) {
        ShowMsg(QStringLiteral("Error opening the options file (") + kOptionsFileName +
                    QStringLiteral(").  Default game option profile will be used.\n\nError (") +
                    QString::number(err.nNumber) + QStringLiteral("): ") + err.szDescription,
                kMsgOk, QStringLiteral("Error: LoadOptions"), QStringLiteral("powerup2.mp3"));
        UseDefaults();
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
        ShowMsg(QStringLiteral("Failed to open debug log\nPlease check file I/O accessability"), kMsgOk,
                QStringLiteral("Error: DebugOpen"), QStringLiteral("powerup2.mp3"));
    }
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
    FileFailure failure;
    if (ReplaceFile(kOptionsFileName, bytes, 0600, failure)) return true;
    if (szError) *szError = failure.Path() + QStringLiteral(": ") + failure.Reason();
    return false;
}
