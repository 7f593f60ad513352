// The long soak: two game hours of random play over eight seeds, each its own test so that they run side by side.
#include <gtest/gtest.h>

#include "play/soak/soak_run.h"

namespace {
constexpr double kLongSoak = 15 * 60;  ///< game seconds a seed
}  // namespace

TEST(Soak, Seed1) { soak::SoakSeed(1, kLongSoak); }
TEST(Soak, Seed2) { soak::SoakSeed(2, kLongSoak); }
TEST(Soak, Seed3) { soak::SoakSeed(3, kLongSoak); }
TEST(Soak, Seed4) { soak::SoakSeed(4, kLongSoak); }
TEST(Soak, Seed5) { soak::SoakSeed(5, kLongSoak); }
TEST(Soak, Seed6) { soak::SoakSeed(6, kLongSoak); }
TEST(Soak, Seed7) { soak::SoakSeed(7, kLongSoak); }
TEST(Soak, Seed8) { soak::SoakSeed(8, kLongSoak); }
