#pragma once
// The random source: uniform single-precision values in [0, 1). Reseeding mixes the clock into the
// running state instead of restarting the sequence, so attempts within one clock reading still vary.
// The chart owns the one its draws use; a test seeds it or hands it values (platform/testing.h).
#include <cstdint>
#include <functional>

namespace platform {

class Random;
namespace testing {
void SeedRandom(Random& random, std::uint64_t seed);
void RouteRandom(Random& random, std::function<float()> source);
void FreezeClockForRandom(Random& random, bool frozen);
} // namespace testing

class Random {
public:
    void Randomize();
    float Rnd();

private:
    friend void testing::SeedRandom(Random& random, std::uint64_t seed);
    friend void testing::RouteRandom(Random& random, std::function<float()> source);
    friend void testing::FreezeClockForRandom(Random& random, bool frozen);
    std::uint64_t NextBits();

    std::uint64_t state_ = 0x9E3779B97F4A7C15ull;
    std::function<float()> source_; // a test's values in place of the generator's
    bool clockFrozen_ = false;      // a test's: reseeding mixes in the same clock reading
};

} // namespace platform
