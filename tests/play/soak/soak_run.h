#pragma once
// One soak of a seed from a new player's first city start, with the checks at its end.
#include <cstdint>

namespace soak {

/// Plays `gameSeconds` of seed `seed` and checks that objects and memory level off; SKYWARDEN_SOAK_SECONDS
/// overrides the length, for a longer look by hand.
void SoakSeed(uint64_t seed, double gameSeconds);

}  // namespace soak
