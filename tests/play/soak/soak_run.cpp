/*
 * Enters the city as a new player, lets a seeded SoakPlayer play, then judges the samples its
 * Watch gathered and prints the summary. The player must have finished Run before LevelOff and
 * Stats are read, since both look back over the whole run.
 */
#include "play/soak/soak_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "play/harness/play.h"
#include "play/soak/soak_player.h"

namespace soak {

namespace {
double LengthOr(double seconds) {
    const char* s = std::getenv("SKYWARDEN_SOAK_SECONDS");
    return s && *s ? std::atof(s) : seconds;
}
}  // namespace

void SoakSeed(uint64_t seed, double gameSeconds) {
    const auto wallStart = std::chrono::steady_clock::now();
    play::PlayOptions options = play::NewPlayer();
    options.seed = seed;
    play::Play p(options);
    // A failed ASSERT_TRUE returns from here at once, so nothing is played or judged without a
    // city.
    ASSERT_TRUE(play::EnterCity(p)) << p.Describe();
    SoakPlayer player(p, seed);
    player.Run(LengthOr(gameSeconds));
    const bool longRun = gameSeconds >= SoakPlayer::kLongEnoughForEverything;
    EXPECT_EQ(player.Checks().LevelOff(longRun ? kLongRunMargin : Margin{}), "") << player.Summary();
    // A long run that never got into a vehicle, died or left for the menu did not play what it is there for.
    if (longRun) {
        for (const char* kind : {"walk", "ride", "death", "menu", "arena", "minimise", "button", "key"}) {
            // A kind that was never done has no entry, and at() would throw for it, so count() is
            // asked first.
            EXPECT_GT(player.Stats().done.count(kind) ? player.Stats().done.at(kind) : 0, 0)
                << "no " << kind << " in " << player.Summary();
        }
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::fprintf(stderr, "%s\n  wall %.0f s\n", player.Summary().c_str(), wall);
}

}  // namespace soak
