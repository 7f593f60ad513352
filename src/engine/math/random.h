#pragma once
// Seeded random numbers. Floats include both ends; integers exclude the top.
#include <cstdint>

#include "engine/math/math.h"

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);

    uint64_t Next();
    float Value();                      ///< [0, 1]
    float Range(float min, float max);  ///< [min, max]
    int Range(int min, int max);        ///< [min, max), min when max <= min
    bool Chance(float probability);
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();
    Vec2 InsideUnitCircle();
    Quat Rotation();

    /// The game's shared generator, seeded by the application (--seed).
    static Random& Shared();

private:
    uint64_t m_state[4]{};
};

}  // namespace engine
