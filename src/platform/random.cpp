#include "platform/random.h"
#include "platform/testing.h"

#include <chrono>
#include <utility>

namespace platform {

// splitmix64: a full-period 64-bit sequence with well-mixed output.
std::uint64_t Random::NextBits()
{
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void Random::Randomize()
{
    const std::uint64_t now = clockFrozen_
        ? 0
        : static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // Mixing keeps the running state, so the same clock reading twice still moves the sequence on.
    state_ ^= now * 0xD6E8FEB86659FD93ull;
    NextBits();
}

float Random::Rnd()
{
    if (source_)
        return source_();
    // 24 random bits make every single-precision value k / 2^24 equally likely, all below 1.
    return static_cast<float>(NextBits() >> 40) * (1.0f / 16777216.0f);
}

void testing::SeedRandom(Random& random, std::uint64_t seed) { random.state_ = seed; }
void testing::RouteRandom(Random& random, std::function<float()> source) { random.source_ = std::move(source); }
void testing::FreezeClockForRandom(Random& random, bool frozen) { random.clockFrozen_ = frozen; }

} // namespace platform
