#pragma once
// The beams of laser guns and of the fire eyes: a jittered line from the muzzle to where the last shot ended,
// drawn after each shot and hidden a moment later.
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine {
class LineRenderer;
class SceneObject;
}  // namespace engine

namespace Game {

class RangedWeapon;

class LaserTracer : public engine::Component {
public:
    static constexpr float kUnaimedLength = 100;  ///< m of beam before any shot has ended anywhere

    engine::Template LaserPrefab;  ///< a line renderer, taken from the pool
    float SegmentLength = 5;       ///< m between beam vertices
    float LaserScatter = 0.2f;     ///< m of sideways jitter at each inner vertex
    float LifeTime = 0.5f;         ///< s a beam stays visible

    /// Draws the beam of the weapon's last shot.
    virtual void ShootLaser();
    engine::LineRenderer* CurrentLaser() const;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void FrameStep() override;

    /// Draws from a muzzle to the last hit point into a beam, taking one from the pool when none is held.
    void DrawFrom(const engine::SceneObject& muzzle, engine::Ref<engine::LineRenderer>& beam);
    void HideWhenOld(engine::LineRenderer& beam) const;
    static void Release(engine::Ref<engine::LineRenderer>& beam);

    engine::Ref<RangedWeapon> currentRangedWeapon;
    engine::Ref<engine::LineRenderer> currentLaser;
    double lastLaserTime = 0;
};

/// The fire eyes' tracer: a second beam from the second eye.
class FireEyesTracer : public LaserTracer {
public:
    void ShootLaser() override;
    engine::LineRenderer* SecondLaser() const;

protected:
    void OnDisable() override;
    void FrameStep() override;

    engine::Ref<engine::LineRenderer> secondLaser;
};

}  // namespace Game
