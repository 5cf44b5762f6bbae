// The program's pseudo-random generator: uniform single-precision fractions
// in [0, 1), with a deterministic "draw with seed" and a "reseed" that mixes
// a number into the state. The game keeps one instance (gRandom); the text
// scrambler keeps its own of the same kind.
#pragma once

#include <cstdint>
#include <functional>

class RandomGen {
public:
    RandomGen() = default;

    // The next fraction, 0 <= r < 1.
    float Draw();
    // Sets the state from a negative seed alone (the same seed always gives
    // the same state) and returns the first fraction of the new sequence.
    float DrawWithSeed(float seed);
    // Mixes a number into the state so that the following draws depend on it.
    void Reseed(double value);
    // Sets the state directly (used for clock seeding and by tests).
    void SetState(uint64_t state);
    uint64_t State() const { return m_state; }

private:
    uint64_t m_state = 0x853c49e6748fea9bULL;
};

// The game's generator.
extern RandomGen gRandom;

// Where the clock seed comes from; tests replace it to get known layouts.
extern std::function<uint64_t()> gClockSeedSource;

// Seeds gRandom from the clock (gClockSeedSource).
void RandomizeFromClock();
