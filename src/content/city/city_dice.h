#pragma once
// A small seeded stream of chances, so every block keeps its look whatever else changes.
#include <cstdint>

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

}  // namespace Content::City
