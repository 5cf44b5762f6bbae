// A map position: column nX (0 leftmost) and row nY (0 top). (-1, -1), the
// default, stands for a position off the map.
#pragma once

#include <cstdint>

struct Coord {
    int16_t nX = -1;
    int16_t nY = -1;
};

constexpr Coord kOffMap{-1, -1};
