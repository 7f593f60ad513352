#pragma once
// The super powers' own blasts and balls: an explosion that deals damage without a look of its own, the blow set
// off when its object is switched on, and the fire ball and spirit ball that fly, burst and remove themselves.
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"
#include "game/combat/explosion.h"

namespace Game {

class HitEntity;

/// Damages and pushes like any blast, but shows nothing and stays where it is: the super powers' copies.
class UltiExplosion : public Explosion {
public:
    using Explosion::Init;
    void Init(engine::Ref<HitEntity> initiator, float maxDamage, float explosionRange,
              const std::vector<engine::SceneObject*>& ignored = {}) override;
};

/// Copies an explosion template at a point and sets it off on the player's behalf; the copy goes after 3 s.
void SpawnPowerBlast(const engine::Template& blast, const engine::Vec3& position);

/// The power-1 blow: a pooled blast round the hero each time this object is switched on.
class PowerUltiDamage : public engine::Component {
public:
    engine::Template ExplosionDamageObj;

protected:
    void OnEnable() override;
};

/// A blast that goes off on the player's behalf as soon as it is placed, and removes itself a while later.
class SelfDetonatingBlast : public engine::Component {
public:
    float LifeTime = 3;  ///< s

protected:
    void OnEnable() override;
};

/// A ball that waits, then flies straight ahead, bursts once on its own and again on what it touches.
class PowerBallHandler : public engine::Component {
public:
    float zSpeed = 1;     ///< m/s along its forward axis
    float DelayMove = 1;  ///< s before it moves
    bool Flag = false;    ///< moving and armed
    engine::Template ExplosionDamageObj;
    engine::LayerMask DamageLayers;
    engine::LayerMask Explodelayer;

protected:
    /// s from moving to its own burst, and s it lives in all.
    virtual float FuseTime() const = 0;
    virtual float LifeTime() const = 0;
    /// What the ball shows where it meets a wall or a body, besides the blast.
    virtual void ShowContact(const engine::Vec3&) {}
    void OnCreate() override;
    void FrameStep() override;
    void OnContactBegin(const engine::Contact& contact) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine Fuse();
    void Touch(engine::SceneObject& other);
};

class FireBallHandler : public PowerBallHandler {
public:
    static constexpr float kContactLife = 3;  ///< s
    engine::Template CollideParticle;         ///< the splash of fire where the ball touches

protected:
    void ShowContact(const engine::Vec3& at) override;
    float FuseTime() const override { return 0.3f; }
    float LifeTime() const override { return 2; }
};

class SpiritBombHandler : public PowerBallHandler {
protected:
    float FuseTime() const override { return 0.1f; }
    float LifeTime() const override { return 3; }
};

}  // namespace Game
