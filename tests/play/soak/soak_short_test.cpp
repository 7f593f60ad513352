// Short soaks, together ten game minutes: small enough for the sanitizer build. And the same seed, played twice,
// ends in the same state.
#include <gtest/gtest.h>

#include "play/harness/play.h"
#include "play/soak/soak_player.h"
#include "play/soak/soak_run.h"

namespace {
constexpr double kShortSoak = 200;  ///< game seconds a seed
constexpr double kTwinSoak = 60;    ///< game seconds of each of the two same-seed runs

std::string PlayAndDigest(uint64_t seed) {
    play::PlayOptions options = play::NewPlayer();
    options.seed = seed;
    play::Play p(options);
    if (!play::EnterCity(p)) return "did not reach the city";
    soak::SoakPlayer player(p, seed);
    player.Run(kTwinSoak);
    return player.Checks().Digest();
}
}  // namespace

TEST(SoakShort, Seed101) { soak::SoakSeed(101, kShortSoak); }
TEST(SoakShort, Seed202) { soak::SoakSeed(202, kShortSoak); }
TEST(SoakShort, Seed303) { soak::SoakSeed(303, kShortSoak); }

TEST(SoakShort, TheSameSeedEndsInTheSameState) {
    const std::string first = PlayAndDigest(7);
    const std::string second = PlayAndDigest(7);
    EXPECT_EQ(first, second);
}
