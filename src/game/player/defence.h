#pragma once
// Resistance per damage type: 0 resists nothing, 1 stops the type entirely.
#include <vector>

#include "game/player/damage_types.h"

namespace Game {

class Defence {
public:
    struct DefencePrimitive {
        Game::DamageType DamageType = Game::DamageType::Instant;
        float DefenceMultiplier = 0;
    };

    std::vector<DefencePrimitive> defencePrimitives;
    float MinLimit = 0;
    float MaxLimit = 1;

    void Init(int capacity) { defencePrimitives.reserve(capacity); }
    /// The last record of the type wins on reading; 0 without one.
    float GetValue(DamageType type) const;
    /// Clamped to the limits, written into the first record of the type (or appended).
    void SetValue(DamageType type, float value);
    /// Copies the limits and every record of `other`; types `other` lacks keep their values.
    void Set(const Defence& other);
    /// Sums limits, then each of `other`'s multipliers into ours, clamped to the summed limits.
    void Add(const Defence& other);

    friend Defence operator+(const Defence& a, const Defence& b);
    friend Defence operator*(const Defence& d, float factor);
};

}  // namespace Game
