#pragma once
// The answer of every ad request: Finished means watched to the end (for a rewarded ad, the reward earned).
namespace Game {

enum class AdsResult : int { Failed = 0, Skipped = 1, Finished = 2 };

}  // namespace Game
