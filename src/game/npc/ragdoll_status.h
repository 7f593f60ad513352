#pragma once
// The damage side of a knocked-down body: it takes hits for the body it stands for and decides each second
// whether the body lies still enough to get up.
#include <vector>

#include "engine/scene/routine.h"
#include "game/player/hit_entity.h"

namespace engine {
class Rigidbody;
}

namespace Game {

class RagdollWakeUper;

class RagdollStatus : public HitEntity {
public:
    engine::Ref<RagdollWakeUper> wakeUper;
    float canNotWakeUpSpeed = 0.3f;  ///< m/s of any bone that keeps the body down

    void Init(float maxHp, float currentHp, const Game::Defence& defence, engine::SceneObject& ragdollRoot,
              Game::Faction faction);
    void CheckWakeUpAbility();
    void DeInit();
    void OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, const engine::Vec3& hitPos,
               const engine::Vec3& hitVector, float defenceReduction = 0) override;

private:
    engine::Routine WakeCheck();
    bool AnyBoneMoving() const;
    std::vector<engine::Ref<engine::Rigidbody>> m_bodies;
    engine::RoutineHandle m_check;
};

}  // namespace Game
