#pragma once
// Looks tied to the player's movement: speed lines before the camera, particles that show while the hero
// super-flies, a small body that dangles from him, the slowly turning sky, and a sound on an animation state.
#include <vector>

#include "engine/animation/animator_graph.h"
#include "engine/math/math.h"
#include "engine/math/random.h"
#include "engine/scene/component.h"
#include "game/core/point_sound_manager.h"

namespace engine {
class ParticleSystem;
class Rigidbody;
class SceneObject;
}  // namespace engine

namespace Game {

class AnimationController;
class Player;

/// Plays a point sound at the animated object whenever its state is entered.
class PlaySoundTypeOnAnimation : public engine::StateHook {
public:
    explicit PlaySoundTypeOnAnimation(TypeOfSound type) : soundType(type) {}
    TypeOfSound soundType = TypeOfSound::None;
    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state, int layer) override;
};

/// A body on a tether: it keeps up with the main body and is pulled back when it strays too far.
class RigidBodySlowDown : public engine::Component {
public:
    static constexpr float MaxStretch = 1.5f;  ///< share of the starting distance that is too far

    float MaxSpeed = 3;  ///< m/s relative to the main body
    engine::Ref<engine::Rigidbody> MainRigidbody;
    float StartDistanceToParant = 0;
    float distanceToParrant = 0;

protected:
    void OnStart() override;
    void FrameStep() override;

private:
    engine::Ref<engine::Rigidbody> m_body;
    engine::Ref<engine::SceneObject> m_parent;
};

/// Turns the scene's sky panorama with the game time.
class SkyboxRotate : public engine::Component {
public:
    static constexpr float DegreesPerSecond = 0.35f;

protected:
    void PhysicsStep() override;
};

/// Streaks round the edge of the view that close in as the player speeds up; a child of the camera.
class SpeedEffect : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> lines;
    float minZPos = -8;                 ///< m, local, at the enabling speed and below
    float maxZPos = -4;                 ///< m, local, at full effect
    float lineLocalZPos = 10;           ///< m
    float deltaZ = 0.5f;                ///< m of random play per line
    float deltaRot = 0.5f;              ///< degrees of random roll
    float velocityForMaxEffect = 20;    ///< m/s
    float velocityForEnableEffect = 5;  ///< m/s

protected:
    void FrameStep() override;

private:
    void Place(float t);
    engine::Random m_random;
};

/// Particle systems that a gameplay event switches on and off.
class TriggerableVFX : public engine::Component {
public:
    bool ShowDebug = false;
    std::vector<engine::Ref<engine::ParticleSystem>> ParticleSystems;

    void StartVFX();
    void StopVFX();

protected:
    void OnStart() override;
    void OnDestroy() override;
    virtual void SetTriggerEvent() {}
    virtual void UnsetTriggerEvent() {}
};

/// Shows while the default player super-flies.
class VFXTriggerableOnFly : public TriggerableVFX {
protected:
    void OnStart() override;
    void SetTriggerEvent() override;
    void UnsetTriggerEvent() override;

private:
    engine::Ref<Player> m_player;
    engine::Ref<AnimationController> m_controller;
};

}  // namespace Game
