#pragma once
// Small posing pieces that put the arms where props need them: a two-bone arm solver for handlebars, the rider's
// steering blend of recorded poses, the left hand on a gun's fore-grip, and the random idle pick.
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Game {

class AnimationController;

/// Two-bone arms that reach their targets in the late step, only in frames where a target moved.
class MyCustomIK : public engine::Component {
public:
    static constexpr float ReachSlack = 0.0001f;  ///< m short of a straight arm, so the elbow keeps a plane

    class Limb {
    public:
        std::string LimbName;
        engine::Ref<engine::SceneObject> upperArm, forearm, hand;
        engine::Ref<engine::SceneObject> target;       ///< where the hand goes; its rotation is the hand's
        engine::Ref<engine::SceneObject> elbowTarget;  ///< the pole the elbow bends toward
        bool IsEnabled = true;
        float Weight = 1;  ///< kept within [0, 1]

        void Initialialization(engine::SceneObject& owner);
        bool NeedToRecalculate() const;
        void CalculateIK();

    private:
        engine::Ref<engine::SceneObject> m_owner;
        // Rest data, in the owner's axes so that a turned body keeps it.
        engine::Quat m_restUpper{1, 0, 0, 0}, m_restForearm{1, 0, 0, 0}, m_restHand{1, 0, 0, 0};
        engine::Vec3 m_restTargetOffset{0}, m_restElbowOffset{0};
        // Last solved frame.
        engine::Vec3 m_lastTarget{0}, m_lastElbow{0};
        engine::Quat m_lastTargetTurn{1, 0, 0, 0}, m_lastElbowTurn{1, 0, 0, 0};
        bool m_solvedOnce = false;
    };

    std::vector<Limb> Limbs;

    Limb* Find(const std::string& name);

protected:
    void OnStart() override;
    void LateFrameStep() override;
};

/// The rider's arms, spine and chest blended between recorded poses by the handlebar's turn.
class MotorcicleHandsPositionController : public engine::Component {
public:
    struct BoneState {
        engine::Vec3 rotation{0};  ///< local Euler degrees
        engine::Quat QRotation() const { return engine::Euler(rotation); }
    };
    struct BoneHandler {
        engine::Ref<engine::SceneObject> bone;
        BoneState TurnLeftState, MiddleState, TurnRightState, current;
    };
    struct Arm {
        BoneHandler Upperarm, Forearm;
    };
    struct Spine {
        engine::Ref<engine::SceneObject> spine, chest;
        engine::Vec3 zeroSpinePosition{0}, maxSpinePosition{0};
        engine::Vec3 zeroChestPosition{0}, maxChestPosition{0};
    };

    Spine spine;
    Arm LeftArm, RightArm;
    engine::Ref<engine::SceneObject> SteeringWheel;
    float MaxSteeringAngle = 30;    ///< degrees of a full turn
    float ZeroSteeringAngle = 180;  ///< degrees of the straight handlebar; at 0 a left turn would wrap to full right

    /// The handlebar's turn in [-1, 1]: negative left, positive right.
    float Steering() const;
    void SetMiddlePosition();
    void SetRightPosition();
    void SetLeftPosition();
    void SetCharacterMiddlePosition();
    void SetCharacterRightPosition();
    void SetCharacterLeftPosition();
    void SetArms(engine::SceneObject* leftUpper, engine::SceneObject* leftFore, engine::SceneObject* rightUpper,
                 engine::SceneObject* rightFore);

protected:
    void FrameStep() override;

private:
    enum class Pose { Left, Middle, Right };
    std::vector<BoneHandler*> Bones();
    void Record(Pose pose);
    void Apply(Pose pose);
};

/// The left hand's goal and elbow hint, applied in an animator's IK pass while switched on.
class LeftHandIK : public engine::Component {
public:
    float ikWeightHand = 1;
    float ikWeightElbow = 1;
    bool DoIKAnimation = false;
    engine::Ref<engine::SceneObject> leftIKHandTarget;
    engine::Ref<engine::SceneObject> leftIKHandHint;

    void ApplyLeftHand(engine::Animator& animator) const;
};

/// On the hero's animated body: the left hand on the gun's fore-grip, only while aiming.
class ShootinIKHandler : public LeftHandIK {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<Game::AnimationController> AnimationController;

    void OnAnimatorIK(engine::Animator& animator, int layer);
};

namespace IKanimations {

/// On a weapon's grip point: moves the hand target (and hint) of a left-hand IK onto the weapon while enabled.
class IKPointOnGun : public engine::Component {
public:
    engine::Ref<LeftHandIK> IKHandler;
    engine::Ref<engine::SceneObject> LeftHandTargetOnPlayer;
    engine::Ref<engine::SceneObject> LeftHandHintOnWeapon;
    engine::Ref<engine::SceneObject> LeftHandHintOnPlayer;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FrameStep() override;
    /// The hand IK this point drives: the gun holder's unless one is set.
    virtual LeftHandIK* FindHandler();
};

/// The same for the weapon in the shop's preview, whose hand IK does not wait for aiming.
class PreviewHandTarget : public IKPointOnGun {
protected:
    LeftHandIK* FindHandler() override { return IKHandler.TryGet(); }
};

}  // namespace IKanimations

/// On an idle state: picks a random idle variant when there is room ahead, else the plain idle (-1).
class RandomAnimations : public engine::StateHook {
public:
    explicit RandomAnimations(int count = 1) : count(count) {}
    int count;

    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state, int layer) override;
    void OnStateMachineEnter(engine::Animator& animator, int machineHash) override;

private:
    engine::Ref<Game::AnimationController> m_controller;
};

}  // namespace Game
