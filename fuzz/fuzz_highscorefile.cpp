// Fuzzes the high-score reader twice over: the bytes as a stored file
// (unscrambled, then read) and as a plain list text. Whatever the table
// read, writing it and reading it back gives the same entries.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "score/highscorefile.h"

namespace {

bool SameTable(const HighScoreTable& a, const HighScoreTable& b)
{
    for (int t = 0; t < kHighScoreTypes; ++t)
        for (int d = 1; d <= 4; ++d)
            for (int i = 1; i <= kHighScoreSlots; ++i)
                if (!(a[t][d][i] == b[t][d][i])) return false;
    return true;
}

void ReadAndCheck(const QByteArray& plain)
{
    HighScoreTable table{};
    FileError err;
    if (!ParseHighScoreList(plain, table, err)) {
        if (err.nNumber == 0) std::abort();
        return;
    }
    const QByteArray stored = ScrambleHighScores(HighScoreListText(table)) + "\r\n";
    for (qsizetype i = 0; i + 2 < stored.size(); ++i)
        if (stored[i] < ';' || stored[i] > 'z') std::abort();
    HighScoreTable again{};
    if (!ParseHighScoreList(UnscrambleHighScores(stored), again, err)) std::abort();
    if (!SameTable(table, again)) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ReadAndCheck(UnscrambleHighScores(bytes));
    ReadAndCheck(bytes);
    return 0;
}
