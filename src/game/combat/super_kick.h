#pragma once
// The hero's super kick: while something kickable stands in the zone in front of him, he is on the ground with
// the stamina for it and the kick has rested, its button shows; a press plays the kick and half a second later it
// lands: people fly as ragdolls, cars roll off with their brakes let go, props tear loose.
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "game/combat/explosion.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace Game {

class AnimationController;
class HumanoidStatusNPC;
class Player;

class SuperKick : public engine::Component {
public:
    static constexpr const char* SuperKickAxisName = "SuperKick";
    static constexpr float MaxKickDistance = 5.0f;  ///< m
    static constexpr float kCoolDown = 3;           ///< s from a press to the next
    static constexpr float kRagdollHitDamage = 1000;
    static inline bool isInKickState = false;

    engine::Ref<engine::SceneObject> SuperKickButton;
    engine::LayerMask KickableLayers;
    float TimeOffsetForAnimation = 0.5f;  ///< s from the press to the hit
    float kickDamage = 100;
    float HorizontalPushForce = 700;
    float VerticalPushForce = 250;
    bool IgnoreMass = true;  ///< the push scales with the body's mass, so all get the same change of speed
    int staminaForKick = 50;
    Game::ForceMultipliers multipliers{.none = 1, .car = 1, .motorcycle = 1, .human = 1, .ragdoll = 1, .PDO = 1};

    engine::Ref<engine::SceneObject> lastTarget;
    engine::Vec3 hitPosition{0};
    float distance = 0;
    float currentMultipler = 0;
    float kickTimer = 0;
    bool isAbleToKick = false, isGrounded = false, isEnoughStamina = false, isEnoughClose = false;

    bool KickConditions() const;
    void Reset();
    void Kick();
    void Push(engine::Rigidbody& body, float factor);

protected:
    void OnStart() override;
    void OnDisable() override { Reset(); }
    void PhysicsStep() override;
    void FrameStep() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    bool KickHuman(HitEntity& entity);
    /// A kicked person switches to his fighting brain with the player as his target.
    void TurnOnPlayer(HumanoidStatusNPC& npc) const;
    bool KickBody(engine::SceneObject& target);
    bool KickVehicle(engine::SceneObject& target);
    bool KickProp(engine::SceneObject& target);
    void Strike(HitEntity& entity, float damage) const;
    Player* player = nullptr;
    engine::Ref<AnimationController> animationController;
};

}  // namespace Game
