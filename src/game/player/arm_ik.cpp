/*
 * Poses arms in several ways and picks idle variants. A two-bone solver takes each limb's rest
 * pose at the start, then in the late step bends it toward a target that has moved. A rider's
 * arms, spine and chest are blended between recorded poses by the angle of the steering wheel. For
 * guns, a component on the weapon carries the target of its holder's left hand along, and the
 * holder's handler passes that target to the animator while he aims. An idle variant plays when
 * the way ahead leaves time for it.
 */
#include "game/player/arm_ik.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/scene/scene_object.h"
#include "game/player/animation_controller.h"

namespace Game {

namespace {
constexpr float kSameTurn = 0.999999f;  ///< quaternion dot above which a target has not turned
constexpr float kNoOffset = 1e-10f;     ///< squared m: a rest offset not yet taken
constexpr float kIdleRoomFactor = 3;    ///< idle lengths of free way ahead before a variant plays

// Rest rotations are kept relative to the owner, so they turn with him when World brings them
// back.
engine::Quat Local(const engine::SceneObject& owner, const engine::Quat& world) {
    return glm::normalize(glm::inverse(owner.Rotation()) * world);
}
engine::Quat World(const engine::SceneObject& owner, const engine::Quat& local) {
    return glm::normalize(owner.Rotation() * local);
}
/// The part of v at right angles to axis, unit length; any perpendicular when v runs along it.
engine::Vec3 Across(const engine::Vec3& v, const engine::Vec3& axis) {
    engine::Vec3 p = v - axis * glm::dot(v, axis);
    if (engine::SqrMagnitude(p) < 1e-10f) p = glm::cross(axis, engine::Axis::Up);
    if (engine::SqrMagnitude(p) < 1e-10f) p = glm::cross(axis, engine::Axis::Right);
    return engine::Normalized(p);
}
}  // namespace

// ---------------------------------------------------------------- two-bone arm

void MyCustomIK::Limb::Initialialization(engine::SceneObject& owner) {
    // Takes the arm's present pose as its rest pose, so it has to run before CalculateIK and while
    // the arm is in that pose.
    m_owner = owner;
    auto* upper = upperArm.TryGet();
    if (upper) {
        m_restUpper = Local(owner, upper->Rotation());
        if (auto* e = elbowTarget.TryGet())
            m_restElbowOffset = owner.InverseTransformDirection(e->Position() - upper->Position());
    }
    if (auto* f = forearm.TryGet()) m_restForearm = Local(owner, f->Rotation());
    if (auto* h = hand.TryGet()) m_restHand = Local(owner, h->Rotation());
    m_solvedOnce = false;
}

bool MyCustomIK::Limb::NeedToRecalculate() const {
    auto* t = target.TryGet();
    if (!t) return false;
    if (!m_solvedOnce) return true;
    auto* e = elbowTarget.TryGet();
    // q and -q are the same turn, hence the absolute value. A dot of 0.999999 is a turn of about
    // 0.16 degrees; smaller ones don't count as movement.
    if (t->Position() != m_lastTarget || std::abs(glm::dot(t->Rotation(), m_lastTargetTurn)) <= kSameTurn) return true;
    return e && (e->Position() != m_lastElbow || std::abs(glm::dot(e->Rotation(), m_lastElbowTurn)) <= kSameTurn);
}

// Solves the arm as a triangle: the bone lengths and the distance to the target give the angle at
// the shoulder, the pole gives the side the elbow goes to, and the rest bones are swung onto the
// result.
void MyCustomIK::Limb::CalculateIK() {
    auto* t = target.TryGet();
    auto* owner = m_owner.TryGet();
    if (!t || !owner) {
        // Zero stands for not yet taken, so the next target has its offset measured afresh.
        m_restTargetOffset = engine::Vec3{0};
        return;
    }
    auto* upper = upperArm.TryGet();
    auto* fore = forearm.TryGet();
    auto* h = hand.TryGet();
    if (!upper || !fore || !h) return;
    if (engine::SqrMagnitude(m_restTargetOffset) < kNoOffset)
        m_restTargetOffset = owner->InverseTransformDirection(t->Position() - upper->Position());

    const engine::Vec3 shoulder = upper->Position();
    const float a = engine::Distance(shoulder, fore->Position());
    const float b = engine::Distance(fore->Position(), h->Position());
    const engine::Vec3 toTarget = t->Position() - shoulder;
    // The target may be out of reach: the distance is cut to the arm's length less ReachSlack, so
    // the elbow keeps a slight bend and the wrist stops short on the line to the target.
    const float c = std::min(engine::Magnitude(toTarget), a + b - ReachSlack);
    // Law of cosines for the angle at the shoulder: an upper arm of 0.3, a forearm of 0.25 and a
    // distance of 0.4 give 0.78, about 39 degrees.
    const float cosine = (a * a - b * b + c * c) / (2 * c) / a;
    const float theta = std::acos(cosine);
    // A target too close gives a cosine past 1 and so a NaN: lengths 0.3 and 0.2 with a distance
    // of 0.05 give 1.75.
    if (!std::isfinite(theta) || c <= 0) return;  // no elbow angle: leave the animation's arm

    // The rest arm: its bone directions and its bending plane, turned with the body.
    const engine::Quat restUpper = World(*owner, m_restUpper);
    const engine::Quat restFore = World(*owner, m_restForearm);
    // Turning a bone moves its children, so the rest pose is set on both before the elbow and hand
    // positions are read.
    upper->SetRotation(restUpper);
    fore->SetRotation(restFore);
    const engine::Vec3 restUpperDir = engine::Normalized(fore->Position() - shoulder);
    const engine::Vec3 restForeDir = engine::Normalized(h->Position() - fore->Position());
    const engine::Vec3 restPole = owner->TransformDirection(m_restElbowOffset);

    // The solved arm: aimed at the target, then lifted by the elbow angle toward the elbow target.
    const engine::Vec3 aim = engine::Normalized(toTarget);
    const engine::Vec3 pole = elbowTarget ? elbowTarget->Position() - shoulder : restPole;
    // Just the part of the pole across the aim matters: it picks the side of the shoulder-target
    // line the elbow lies on.
    const engine::Vec3 up = Across(pole, aim);
    const engine::Vec3 upperDir = aim * std::cos(theta) + up * std::sin(theta);
    const engine::Vec3 elbow = shoulder + upperDir * a;
    const engine::Vec3 wrist = shoulder + aim * c;

    // Each frame holds a bone direction and the side the elbow bends to. Going from one frame to
    // the other therefore carries the arm's twist along, which a turn between the two directions
    // alone would leave open.
    const engine::Quat restFrame = engine::LookRotation(restUpperDir, Across(restPole, restUpperDir));
    const engine::Quat solvedFrame = engine::LookRotation(upperDir, Across(pole, upperDir));
    const engine::Quat swing = glm::normalize(solvedFrame * glm::inverse(restFrame));
    // After the swing the forearm still has its rest bend; this turn brings it onto the line from
    // elbow to wrist.
    const engine::Quat bend = engine::FromToRotation(swing * restForeDir, wrist - elbow);

    const float w = engine::Clamp01(Weight);
    upper->SetRotation(glm::normalize(engine::Slerp(restUpper, swing * restUpper, 1)));
    fore->SetRotation(glm::normalize(bend * swing * restFore));
    h->SetRotation(t->Rotation());
    if (w < 1) {
        // A partial weight leans from the rest arm toward the solved one.
        upper->SetRotation(engine::Slerp(restUpper, upper->Rotation(), w));
        fore->SetRotation(engine::Slerp(restFore, fore->Rotation(), w));
        h->SetRotation(engine::Slerp(World(*owner, m_restHand), t->Rotation(), w));
    }

    // Stored after a full solve, so an early return above leaves the old values and the limb is
    // tried again on the next late step.
    m_lastTarget = t->Position();
    m_lastTargetTurn = t->Rotation();
    if (auto* e = elbowTarget.TryGet()) {
        m_lastElbow = e->Position();
        m_lastElbowTurn = e->Rotation();
    }
    m_solvedOnce = true;
}

MyCustomIK::Limb* MyCustomIK::Find(const std::string& name) {
    for (auto& limb : Limbs)
        if (limb.LimbName == name) return &limb;
    return nullptr;
}

void MyCustomIK::OnStart() {
    for (auto& limb : Limbs) limb.Initialialization(Owner());
}

void MyCustomIK::LateFrameStep() {
    for (auto& limb : Limbs)
        if (limb.IsEnabled && limb.NeedToRecalculate()) limb.CalculateIK();
}

// ---------------------------------------------------------------- rider's steering poses

float MotorcicleHandsPositionController::Steering() const {
    auto* wheel = SteeringWheel.TryGet();
    if (!wheel || MaxSteeringAngle == 0) return 0;
    // The angle is brought into 0 to 360, and ZeroSteeringAngle is read on that scale too. With a
    // zero of 180 and a maximum of 40, an angle of 200 gives 0.5, and 240 is clamped to 1.
    const float z = engine::Repeat(engine::EulerAngles(wheel->LocalRotation()).z, 360);
    return engine::Clamp((z - ZeroSteeringAngle) / MaxSteeringAngle, -1.0f, 1.0f);
}

std::vector<MotorcicleHandsPositionController::BoneHandler*> MotorcicleHandsPositionController::Bones() {
    return {&LeftArm.Upperarm, &LeftArm.Forearm, &RightArm.Upperarm, &RightArm.Forearm};
}

void MotorcicleHandsPositionController::FrameStep() {
    const float s = Steering();
    const float share = std::abs(s);
    for (BoneHandler* b : Bones()) {
        auto* bone = b->bone.TryGet();
        if (!bone) continue;
        // Positive steering blends from the middle pose to the right one, negative to the left:
        // -0.5 is halfway to the left pose.
        const BoneState& turned = s >= 0 ? b->TurnRightState : b->TurnLeftState;
        bone->SetLocalRotation(engine::Slerp(b->MiddleState.QRotation(), turned.QRotation(), share));
    }
    // One turned pose for both ways: the rider leans into the bar either way.
    if (auto* sp = spine.spine.TryGet(); sp && spine.zeroSpinePosition != engine::Vec3{0})
        sp->SetLocalRotation(
            engine::Slerp(engine::Euler(spine.zeroSpinePosition), engine::Euler(spine.maxSpinePosition), share));
    // A zero vector counts as a pose never recorded, and the bone is then left as it is.
    if (auto* ch = spine.chest.TryGet(); ch && spine.zeroChestPosition != engine::Vec3{0})
        ch->SetLocalRotation(
            engine::Slerp(engine::Euler(spine.zeroChestPosition), engine::Euler(spine.maxChestPosition), share));
}

void MotorcicleHandsPositionController::Record(Pose pose) {
    for (BoneHandler* b : Bones()) {
        auto* bone = b->bone.TryGet();
        if (!bone) continue;
        BoneState& into = pose == Pose::Left    ? b->TurnLeftState
                          : pose == Pose::Right ? b->TurnRightState
                                                : b->MiddleState;
        into.rotation = engine::EulerAngles(bone->LocalRotation());
    }
    const bool straight = pose == Pose::Middle;
    // Left and right share one turned pose for spine and chest, so the later recording of the two
    // stays.
    if (auto* sp = spine.spine.TryGet())
        (straight ? spine.zeroSpinePosition : spine.maxSpinePosition) = engine::EulerAngles(sp->LocalRotation());
    if (auto* ch = spine.chest.TryGet())
        (straight ? spine.zeroChestPosition : spine.maxChestPosition) = engine::EulerAngles(ch->LocalRotation());
}

void MotorcicleHandsPositionController::Apply(Pose pose) {
    for (BoneHandler* b : Bones()) {
        auto* bone = b->bone.TryGet();
        if (!bone) continue;
        const BoneState& from = pose == Pose::Left    ? b->TurnLeftState
                                : pose == Pose::Right ? b->TurnRightState
                                                      : b->MiddleState;
        bone->SetLocalRotation(from.QRotation());
    }
    const bool straight = pose == Pose::Middle;
    if (auto* sp = spine.spine.TryGet())
        sp->SetLocalRotation(engine::Euler(straight ? spine.zeroSpinePosition : spine.maxSpinePosition));
    if (auto* ch = spine.chest.TryGet())
        ch->SetLocalRotation(engine::Euler(straight ? spine.zeroChestPosition : spine.maxChestPosition));
    if (auto* wheel = SteeringWheel.TryGet()) {
        // The wheel is turned as well, so that the next FrameStep reads the same pose from it
        // instead of blending back: with a zero of 180 and a maximum of 40, right is 220 and left
        // 140.
        const float turn = pose == Pose::Right ? MaxSteeringAngle : pose == Pose::Left ? -MaxSteeringAngle : 0.0f;
        engine::Vec3 e = engine::EulerAngles(wheel->LocalRotation());
        e.z = ZeroSteeringAngle + turn;
        wheel->SetLocalRotation(engine::Euler(e));
    }
}

void MotorcicleHandsPositionController::SetMiddlePosition() { Record(Pose::Middle); }
void MotorcicleHandsPositionController::SetRightPosition() { Record(Pose::Right); }
void MotorcicleHandsPositionController::SetLeftPosition() { Record(Pose::Left); }
void MotorcicleHandsPositionController::SetCharacterMiddlePosition() { Apply(Pose::Middle); }
void MotorcicleHandsPositionController::SetCharacterRightPosition() { Apply(Pose::Right); }
void MotorcicleHandsPositionController::SetCharacterLeftPosition() { Apply(Pose::Left); }

// The recorded poses stay and are applied to the new bones; a null bone is skipped by the methods
// that use it.
void MotorcicleHandsPositionController::SetArms(engine::SceneObject* leftUpper, engine::SceneObject* leftFore,
                                                engine::SceneObject* rightUpper, engine::SceneObject* rightFore) {
    LeftArm.Upperarm.bone = leftUpper;
    LeftArm.Forearm.bone = leftFore;
    RightArm.Upperarm.bone = rightUpper;
    RightArm.Forearm.bone = rightFore;
}

// ---------------------------------------------------------------- left hand on the weapon

void LeftHandIK::ApplyLeftHand(engine::Animator& animator) const {
    auto* goal = leftIKHandTarget.TryGet();
    if (!DoIKAnimation || !goal) return;
    animator.SetIKPositionWeight(engine::IKGoal::LeftHand, ikWeightHand);
    animator.SetIKRotationWeight(engine::IKGoal::LeftHand, ikWeightHand);
    animator.SetIKPosition(engine::IKGoal::LeftHand, goal->Position());
    animator.SetIKRotation(engine::IKGoal::LeftHand, goal->Rotation());
    if (auto* hint = leftIKHandHint.TryGet()) {
        animator.SetIKHintPositionWeight(engine::IKHint::LeftElbow, ikWeightElbow);
        animator.SetIKHintPosition(engine::IKHint::LeftElbow, hint->Position());
    }
}

void ShootinIKHandler::OnAnimatorIK(engine::Animator& a, int) {
    auto* controller = AnimationController.TryGet();
    if (!controller || !controller->IsAming()) return;
    ApplyLeftHand(a);
}

namespace IKanimations {

// The hand of whoever holds the gun: a passer-by's rifle must not pull the hero's hand.
LeftHandIK* IKPointOnGun::FindHandler() {
    if (!IKHandler) IKHandler = Owner().GetInParent<ShootinIKHandler>(true);
    return IKHandler.TryGet();
}

void IKPointOnGun::OnEnable() {
    auto* handler = FindHandler();
    if (!handler) return;
    handler->DoIKAnimation = true;
    LeftHandTargetOnPlayer = handler->leftIKHandTarget;
    LeftHandHintOnPlayer = handler->leftIKHandHint;
}

void IKPointOnGun::OnDisable() {
    // The cached handler is used, so the one switched on gets switched off even if the gun has
    // since left its holder's hierarchy.
    if (auto* handler = IKHandler.TryGet()) handler->DoIKAnimation = false;
}

void IKPointOnGun::FrameStep() {
    if (auto* target = LeftHandTargetOnPlayer.TryGet()) target->SetPosition(Owner().Position());
    auto* hint = LeftHandHintOnPlayer.TryGet();
    auto* onWeapon = LeftHandHintOnWeapon.TryGet();
    if (hint && onWeapon) hint->SetPosition(onWeapon->Position());
}

}  // namespace IKanimations

// ---------------------------------------------------------------- idle variants

void RandomAnimations::OnStateMachineEnter(engine::Animator& animator, int) {
    if (!m_controller) m_controller = animator.Owner().Get<Game::AnimationController>();
}

void RandomAnimations::OnStateEnter(engine::Animator& animator, const engine::StateInfo& state, int) {
    // The state may be entered before OnStateMachineEnter has found the controller, so it is
    // looked up here as well.
    if (!m_controller) m_controller = animator.Owner().Get<Game::AnimationController>();
    auto* controller = m_controller.TryGet();
    if (!controller) return;
    // Standing still the way ahead never ends: a variant is always allowed.
    const float speed = engine::Magnitude(controller->Velocity());
    const float timeToWall = speed > 0 ? controller->TargetDistance() / speed : INFINITY;
    engine::Log::Debug("Time to wall - {}", timeToWall);
    engine::Log::Debug("Animation Time - {}", state.length);
    // The time left must exceed three clip lengths: 40 m at 5 m/s is 8 s, enough for a 2 s clip
    // but not for a 3 s one. -1 stands for no variant.
    const int index = timeToWall > kIdleRoomFactor * state.length ? engine::Random::Shared().Range(0, count) : -1;
    animator.SetInteger("IdleIndex", index);
}

}  // namespace Game
