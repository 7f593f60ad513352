/*
 * Bends a two-bone arm towards a target with the law of cosines. OnStart builds two helper pivots
 * and measures the bones once; LayArm then aims the upper arm, bends it, aims the forearm and
 * blends the result with the rotations it found. Both aiming steps share the pivots, so they have
 * to run one after the other.
 */
#include "game/vehicles/mech/real_fixed_joint.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"

namespace Game {

void RealFixedJoint::OnStart() {
    // The pivots hang beside the arm, never in it: the arm takes their turns, not their parenthood.
    engine::SceneObject& holder = Owner().Parent() ? *Owner().Parent() : Owner();
    engine::SceneObject& start = holder.AddChild("JointStart");
    jointStart = start;
    jointEnd = start.AddChild("JointEnd");
    const engine::Vec3 shoulder = Owner().Position();
    // A missing Forearm gives length 0, which makes LayArm return at once.
    upperArmLength = Forearm ? glm::distance(shoulder, Forearm->Position()) : 0;
    forearmLength = Forearm && Hand ? glm::distance(Forearm->Position(), Hand->Position()) : 0;
    armLength = upperArmLength + forearmLength;
}

// The end pivot is a child of the start pivot. Start first looks along the bone, end then copies
// the bone's pose, and turning start to the target carries end with it; the bone takes end's new
// rotation. Copying the pose before the first LookAt would lose the offset between the bone's axes
// and its line.
void RealFixedJoint::Aim(engine::SceneObject& bone, const engine::SceneObject& along) {
    engine::SceneObject& start = *jointStart;
    engine::SceneObject& end = *jointEnd;
    start.SetPosition(bone.Position());
    start.LookAt(along.Position());
    end.SetPose(bone.Position(), bone.Rotation());
    start.LookAt(Target->Position());
    bone.SetRotation(end.Rotation());
}

void RealFixedJoint::LayArm() {
    if (!Forearm || !Hand || !Target || !jointStart || !jointEnd || upperArmLength <= 0) return;
    engine::SceneObject& upper = Owner();
    engine::SceneObject& fore = *Forearm;
    const engine::Quat savedUpper = upper.Rotation(), savedFore = fore.Rotation();
    engine::SceneObject* root = RooTransform.TryGet();
    const engine::Quat savedRoot = root ? root->Rotation() : engine::kIdentity;
    // The root is posed only for the calculation; both ways out below restore it.
    if (root) root->SetRotation(engine::Euler(OfsetRotation));

    Aim(upper, fore);
    const engine::Vec3 shoulder = upper.Position(), target = Target->Position();
    // The reach is capped so the elbow stays bent. With two bones of 0.3 and a target 0.9 away, c
    // is 0.5, the cosine 0.83 and the bend about 34 degrees.
    const float c = std::min(glm::distance(shoulder, target), armLength - ReachMargin);
    const float cosine =
        (upperArmLength * upperArmLength - forearmLength * forearmLength + c * c) / (2 * c) / upperArmLength;
    const float bend = glm::degrees(std::acos(cosine));
    // A cosine outside -1 to 1 makes acos return NaN.
    if (!std::isfinite(bend)) {
        // Nearer than the bones' difference: no elbow fits, and the arm is left aimed but unbent.
        if (root) root->SetRotation(savedRoot);
        return;
    }
    upper.SetRotation(engine::AngleAxis(-bend, upper.Forward()) * upper.Rotation());
    // Bending the upper arm has moved the elbow, so the forearm can be aimed only now.
    Aim(fore, *Hand);
    const engine::Vec3 line = target - shoulder;
    if (glm::length(line) > 1e-5f)
        upper.SetRotation(engine::AngleAxis(elbowAngle, glm::normalize(line)) * upper.Rotation());

    Transition = std::clamp(Transition, 0.0f, 1.0f);
    // Both laid rotations are read before either is written, as turning the upper arm would also
    // turn a forearm parented to it.
    const engine::Quat laidUpper = upper.Rotation(), laidFore = fore.Rotation();
    upper.SetRotation(glm::slerp(savedUpper, laidUpper, Transition));
    fore.SetRotation(glm::slerp(savedFore, laidFore, Transition));
    // The offsets come after the blend, so they apply in full whatever Transition is.
    fore.SetEulerAngles(fore.EulerAngles() + ForearmOfsetRotation);
    upper.SetEulerAngles(upper.EulerAngles() + HandOfsetRotation);
    if (root) root->SetRotation(savedRoot);
}

}  // namespace Game
