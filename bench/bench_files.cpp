// The game's two files without and with the disk: scrambling and
// unscrambling the 80-entry webmaster-list text (and the Cipher steps on
// their own), and reading and writing the options file, from a byte buffer
// and through LoadOptions / SaveOptions in a temporary current directory.
// Prints the median of many repetitions of each, in microseconds.
//
//   bench_files [repetitions]     (default 2000)
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "options/optionsfile.h"
#include "state/profiles.h"
#include "score/cipher.h"
#include "score/highscorefile.h"
#include "score/highscores.h"
#include "screen/view.h"

namespace {

// Something the optimiser cannot see through, so that the measured work is
// kept even when its result is otherwise unused.
volatile qsizetype gSink = 0;

double MedianMicros(int reps, const std::function<void()>& work)
{
    for (int i = 0; i < std::max(1, reps / 20); ++i) work();  // warm-up
    std::vector<double> us;
    us.reserve(reps);
    for (int i = 0; i < reps; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        work();
        const auto t1 = std::chrono::steady_clock::now();
        us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    std::nth_element(us.begin(), us.begin() + reps / 2, us.end());
    return us[reps / 2];
}

void Report(const char* what, double us)
{
    std::printf("  %-58s median %9.2f us\n", what, us);
}

// A full table: every one of the 80 entries holds a score, a site count and
// a name of ordinary length, some with a comma or a double quote in them.
void FillTable(HighScoreTable& table)
{
    const char* names[] = {"Guest", "Anna K.", "zero \"cool\"", "The Webmaster, Esq.", "m4xw3ll",
                           "J\xE9r\xF4me", "root", "A very long webmaster name here"};
    int n = 0;
    for (int kind = 0; kind < kHighScoreTypes; ++kind)
        for (int diff = 1; diff <= 4; ++diff)
            for (int slot = 1; slot <= kHighScoreSlots; ++slot, ++n) {
                HighScoreRec& rec = table[kind][diff][slot];
                rec.lScore = 2000000 - 17389 * n;
                rec.nSites = int16_t(80 - n % 50);
                rec.szWebmaster = QString::fromLatin1(names[n % 8]);
            }
}

// A player's list after some use: the temporary profile and four stored
// ones, each with the built-in control profiles and three custom ones.
QList<OptionProfile> PlayerProfiles()
{
    QList<OptionProfile> list;
    const char* users[] = {"(Temporary)", "Guest", "Anna", "Max", "Kid brother"};
    for (int i = 0; i < 5; ++i) {
        OptionProfile op;
        InitOptionProfile(op);
        op.szUserName = QString::fromLatin1(users[i]);
        op.szPassword = i ? QStringLiteral("secret%1").arg(i) : QString();
        op.nDiff = int16_t(1 + i % 4);
        op.bSound = false;
        op.nStartSite = int16_t(i * 2);
        for (int c = 0; c < 3; ++c) {
            ControlProfile cp = op.cpProfiles[1 + c];
            cp.szName = QStringLiteral("My keys %1").arg(c + 1);
            cp.nLink = int16_t('z' - c);
            op.cpProfiles.append(cp);
        }
        op.nProfile = kFirstCustomProfile;
        op.szProfile = op.cpProfiles[kFirstCustomProfile].szName;
        list.append(op);
    }
    return list;
}

// The list as start-up builds it before the file is read over it.
QList<OptionProfile> StartList()
{
    QList<OptionProfile> list(1);
    InitOptionProfile(list[0]);
    return list;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid() || !QDir::setCurrent(dir.path())) {
        std::fprintf(stderr, "bench_files: no temporary directory\n");
        return 1;
    }
    InstallView(nullptr);
    const int reps = argc > 1 ? std::max(10, atoi(argv[1])) : 2000;

    // The webmaster lists.
    static HighScoreTable table;
    FillTable(table);
    const QByteArray plain = HighScoreListText(table);
    const QByteArray stored = ScrambleHighScores(plain);
    if (UnscrambleHighScores(stored) != plain) {
        std::fprintf(stderr, "bench_files: the list text does not survive scrambling\n");
        return 1;
    }
    std::printf("webmaster lists: 80 entries, %lld bytes plain, %lld bytes scrambled; %d repetitions\n",
                static_cast<long long>(plain.size()), static_cast<long long>(stored.size()), reps);
    Report("list text from the table (HighScoreListText)",
            MedianMicros(reps, [&] { gSink = HighScoreListText(table).size(); }));
    Report("scramble the list text (ScrambleHighScores)",
            MedianMicros(reps, [&] { gSink = ScrambleHighScores(plain).size(); }));
    Report("unscramble the stored text (UnscrambleHighScores)",
            MedianMicros(reps, [&] { gSink = UnscrambleHighScores(stored).size(); }));
    static HighScoreTable parsed;
    Report("parse the plain text into the table (ParseHighScoreList)", MedianMicros(reps, [&] {
               FileError err;
               gSink = ParseHighScoreList(plain, parsed, err);
           }));
    {
        Cipher c;
        const QString key = Cipher::BuiltInKey();
        Report("Cipher: KeyString + DoXor + Stretch on the list text", MedianMicros(reps, [&] {
                   c.KeyString(key);
                   c.SetTextBytes(plain);
                   c.DoXor();
                   c.Stretch();
                   gSink = c.TextBytes().size();
               }));
        c.KeyString(key);
        c.SetTextBytes(plain);
        c.DoXor();
        c.Stretch();
        const QByteArray stretched = c.TextBytes();
        Report("Cipher: KeyString + Shrink + DoXor back", MedianMicros(reps, [&] {
                   c.KeyString(key);
                   c.SetTextBytes(stretched);
                   c.Shrink();
                   c.DoXor();
                   gSink = c.TextBytes().size();
               }));
    }
    // The whole file through the module's own load and write.
    for (int kind = 0; kind < kHighScoreTypes; ++kind)
        for (int diff = 0; diff < 5; ++diff)
            for (int slot = 0; slot <= kHighScoreSlots; ++slot) gHighScores[kind][diff][slot] = table[kind][diff][slot];
    Report("WriteHighScores (file in the current directory)", MedianMicros(reps, [] { WriteHighScores(); }));
    Report("LoadHighScores (file in the current directory)", MedianMicros(reps, [] { LoadHighScores(); }));
    if (!(gHighScores[1][4][10] == table[1][4][10])) {
        std::fprintf(stderr, "bench_files: the lists did not load back\n");
        return 1;
    }

    // The options file.
    struct Case {
        const char* name;
        QList<OptionProfile> list;
        int16_t nOpt;
    };
    const Case cases[] = {{"default list (1 profile)", StartList(), 0},
                          {"player's list (5 profiles, 8 control profiles each)", PlayerProfiles(), 2}};
    for (const Case& cs : cases) {
        const QByteArray bytes = OptionsFileBytes(cs.list, cs.nOpt);
        {
            QList<OptionProfile> back = StartList();
            int16_t nOpt = 0;
            FileError err;
            if (!ParseOptions(bytes, back, nOpt, err) || back != cs.list || nOpt != cs.nOpt) {
                std::fprintf(stderr, "bench_files: the options text does not read back (%s)\n", cs.name);
                return 1;
            }
        }
        std::printf("options file, %s: %lld bytes; %d repetitions\n", cs.name,
                    static_cast<long long>(bytes.size()), reps);
        Report("options text from the list (OptionsFileBytes)",
                MedianMicros(reps, [&] { gSink = OptionsFileBytes(cs.list, cs.nOpt).size(); }));
        Report("read the options text (ParseOptions)", MedianMicros(reps, [&] {
                   QList<OptionProfile> opts = StartList();
                   int16_t nOpt = 0;
                   FileError err;
                   gSink = ParseOptions(bytes, opts, nOpt, err) + opts.size();
               }));
        gopOpts = cs.list;
        gnOpt = cs.nOpt;
        gnOptMax = int16_t(cs.list.size() - 1);
        Report("SaveOptions (new file, then replaces the old one)", MedianMicros(reps, [] {
                   if (!SaveOptions()) std::abort();
               }));
        Report("LoadOptions (the file just written)", MedianMicros(reps, [] {
                   ResetOptionsModule();
                   LoadOptions();
               }));
        if (gopOpts != cs.list || gnOpt != cs.nOpt) {
            std::fprintf(stderr, "bench_files: the options file did not load back (%s)\n", cs.name);
            return 1;
        }
    }
    ResetOptionsModule();
    return 0;
}
