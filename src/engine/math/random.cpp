/*
 * Produces random numbers from a four-word xoshiro256** state: Next advances it, and floats,
 * integers and points are derived from Next, so one seed and one order of calls repeat the same
 * results.
 */
#include "engine/math/random.h"

#include <cmath>

namespace engine {

static uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void Random::Seed(uint64_t seed) {
    // SplitMix advances the local seed at each step, so the four words come from different inputs
    // and cannot all be zero, a state Next could not leave.
    for (auto& s : m_state) s = SplitMix(seed);
}

static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

uint64_t Random::Next() {
    uint64_t* s = m_state;
    uint64_t result = Rotl(s[1] * 5, 7) * 9;
    uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

float Random::Value() {
    // 24 bits over 2^24 - 1 so that both 0 and 1 occur.
    return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Subtracting in 64 bits keeps a span wider than int from overflowing, such as -2000000000 to
    // 2000000000.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

bool Random::Chance(float probability) { return Value() < probability; }

Vec3 Random::InsideUnitSphere() {
    for (;;) {
        Vec3 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        // Points in the cube's corners are redrawn, not scaled in, which would crowd the surface.
        if (glm::dot(v, v) <= 1.0f) return v;
    }
}

Vec3 Random::OnUnitSphere() {
    for (;;) {
        Vec3 v = InsideUnitSphere();
        float len = glm::length(v);
        // Dividing by a tiny length would magnify rounding errors.
        if (len > 1e-3f) return v / len;
    }
}

Vec2 Random::InsideUnitCircle() {
    for (;;) {
        Vec2 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(v, v) <= 1.0f) return v;
    }
}

Quat Random::Rotation() {
    float u1 = Value(), u2 = Value() * 2 * kPi, u3 = Value() * 2 * kPi;
    float a = std::sqrt(1 - u1), b = std::sqrt(u1);
    return glm::normalize(Quat{a * std::cos(u3), a * std::sin(u2), a * std::cos(u2), b * std::sin(u3)});
}

Random& Random::Shared() {
    static Random shared;
    return shared;
}

}  // namespace engine
