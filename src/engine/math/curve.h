#pragma once
// Keyed curves with Hermite tangents; outside the keys they hold the end values.
#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<Keyframe> keys);
    static Curve Constant(float timeStart, float timeEnd, float value);
    static Curve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static Curve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float Evaluate(float time) const;
    void AddKey(Keyframe key);  ///< kept sorted by time
    const std::vector<Keyframe>& Keys() const { return m_keys; }
    int Length() const { return static_cast<int>(m_keys.size()); }
    bool Empty() const { return m_keys.empty(); }

private:
    std::vector<Keyframe> m_keys;
};

}  // namespace engine
