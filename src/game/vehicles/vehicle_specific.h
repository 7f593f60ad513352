#pragma once
// Per-model data authored on a model template, the car's animated interior, and the box that names a vehicle to
// the sensors that find it by its collider.
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/core/initable.h"
#include "game/vehicles/vehicle_type.h"

namespace engine {
class Animator;
class AudioClip;
class BoxCollider;
class Renderer;
class SceneObject;
}  // namespace engine

namespace Game::Vehicle {

class DrivableVehicle;

class VehicleSpecific : public engine::Component {
public:
    VehicleList Name = VehicleList::None;
    engine::Ref<engine::SceneObject> Skeleton;      ///< the seated driver's pose
    engine::Ref<engine::SceneObject> SkeletonDead;  ///< the dead driver's pose
    engine::Vec3 DriverStatusPosition{0};
    engine::Vec3 DriverStatusRotation{0};  ///< degrees
    engine::Ref<engine::SceneObject> PlayerOnlySkeleton;
    engine::Ref<engine::SceneObject> PlayerOnlyDeadSkeleton;
    engine::Vec3 PlayerDriverStatusPosition{0};
    engine::Vec3 PlayerDriverStatusRotation{0};  ///< degrees
    float MaxLength = 3;                         ///< m
    float MaxHeight = 2;                         ///< m
    float MaxWidth = 2.5f;                       ///< m
    bool HasRadio = true;
    float forceGetOutAnimationLength = 3;  ///< s
    // The traffic driver's tuning.
    int PullForce = 300000;
    int EngineTorque = 10000;
    int RotateForce = 10000;
    float BrakeTorque = 50;
    int SteerMaxAngle = 60;                   ///< degrees
    engine::Vec3 ArrowPosOffset{0, 3.2f, 0};  ///< m in the vehicle's frame: where the quest arrow floats, over the roof

    engine::SceneObject* PlayerSkeleton() const {
        return PlayerOnlySkeleton ? PlayerOnlySkeleton.TryGet() : Skeleton.TryGet();
    }
    engine::SceneObject* PlayerDeadSkeleton() const {
        return PlayerOnlyDeadSkeleton ? PlayerOnlyDeadSkeleton.TryGet() : SkeletonDead.TryGet();
    }
};

/// The car's model data; a pooled copy is the animated interior shown while a door opens.
class CarSpecific : public VehicleSpecific, public GlobalComponent::IInitable {
public:
    static constexpr const char* LeftDoorOpenTrigger = "LeftOpen";
    static constexpr const char* RightDoorOpenTrigger = "RightOpen";
    static constexpr const char* EnterInCarAnimatorBool = "EnterInCar";

    engine::Ref<engine::Animator> CarAnimator;
    float GetOutAnimationTime = 3;  ///< s
    float PitchOffset = 0;
    std::vector<engine::Ref<engine::SceneObject>> Taillights;
    std::shared_ptr<engine::AudioClip> GearShiftSound;
    std::vector<std::shared_ptr<engine::AudioClip>> EngineSounds;
    std::shared_ptr<engine::AudioClip> BrakeSound;
    std::vector<engine::Ref<engine::Renderer>> BodyRenderers;

    void Init() override;
    void DeInit() override;
};

class VehicleSource : public engine::Component {
public:
    engine::Ref<DrivableVehicle> owner;

    engine::BoxCollider* SourceCollider();
    DrivableVehicle* RootVehicle();

private:
    engine::Ref<engine::BoxCollider> sourceCollider;
};

}  // namespace Game::Vehicle
