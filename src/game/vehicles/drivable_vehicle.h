#pragma once
// The body of every vehicle: rigid body, layout points, health, water check and despawn. It does not drive: Drive
// hangs a pooled driving controller of its kind under it, GetOut gives that back.
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"
#include "game/core/initable.h"
#include "game/core/slow_update_proc.h"
#include "game/vehicles/vehicle_type.h"

namespace engine {
class BoxCollider;
class Material;
class NavObstacle;
class Renderer;
class Rigidbody;
class SceneObject;
struct Contact;
}  // namespace engine

namespace Game {
class HitEntity;
class Player;
class WaterSensor;
}  // namespace Game

namespace Game::Vehicle {

class VehicleController;
class DummyDriver;
class VehicleSound;
class VehicleSource;
class VehicleSpecific;
class VehicleStatus;

class DrivableVehicle : public engine::Component, public GlobalComponent::IInitable {
public:
    struct VehiclePointsContainer {
        engine::Ref<engine::SceneObject> CenterOfMass;
        engine::Ref<engine::SceneObject> DriverPosition;
        engine::Ref<engine::SceneObject> TrafficDriverPosition;
        /// 0 and 1 the exit points (right, left), 2 a pulled-out driver, 3 the carjack point, 4 a dead driver.
        std::vector<engine::Ref<engine::SceneObject>> EnterFromPositions;
        engine::Ref<engine::SceneObject> JumpOutPosition;
    };

    static constexpr float MaxSpeedToEnter = 20.0f;  ///< m/s
    static constexpr float MagicConstant = 0.083f;   ///< the 1/12 of a box's inertia
    static constexpr float BrakeTorqueOnStart = 10;  ///< N m
    static constexpr float relativeSpeedForStrongHit = 30.0f;
    static constexpr float relativeSpeedForHitSmallDynamic = 7.0f;
    static constexpr float WaterCheckPeriod = 0.5f;    ///< s
    static constexpr float VerySlowUpdatePeriod = 10;  ///< s

    engine::Ref<engine::SceneObject> VehicleSubstrateColider;
    engine::Ref<engine::SceneObject> Wheels;
    engine::Template VehicleControllerPrefab;
    engine::Template VehicleSpecificPrefab;
    engine::Ref<VehicleSound> SoundsPrefab;
    engine::Ref<engine::SceneObject> SimpleModel;
    std::vector<engine::Ref<engine::Renderer>> BodyRenderers;
    std::vector<std::shared_ptr<engine::Material>> BodyMaterials;
    bool Tuning = false;
    bool OnGround = false;
    float Acceleration = 1;
    float MaxSpeed = 100;  ///< km/h
    float DamagePerSpeed = 10;
    float SpeedForImpact = 7;  ///< m/s
    bool DamagingFromCollision = true;
    VehiclePointsContainer VehiclePoints;
    engine::Ref<Game::WaterSensor> WaterSensor;
    float MaxAcceptableWaterHigh = 0.8f;  ///< m above the origin along the body's up
    float ToSitPositionLerpTic = 0.15f;
    engine::Ref<HitEntity> CurrentDriver;
    engine::Ref<Vehicle::DummyDriver> DummyDriver;  ///< the seated NPC, or none
    bool AnimateGetInOut = true;
    bool DeepInWater = false;
    float ExitRightMinDistance = 1.5f;  ///< m
    float ExitLeftMinDistance = 1.5f;   ///< m
    float ExitUpMinDistance = 3;        ///< m

    /// Every body in play, for the player's nearest-vehicle search.
    static const std::vector<DrivableVehicle*>& All();

    engine::Rigidbody* MainRigidbody();
    VehicleStatus* GetVehicleStatus();
    VehicleSource* GetVehicleSource() const { return vehicleSource.TryGet(); }
    VehicleController* Controller() const { return controller.TryGet(); }
    const VehicleSpecific* SpecificPrefab() const;
    /// Forward speed, km/h, negative in reverse.
    float Speed();
    bool DriverIsVulnerable();

