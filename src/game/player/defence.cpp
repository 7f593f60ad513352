/*
 * Keeps one multiplier per damage type in a small list searched linearly. Writes from Set, Add and
 * both operators pass through SetValue, so the limits must be in place before the values are.
 */
#include "game/player/defence.h"

#include "engine/math/math.h"

namespace Game {

float Defence::GetValue(DamageType type) const {
    float value = 0;
    for (const auto& p : defencePrimitives)
        if (p.DamageType == type) value = p.DefenceMultiplier;
    return value;
}

void Defence::SetValue(DamageType type, float value) {
    value = engine::Clamp(value, MinLimit, MaxLimit);
    for (auto& p : defencePrimitives) {
        if (p.DamageType == type) {
            p.DefenceMultiplier = value;
            return;
        }
    }
    defencePrimitives.push_back({type, value});
}

void Defence::Set(const Defence& other) {
    MinLimit = other.MinLimit;
    MaxLimit = other.MaxLimit;
    for (const auto& p : other.defencePrimitives) SetValue(p.DamageType, p.DefenceMultiplier);
}

void Defence::Add(const Defence& other) {
    // The limits grow first because SetValue clamps to them: two defaults of 0 to 1 become 0 to 2,
    // so 0.7 plus 0.6 stays 1.3.
    MinLimit += other.MinLimit;
    MaxLimit += other.MaxLimit;
    for (const auto& p : other.defencePrimitives) SetValue(p.DamageType, GetValue(p.DamageType) + p.DefenceMultiplier);
}

Defence operator+(const Defence& a, const Defence& b) {
    Defence sum;
    sum.Set(a);
    sum.Add(b);
    return sum;
}

Defence operator*(const Defence& d, float factor) {
    Defence scaled;
    scaled.Set(d);
    // Limits are not scaled, so 0.6 times 2 ends at 1.
    for (const auto& p : d.defencePrimitives) scaled.SetValue(p.DamageType, scaled.GetValue(p.DamageType) * factor);
    return scaled;
}

}  // namespace Game
