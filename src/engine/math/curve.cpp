/*
 * Evaluates a smooth curve through keys with cubic Hermite interpolation. AddKey keeps the keys
 * sorted by time, which the binary search in Evaluate relies on.
 */
#include "engine/math/curve.h"

#include <algorithm>

namespace engine {

Curve::Curve(std::initializer_list<Keyframe> keys) {
    for (const auto& k : keys) AddKey(k);
}

Curve Curve::Constant(float t0, float t1, float v) { return Curve{{t0, v, 0, 0}, {t1, v, 0, 0}}; }

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    // Tangents equal to the slope between the keys make the cubic a straight line; equal times
    // would divide by zero.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return Curve{{t0, v0, slope, slope}, {t1, v1, slope, slope}};
}

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) { return Curve{{t0, v0, 0, 0}, {t1, v1, 0, 0}}; }

void Curve::AddKey(Keyframe key) {
    // A key with a time already present goes in after the existing one.
    auto it =
        std::upper_bound(m_keys.begin(), m_keys.end(), key.time, [](float t, const Keyframe& k) { return t < k.time; });
    m_keys.insert(it, key);
}

float Curve::Evaluate(float time) const {
    if (m_keys.empty()) return 0.0f;
    // Outside the keys the end values hold; a time strictly between them has a key on both sides,
    // which it - 1 needs.
    if (time <= m_keys.front().time) return m_keys.front().value;
    if (time >= m_keys.back().time) return m_keys.back().value;
    auto it =
        std::upper_bound(m_keys.begin(), m_keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    float dt = b.time - a.time;
    if (dt <= 0.0f) return b.value;
    float t = (time - a.time) / dt;
    float t2 = t * t, t3 = t2 * t;
    float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    // Tangents are per unit of time, so dt scales them to the segment. EaseInOut(0, 0, 2, 10) at
    // 0.5 has t = 0.25 and h01 = 0.15625, giving 1.5625.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
