/*
 * Samples a normal distribution by rejection: it draws until a sample falls between the borders or
 * the attempts run out.
 */
#include "game/npc/arena/normal_random.h"

#include <cmath>
#include <numbers>

#include "engine/math/random.h"

namespace Brekko::AI {

float NormalRandom::Range(const GausParam& p, int maxAttemptNumber) {
    auto& random = engine::Random::Shared();
    for (int i = 0; i < maxAttemptNumber; ++i) {
        const float u1 = random.Value();
        const float u2 = random.Value();
        // Box-Muller; u2 = 0 gives an infinite sample, which the borders refuse.
        const float s =
            p.Mean + p.Deviation * std::cos(2 * std::numbers::pi_v<float> * u1) * std::sqrt(-2 * std::log(u2));
        // With the default borders, u1 = 0 and u2 = 0.5 give about 1.18, which is refused and
        // drawn again.
        if (p.LeftBord < s && s < p.RightBord) return s;
    }
    return 0;
}

}  // namespace Brekko::AI
