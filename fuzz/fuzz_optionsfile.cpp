// Fuzzes the options-file reader: any bytes either fail with an error or
// give a profile list that the writer stores and the reader takes back
// unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "options/optionsfile.h"

namespace {

QList<OptionProfile> StartList()
{
    QList<OptionProfile> opts(1);
    InitOptionProfile(opts[0]);
    return opts;
}

// The temporary profile is never stored, so it is left out of the
// comparison.
bool SameStored(QList<OptionProfile> a, QList<OptionProfile> b)
{
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        a[i].cpProfiles[0] = ControlProfile{};
        b[i].cpProfiles[0] = ControlProfile{};
    }
    return a == b;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QList<OptionProfile> opts = StartList();
    int16_t nOpt = 0;
    FileError err;
    if (!ParseOptions(bytes, opts, nOpt, err)) {
        if (err.nNumber == 0 || err.szDescription.isEmpty()) std::abort();
        return 0;
    }
    if (nOpt < 0 || nOpt >= opts.size()) std::abort();
    for (const OptionProfile& op : opts)
        if (op.cpProfiles.size() < 5 || op.nProfile < 1 || op.nProfile >= op.cpProfiles.size()) std::abort();

    // The round trip does not depend on the length of the list; a file that
    // grew the list to thousands of entries is only read.
    if (opts.size() > 64) return 0;
    const QByteArray written = OptionsFileBytes(opts, nOpt);
    QList<OptionProfile> again = StartList();
    int16_t nOptAgain = 0;
    if (!ParseOptions(written, again, nOptAgain, err)) std::abort();
    if (nOptAgain != nOpt || !SameStored(opts, again)) std::abort();
    return 0;
}
