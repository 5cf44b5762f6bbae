#include "platform/random.h"

#include <bit>
#include <chrono>
#include <cmath>

RandomGen gRandom;

std::function<uint64_t()> gClockSeedSource = [] {
    return static_cast<uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
};

namespace {

// SplitMix64 finaliser: a good avalanche for seeding and for mixing.
uint64_t Mix(uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

} // namespace

float RandomGen::Draw()
{
    // SplitMix64 step; the top 24 bits give an exact single-precision
    // fraction strictly below 1.
    m_state += 0x9e3779b97f4a7c15ULL;
    const uint64_t z = Mix(m_state);
    return static_cast<float>(z >> 40) * (1.0f / 16777216.0f);
}

float RandomGen::DrawWithSeed(float seed)
{
    m_state = Mix(std::bit_cast<uint32_t>(seed) ^ 0x6a09e667f3bcc908ULL);
    return Draw();
}

void RandomGen::Reseed(double value)
{
    m_state = Mix(m_state ^ Mix(std::bit_cast<uint64_t>(value)));
}

void RandomGen::SetState(uint64_t state)
{
    m_state = state;
}

void RandomizeFromClock()
{
    gRandom.SetState(Mix(gClockSeedSource()));
}
