#pragma once
// Moving averages of the last samples, newest weighted most. The oldest stored sample never counts.
#include <vector>

#include "engine/math/math.h"

namespace Game::Character::Input {

template <class V>
class WeightedFilter {
public:
    WeightedFilter(int numSamples, float weightCoef)
        : samples(static_cast<size_t>(numSamples > 0 ? numSamples : 1), V{0}),
          weightCoef(weightCoef),
          numSamples(numSamples > 0 ? numSamples : 1) {}

    void AddSample(const V& sample) {
        for (size_t i = samples.size() - 1; i > 0; --i) samples[i] = samples[i - 1];
        samples[0] = sample;
        V sum{0};
        float weights = 0, w = 1;
        for (int k = 0; k < numSamples - 1; ++k) {
            sum += samples[static_cast<size_t>(k)] * w;
            weights += w;
            w *= weightCoef;
        }
        value = weights > 0 ? sum / weights : sample;
    }
    const V& GetValue() const { return value; }

    V value{0};
    std::vector<V> samples;  ///< newest first
    float weightCoef;
    int numSamples;
};

using InputFilter = WeightedFilter<engine::Vec2>;

class PositionFilter : public WeightedFilter<engine::Vec3> {
public:
    using WeightedFilter::WeightedFilter;
    /// Every stored sample becomes `v`; the value stays as it was.
    void Reset(const engine::Vec3& v) {
        for (auto& s : samples) s = v;
    }
};

}  // namespace Game::Character::Input
