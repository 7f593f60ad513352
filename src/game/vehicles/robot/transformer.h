#pragma once
// The robot that turns into its car and back: checks for room, plays the transformation model while a box grows to
// the car's size, then swaps the robot for a pooled car form that shares its health, and the reverse.
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"

namespace engine {
class Animator;
class BoxCollider;
class Rigidbody;
}  // namespace engine

namespace Game {
class AnimationController;
class BaseNPC;
class DontGoThroughThings;
class HitEntity;
}  // namespace Game

namespace Game::Vehicle {

class DrivableVehicle;

enum class TransformerForm : int32_t { Robot = 0, Car = 1 };

class Transformer : public engine::Component {
public:
    static constexpr const char* TransformatingParameter = "Transformating";
    static constexpr const char* SpeedParameter = "SpeedMultipler";
    static constexpr const char* TransformationButton = "Transformation";
    static constexpr float RobotRoomRayLift = 0.2f;  ///< m above the standing point the ray starts
    static constexpr float RobotRoomHeight = 4;      ///< m of room the robot needs above its feet
    static constexpr float CarHitSpeed = 7;          ///< m/s of closing speed before a hit sounds
    static constexpr float StrongCarHitSpeed = 30;   ///< m/s

    bool DebugLog = false;
    TransformerForm currentForm = TransformerForm::Robot;
    engine::Ref<engine::SceneObject> robotModel;
    engine::Ref<engine::SceneObject> transformationModel;
    bool transformating = false;
    float timeToTPose = 0.3f;            ///< s before the animation to the car starts
    float timeToTransformation = 3.54f;  ///< s, the transformation animation
    engine::Template carPrefab;
    engine::Vec3 carOffset{0};  ///< the car's place from the robot, in the robot's right, up, forward
    engine::Ref<engine::BoxCollider> transformationCollider;
    bool isPlayer = false;
    float animationDirection = 1;  ///< sign of the transformation clip's speed
    engine::LayerMask SpaceCheckMask = engine::LayerMask::Everything();
    float transformationTryCD = 1;  ///< s between attempts

    void Init(TransformerForm form);
    void DeInit();
    /// The player's request.
    void Transform() { Transform(nullptr, nullptr); }
    /// One attempt to change form. `existingCar`: the traffic car an NPC robot comes out of; `target`: whom it
    /// attacks afterwards.
    void Transform(DrivableVehicle* existingCar, HitEntity* target);
    bool EnoughSpaceForRobot() const;
    bool EnoughSpaceForCar() const;
    /// Back to the robot at once, without animation (the player object is switched).
    void ResetToRobotForm();

    /// A new model plays the transformation from now on (the old one is its caller's to remove).
    void UseTransformationModel(engine::SceneObject& model);

    bool Inited() const { return inited; }
    DrivableVehicle* Car() const { return car.TryGet(); }

protected:
    void OnStart() override;
    void FrameStep() override;
    void PhysicsStep() override;
    void OnContactBegin(const engine::Contact& contact) override;

private:
    engine::Routine ToCar();
    engine::Routine ToRobot(engine::Ref<DrivableVehicle> existingCar, engine::Ref<HitEntity> target);
    /// Where the robot stands when it comes out of the car.
    engine::Vec3 OffsetFromRobot() const;
    /// Takes the robot out of the car and puts the car back: the shared steps of both ways back.
    void LeaveCar();
    void ShowRobot(bool on);
    void ShowTransformation(bool on, float speedSign);
    void SetNpcController(bool on);
    void Trace(const char* what) const;

    engine::Ref<engine::Animator> mainAnimator;
    engine::Ref<engine::Animator> transformAnimator;
    engine::Ref<AnimationController> mainController;
    engine::Ref<BaseNPC> baseNpc;
    engine::Vec3 trColSize{0};
    engine::Vec3 trColCenter{0};
    bool authoredBoxKept = false;
    engine::Ref<HitEntity> owner;
    engine::Ref<DontGoThroughThings> dontGoThroughThings;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<DrivableVehicle> car;
    float transformationStartTime = 0;
    bool inited = false;
    float transformationTryTime = -1000;
    engine::RoutineHandle routine;
};

}  // namespace Game::Vehicle
