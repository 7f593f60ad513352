#pragma once
// Binds a knocked-down ragdoll to the body it stands for, lets it get up by blending from the ragdoll's pose into
// a get-up clip, and hands the body back (or disposes of it when the body died).
#include <vector>

#include "engine/animation/animator.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/layers.h"
#include "game/player/damage_types.h"
#include "game/player/defence.h"

namespace Game {

class HitEntity;
class Human;
class RagdollStatus;

enum class RagdollState : int32_t { Animated = 0, Ragdolled = 1, BlendToAnim = 2 };

class RagdollWakeUper : public engine::Component {
public:
    static constexpr float getUpTransTime = 0.05f;  ///< s in which the root is re-placed
    static constexpr float ForceWakeupTime = 8;     ///< s before a stuck player gets help
    static constexpr float PushRigidbodiesRadius = 10;
    static constexpr float PushForce = 500;
    static constexpr float PeriodicDamage = 10;
    static constexpr float ResistTimeout = 2.5f;  ///< s between joint loosenings
    static constexpr float NoGroundHeight = -1000;

    float BlendTime = 0.5f;  ///< s from the ragdoll pose into the get-up clip
    engine::LayerMask RayLayerMask = engine::LayerMask::Everything();
    engine::AnimatorGraphRef WakeUpAnimController;
    float WakeUpFromChestAnimLength = 1.5f;      ///< s
    float WakeUpFromBackAnimationLength = 1.8f;  ///< s
    RagdollState CurrentState = RagdollState::Ragdolled;
    engine::Event<> OnDeInit;

    void Init(engine::SceneObject& rootObject, float maxHp, float currentHp, const Defence& newDefence,
              Faction newFaction);
    void SetRagdollWakeUpStatus(bool wakeUp);
    void OnHealthChange(float amount);
    void TryWakeup();
    void DeInitRagdoll(bool mainObjectDead, bool callOnDieEvent, bool instantly);
    bool IsPlayer() const;
    /// Marks a dead body's hips for the blasts that look for corpses; an object already marked keeps its one mark.
    static void SetupRagdollMark(engine::SceneObject& objectForAttaching);
    /// Ragdolls are reused (the hero's after he gets up, an NPC's from the pool after a death): a body that is
    /// alive again must not read as a corpse.
    static void ClearRagdollMark(engine::SceneObject* hips);
    HitEntity* OriginHitEntity() const { return mainHitEntity.TryGet(); }
    engine::SceneObject* RagdollRoot() const { return rootTransform.TryGet(); }

protected:
    void LateFrameStep() override;

private:
    struct BodyPart {
        engine::Ref<engine::SceneObject> Transform;
        engine::Vec3 StoredPosition{0};
        engine::Quat StoredRotation{1, 0, 0, 0};
    };
    void BlendToAnimation();
    void PlaceRootOnGround();
    engine::Routine HandBackAfter(float seconds);
    engine::SceneObject* Bone(engine::HumanBone bone) const;

    double rdEndTime = -100;
    engine::Vec3 rdHipPosition{0}, rdHeadPosition{0}, rdFeetPosition{0};
    std::vector<BodyPart> bodyParts;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::SceneObject> rootTransform;
    engine::Ref<engine::SceneObject> mainObject;
    engine::Ref<HitEntity> mainHitEntity;
    engine::Ref<Human> mainHuman;
    engine::Ref<RagdollStatus> rdStatus;
    float currentReplaceTime = 0;
    float ragDollDestroyTime = 0;
    double knockdownTime = 0;
    double resistTime = -100;
};

}  // namespace Game
