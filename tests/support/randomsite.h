// A site laid out as the game lays it out, for the benchmarks' timed turns.
#pragma once

#include <cstdint>

// From the random state `seed`, with 23 sites hit: 30 viruses at random
// and the mouse at random, the score at 0 with no extra reconnect in reach;
// returns a move key onto a cell that holds no virus and is not infected
// ('5' when every neighbour is taken).
char RandomLayout(uint64_t seed);
