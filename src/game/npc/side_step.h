#pragma once
// The combat brain's side-step round something standing in front of it: a step leaning off the way it wants to
// go, held for a while once taken, so it gets past rather than turning straight back into the blocker.
#include "engine/math/math.h"

namespace Game {

class SideStep {
public:
    struct Blocked {
        bool front = false, right = false, left = false;
    };

    /// The way to move this frame for `wanted`, given what blocks the body, whose right tells on which side of the
    /// way its side sensors lie (and is the side to step to when there is no way).
    /// `resetEvade` lets the held step run out by `seconds`; a new step is held for `evadeTime`.
    engine::Vec3 Apply(engine::Vec3 wanted, Blocked blocked, const engine::Vec3& bodyRight, bool resetEvade,
                       float evadeTime, float seconds);
    void Reset();
    bool Stepping() const { return m_timer > 0; }

private:
    engine::Vec3 m_stashed{0};
    float m_timer = 0;  ///< s the step is still held
    float m_side = 1;   ///< +1 right of the way, -1 left, kept while the step is held
};

}  // namespace Game
