// Fuzzes the scrambler's Shrink on any text, and checks that Shrink undoes
// Stretch for any text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "score/cipher.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype len = bytes.size();

    Cipher shrink;
    shrink.SetTextBytes(bytes);
    shrink.Shrink();
    const qsizetype expected = len == 0 ? 0 : len - 1 - (len - 1) / 4;
    if (shrink.TextBytes().size() != expected) std::abort();

    Cipher round;
    round.SetTextBytes(bytes);
    round.Stretch();
    for (char ch : round.TextBytes())
        if (ch < ';' || ch > 'z') std::abort();
    round.Shrink();
    if (round.TextBytes() != bytes) std::abort();
    return 0;
}
