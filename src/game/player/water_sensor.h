#pragma once
// Sensors of what is under and around a body: water volumes it is in, and ground and water below it.
#include <vector>

#include "engine/math/math.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Game {

class HitEntity;
class Player;

struct SurfaceStatePack {
    bool AboveGround = false;
    bool AboveWater = false;
    bool InWater = false;
    void SetTypePack(bool aboveGround, bool aboveWater, bool inWater) {
        AboveGround = aboveGround;
        AboveWater = aboveWater;
        InWater = inWater;
    }
};

/// Counts the "Water" trigger volumes its trigger collider is inside; a volume's object height is its surface.
class WaterSensor : public engine::Component {
public:
    static constexpr float defaultSurfaceHeight = -1000;

    bool DebugLog = false;

    bool AboveWater() const { return currSurfaceStatePack.AboveWater; }
    bool InWater() const { return currSurfaceStatePack.InWater; }
    float CurrWaterSurfaceHeight() const { return waterHeight; }
    virtual void Init() { CheckSurface(); }
    virtual void Reset();

protected:
    void PhysicsStep() override { CheckSurface(); }
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    virtual void CheckSurface() { currSurfaceStatePack.InWater = waterTriggersCount > 0; }
    static bool IsWater(const engine::Collider& c);

    float waterHeight = defaultSurfaceHeight;
    SurfaceStatePack currSurfaceStatePack;
    int waterTriggersCount = 0;
    engine::Ref<engine::Collider> lastEnteredTrigger;
};

/// Adds a downward ray for the heights of the ground and water below.
class SurfaceSensor : public WaterSensor {
public:
    engine::LayerMask SurfaceLayerMask = engine::LayerMask::Everything();
    engine::Vec3 TransformPositionOffset{0};
    float CheckingRayLenght = 3;  ///< m

    float CurrGroundSurfaceHeight() const { return groundHeight; }
    const SurfaceStatePack& CurrSurfaceStatePack() const { return currSurfaceStatePack; }
    bool AboveGround() const { return currSurfaceStatePack.AboveGround; }
    void SetAboveGround(bool v) { currSurfaceStatePack.AboveGround = v; }
    void CheckSurface() override;

protected:
    void OnCreate() override { groundHeight = waterHeight; }

    float groundHeight = defaultSurfaceHeight;

private:
    std::vector<engine::RaycastHit> m_hits;  ///< reused every step
};

/// The hero's sensor: also checks drowning while he sits in a vehicle.
class PlayerSurfaceSensor : public SurfaceSensor {
public:
    engine::Ref<Player> player;

protected:
    void PhysicsStep() override;
};

/// Drowning and the splash effect of a body that cannot swim.
class CharacterWaterSensor : public WaterSensor {
public:
    static constexpr float slowUpdateTime = 0.25f;  ///< s between checks
    float DepthForDrowning = 1.6f;                  ///< m of water over the body's position

    void Init(HitEntity& hitEntity);

protected:
    void PhysicsStep() override;

private:
    void Tick();
    engine::Ref<HitEntity> currentHitEntity;
    float m_tickLeft = 0;
};

}  // namespace Game
