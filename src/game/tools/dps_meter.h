#pragma once
// A training dummy that takes no damage and logs what it was dealt every measuring window once first hit.
#include <string>

#include "game/player/hit_entity.h"

namespace Game {

class DPSMeter : public HitEntity {
public:
    float time = 10.0f;  ///< s per measuring window
    float curDmg = 0;    ///< dealt in the current window
    float timer = 0;     ///< s into the current window
    bool TimerStarted = false;

    void OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, const engine::Vec3& hitPos,
               const engine::Vec3& hitVector, float defenceReduction = 0) override;
    /// The line a finished window logs.
    std::string Report() const;

protected:
    void PhysicsStep() override;
};

}  // namespace Game
