// Saturating arithmetic for the game's 16-bit and 32-bit counters: a value
// that would pass its type's range stays at the end of the range.
#pragma once

#include <cstdint>
#include <limits>

template <typename T>
constexpr T SatAdd(T a, long long b)
{
    const long long r = static_cast<long long>(a) + b;
    if (r > std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
    if (r < std::numeric_limits<T>::min()) return std::numeric_limits<T>::min();
    return static_cast<T>(r);
}

template <typename T>
constexpr T SatMul(long long a, long long b)
{
    // Operands are at most 32 bits wide here, so the product fits 64 bits.
    const long long r = a * b;
    if (r > std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
    if (r < std::numeric_limits<T>::min()) return std::numeric_limits<T>::min();
    return static_cast<T>(r);
}
