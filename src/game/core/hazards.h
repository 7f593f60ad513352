#pragma once
// World hazards and triggers: surfaces that hurt what keeps touching them, a hazard that slides out and back,
// volumes that put the player back on open ground, and areas where transformer traffic spawns faster.
#include "engine/math/curve.h"
#include "engine/scene/event.h"
#include "game/player/hit_entity.h"

namespace engine {
class Rigidbody;
}

namespace Game {

class DamageCollider : public HitEntity {
public:
    float m_PlayerDamage = 10;  ///< per physics step of contact, to the player
    float m_OtherDamage = 10;   ///< per physics step of contact, to anyone else

protected:
    void OnContactBegin(const engine::Contact& contact) override { Hurt(contact); }
    void OnContactStay(const engine::Contact& contact) override { Hurt(contact); }

private:
    void Hurt(const engine::Contact& contact);
};

class DeadPlane : public DamageCollider {
public:
    enum class ActiveState { Deactivate = 1, Activate = 2, ActiveProcess = 3, DeactiveProcess = 4 };

    engine::Vec3 m_ActivateOffset{0};
    engine::Curve ActivateSpeed = engine::Curve::Constant(0, 1, 1);    ///< units/s by the fraction of the way left
    engine::Curve DeactivateSpeed = engine::Curve::Constant(0, 1, 1);  ///< units/s by the fraction of the way left

    /// Starts the slide out when resting; bound to scene events.
    virtual void Activate(engine::SceneObject* activator);
    ActiveState State() const { return m_state; }

protected:
    void OnCreate() override;
    void PhysicsStep() override;

private:
    bool Slide(const engine::Vec3& target, const engine::Curve& speed);
    engine::Ref<engine::Rigidbody> m_body;
    engine::Vec3 m_activatePosition{0}, m_deactivatePosition{0};
    float m_activateDistance = 0;
    ActiveState m_state = ActiveState::Deactivate;
};

/// Puts a player who walked into a building back on open ground nearby.
class DontGoTrowBuilding : public engine::Component {
public:
    static constexpr int kTries = 131;
    static constexpr engine::Vec3 kStandingCheck{0, 1, 0};  ///< m above a found spot where his body must have room
    static constexpr float kStandingRadius = 0.4f;          ///< m

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

class FastSpawnArea : public engine::Component {
public:
    static constexpr float dt = 1.0f;  ///< s the player counts as inside after leaving
    bool DebugLog = false;

    static bool PlayerInArea();

protected:
    void OnTriggerStay(engine::Collider& other) override;
};

/// A plate that raises its scene event when the player steps into its trigger, e.g. bound to `DeadPlane::Activate`.
class PlayerStepTrigger : public engine::Component {
public:
    engine::Event<engine::SceneObject*> OnPlayerEnter;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// A marker with no behaviour.
class ActivateOnTriggerStayHack : public engine::Component {};

}  // namespace Game
