#pragma once
// A small seeded stream of chances, so every block keeps its look whatever else changes.
#include <cmath>
#include <cstdint>

#include "engine/math/math.h"

namespace Content::City {

inline uint32_t HashBits(uint32_t x) {
    x = (x ^ (x >> 16)) * 0x7feb352du;
    x = (x ^ (x >> 15)) * 0x846ca68bu;
    return x ^ (x >> 16);
}

class Dice {
public:
    explicit Dice(uint32_t seed) : m_state(HashBits(seed * 2654435761u + 1013904223u)) {}
    /// Uniform in [lo, hi).
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    /// Uniform in [0, count).
    int Below(int count) { return count <= 0 ? 0 : int(Unit() * float(count)) % count; }
    bool Chance(float p) { return Unit() < p; }
    uint32_t Bits() { return m_state = HashBits(m_state + 0x9e3779b9u); }

private:
    float Unit() { return float(Bits() >> 8) / 16777216.0f; }
    uint32_t m_state;
};

/// Smooth value noise on a unit lattice, 0..1: ragged cloud edges, frayed foam.
inline float ValueNoise(engine::Vec2 p, uint32_t seed = 0) {
    const float fx = std::floor(p.x), fy = std::floor(p.y);
    const float tx = p.x - fx, ty = p.y - fy;
    const auto at = [seed](float x, float y) {
        return float(HashBits(uint32_t(int32_t(x)) * 73856093u ^ uint32_t(int32_t(y)) * 19349663u ^ seed) >> 8) /
               16777216.0f;
    };
    const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const float a = at(fx, fy) + (at(fx + 1, fy) - at(fx, fy)) * sx;
    const float b = at(fx, fy + 1) + (at(fx + 1, fy + 1) - at(fx, fy + 1)) * sx;
    return a + (b - a) * sy;
}

}  // namespace Content::City