    virtual VehicleType GetVehicleType() const { return VehicleType::Car; }
    virtual bool HasExitAnimation() const { return true; }
    virtual bool HasEnterAnimation() const { return true; }
    virtual bool IsControlsPlayerAnimations() const { return false; }
    virtual void ApplyStabilization(float /*force*/) {}
    /// Someone hit the driver's hit box; only a motorcycle's rider reacts.
    virtual void OnDriverStatusDamageEvent(float /*damage*/, engine::Ref<HitEntity> /*owner*/) {}
    virtual void CheckLocationOnGround() { OnGround = true; }
    void Init() override;
    void DeInit() override;
    virtual bool IsAbleToEnter();
    virtual bool PointOnTheLeft(const engine::Vec3& point);
    virtual void ConstraintsSetup(bool /*isIn*/) {}
    virtual void Drive(HitEntity* driver);
    virtual void SteerStabilization(float /*steer*/) {}
    virtual void GetOut();
    virtual bool AddObstacle();
    virtual void RemoveObstacle();
    virtual void StopVehicle();
    virtual void OnCollisionSpecific(const engine::Contact& /*collision*/) {}
    virtual void OpenVehicleDoor(VehicleDoor /*door*/, bool /*isGettingIn*/) {}
    virtual engine::Vec3 GetExitPosition(bool toLeft);
    virtual bool IsDoorBlockedOffset(engine::LayerMask blockedLayerMask, engine::SceneObject* driver,
                                     engine::Vec3& offset, bool horizontalCheckOnly);

    void ResetDriver();
    /// The player at the wheel, through the hit box that stands for him while he is seated; else none.
    Game::Player* DrivingPlayer() const;
    /// Who is to blame for what the vehicle hits: the player himself rather than his hit box.
    HitEntity* DriverHitOwner() const;
    /// Keeps the seated NPC and makes its hit box the driver; forgotten when the dummy goes back to its pool.
    virtual void SetDummyDriver(Vehicle::DummyDriver* driver);
    /// Someone other than the seated NPC has the wheel: the player, or a controller.
    bool IsTakenOver() const;
    void ChangeSubstrate(bool isSubstrate);
    void ApplyCenterOfMass(engine::SceneObject* newCenterOfMass);
    void ChangeBodyColor(const std::vector<engine::Ref<engine::Renderer>>& renderers);
    std::shared_ptr<engine::Material> GetBodyMaterial();
    /// Back to its pool, unless the hero rides it: clean-ups never take a vehicle from under him.
    void DestroyVehicle();
    /// The hero is in this vehicle: seated, at the wheel, or still getting in or out.
    bool CarriesPlayer() const;
    /// The contact handling; child colliders forward theirs here.
    virtual void HandleContact(const engine::Contact& collision);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void PhysicsStep() override;
    void OnContactBegin(const engine::Contact& collision) override { HandleContact(collision); }

    /// Impact speed: the closing speed along the first contact's normal, positive when closing in.
    static float ImpactSpeed(const engine::Contact& collision);
    void Effects(const engine::Contact& collision, float impactSpeed);
    void CalculateInertiaTensor();
    void VerySlowUpdate();
    void DrownSeatedDriver();
    void PutOutPlayer();
    engine::Routine WaterCheck();

    engine::Ref<VehicleController> controller;
    engine::Ref<VehicleController> oldController;
    engine::Ref<VehicleSource> vehicleSource;
    engine::Ref<engine::BoxCollider> boxSource;
    engine::Ref<engine::NavObstacle> obstacle;
    engine::Ref<VehicleStatus> vehStatus;
    engine::Ref<engine::Rigidbody> mainRigidbody;
    GlobalComponent::SlowUpdateProc verySlowUpdateProc;
    int bodyMaterialIndex = -1;
    float waterDepth = -1000;
    float hitTimer = 1;
    bool isTransformer = false;
};

}  // namespace Game::Vehicle
