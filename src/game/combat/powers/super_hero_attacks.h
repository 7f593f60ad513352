#pragma once
// The hero's super-power attacks. Each reads its named virtual button every frame, fires its animator trigger and
// places its effects at the moments of the attack; the hero's clips carry no events for them, so each component
// keeps those moments itself, in seconds after the trigger.
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"

namespace engine {
class Animator;
class LineRenderer;
class ParticleSystem;
}  // namespace engine

namespace Game {

class Player;
class PowerUltiDamage;

/// What the four attacks share: the ready flag, the animator, and the copies they place.
class SuperAttack : public engine::Component {
public:
    bool PlayFlag = true;  ///< the attack is ready
    engine::Ref<engine::Animator> animationController;
    engine::Ref<engine::SceneObject> temp;           ///< the copy placed last
    float shootAngleLow = -10, shootAngleHigh = 10;  ///< degrees of random pitch of some copies

protected:
    void OnStart() override;
    void Trigger(const char* name);
    /// A copy of the template, placed and switched on, removed after `life` seconds (never when 0).
    engine::SceneObject* Place(const engine::Template& t, const engine::Vec3& at, const engine::Quat& turn, float life);
    engine::Quat RandomPitch() const;
    /// Turned from `from` toward what the crosshair points at; the camera's own turn without a crosshair.
    static engine::Quat CameraRotation(const engine::Vec3& from);
    static void Show(engine::Ref<engine::SceneObject>& o, bool on);
    /// Ready again after `seconds`, of real time or game time.
    engine::Routine CoolDown(float seconds, bool realTime);
};

/// Power 1 (a burst and an area blow), the spirit ball of power 3, the held head laser and the sprint particles.
class SuperHeroEffects : public SuperAttack {
public:
    static constexpr float kPowerCoolDown = 2;       ///< s, real time
    static constexpr float kDamageWindow = 2;        ///< s the blow's object stays on
    static constexpr float kEffectLife = 3;          ///< s
    static constexpr float kSprintFade = 1.3f;       ///< s the sprint particles linger
    static constexpr float kSpiritBallDelay = 0.4f;  ///< s from the press to the throw
    static constexpr float kHoldStep = 0.1f;         ///< s between the hero's held move steps
    static constexpr float kSprintCheckDelay = 1;    ///< s before a sprint check looks

    engine::Ref<Player> playerControls;
    std::vector<engine::Ref<engine::ParticleSystem>> SprintParticle;
    float timeLeft = 1.3f;
    float laserWidth = 1;
    float maxLength = 50;  ///< m
    engine::Vec4 color{1, 0, 0, 1};
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::SceneObject> startEffect, endEffect;
    engine::Vec3 offset{0};
    engine::Ref<engine::SceneObject> Head;  ///< the bone the laser leaves from
    engine::Ref<PowerUltiDamage> PowerDamage;
    engine::Template SuperPower1Start, SuperPower1End;
    engine::Ref<engine::SceneObject> SuperPower1Hand;
    engine::Ref<engine::SceneObject> SuperPower3SpawnPoint;
    engine::Template SuperPower3Start, SuperPower3Aura;
    int sprintEffectState = 0;
    float SuperPowerEnd1At = 0.7f;  ///< s into the power-1 move
    float ActivateDamageAt = 0.5f;  ///< s into the power-1 move

    void SuperPowerEnd1();
    void ActivateDamage();
    void RenderLaser();
    /// A second later, a hero who no longer sprints has no sprint effect under way.
    engine::Routine DoCheck();

protected:
    void OnStart() override;
    void OnEnable() override { PlayFlag = true; }
    void OnDisable() override;
    void FrameStep() override;

private:
    engine::Routine SpiritBall();
    engine::Routine SwitchOffDamage();
    void Sprint();
};

/// Power 2: fire balls from both hands and a big blast ahead.
class SuperHeroUlti : public SuperAttack {
public:
    static constexpr float kCoolDown = 1;  ///< s

    engine::Ref<engine::SceneObject> EffectHandLeft, EffectHandRight;
    engine::Ref<engine::SceneObject> HandLeft, HandRight;
    engine::Template PowerUp, BigBang, FireBall;
    engine::Ref<engine::SceneObject> BigBangSpawnPoint;
    float UltiStartEffectAt = 0.1f, LeftFireBallAt = 0.4f, RightFireBallAt = 0.6f, SpawnBigBangAt = 0.9f,
          UltiEndEffectAt = 1.1f;  ///< s into the move

    void UltiStartEffect();
    void UltiEndEffect();
    void SpawnLeftHandFireBall();
    void SpawnRightHandFireBall();
    void SpawnBigBang();

protected:
    void OnDisable() override;
    void FrameStep() override;
};

/// Power 4: energy charged in both hands, then a beam with three blasts along it.
class SuperHeroLazer : public SuperAttack {
public:
    static constexpr float kCoolDown = 4;      ///< s
    static constexpr float kBeamDelay = 0.7f;  ///< s from the beam's start to its blasts
    static constexpr float kChargeLife = 2.2f;
    static constexpr float kBeamLife = 1.5f;

    engine::Ref<engine::SceneObject> EffectHandLeft, EffectHandRight;
    engine::Ref<engine::SceneObject> HandLeft, HandRight;
    engine::Template KamaKamaMeam, ChargeEnergy, DamageExplosion;
    engine::Ref<engine::SceneObject> BigBangSpawnPoint;
    bool MoveFlag = true;
    float valline = 0.5f;
    float KamKamMoveEndAt = 0.3f, BeamStartAt = 0.8f;  ///< s into the move

    void KamKamMoveEnd();
    void KamKamSpawnBigBangStart();

protected:
    void OnDisable() override;
    void FrameStep() override;

private:
    engine::Routine Beam(engine::Ref<engine::SceneObject> beam);
};

/// The thrown fire ball, where the camera looks.
class FireBallAttack : public SuperAttack {
public:
    static constexpr float kCoolDown = 0.7f;  ///< s, real time

    engine::Ref<engine::SceneObject> EffectHandLeft, HandLeft;
    engine::Template FireBall;
    float ThrowAt = 0.35f;  ///< s into the throw

    void SpawnLeftHandFireBallAttack();

protected:
    void OnDisable() override { PlayFlag = true; }
    void FrameStep() override;
};

}  // namespace Game
