// The IK pass: the handler sets goals per layer, then the head looks and the limbs reach.
#include <cmath>

#include "engine/animation/animator_impl.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {
constexpr float kReachSlack = 1e-4f;  ///< m short of full stretch, so the elbow keeps a bending plane

struct Limb {
    HumanBone upper, lower, end;
    IKHint hint;
};
Limb LimbOf(IKGoal goal) {
    switch (goal) {
        case IKGoal::LeftFoot:
            return {HumanBone::LeftUpperLeg, HumanBone::LeftLowerLeg, HumanBone::LeftFoot, IKHint::LeftKnee};
        case IKGoal::RightFoot:
            return {HumanBone::RightUpperLeg, HumanBone::RightLowerLeg, HumanBone::RightFoot, IKHint::RightKnee};
        case IKGoal::LeftHand:
            return {HumanBone::LeftUpperArm, HumanBone::LeftLowerArm, HumanBone::LeftHand, IKHint::LeftElbow};
        case IKGoal::RightHand:
            break;
    }
    return {HumanBone::RightUpperArm, HumanBone::RightLowerArm, HumanBone::RightHand, IKHint::RightElbow};
}

/// Turns `bone` so that the direction from it to `from` points to `to`.
void Aim(SceneObject& bone, const Vec3& from, const Vec3& to) {
    Vec3 a = from - bone.Position(), b = to - bone.Position();
    if (SqrMagnitude(a) < 1e-10f || SqrMagnitude(b) < 1e-10f) return;
    bone.SetRotation(glm::normalize(FromToRotation(a, b) * bone.Rotation()));
}

/// Any unit vector at right angles to `v`.
Vec3 Perpendicular(const Vec3& v) {
    Vec3 p = glm::cross(v, Axis::Up);
    if (SqrMagnitude(p) < 1e-8f) p = glm::cross(v, Axis::Right);
    return Normalized(p);
}
}  // namespace

void Animator::Impl::RunIK() {
    IKHandler* handler = self.m_ikHandler.TryGet();
    if (handler) {
        if (const Component* c = self.m_ikHandlerComponent; c && !c->IsActiveAndEnabled()) return;
    } else {
        handler = ikHandler.In(self.Owner());
        if (!handler || !ikHandler.Live()) return;
    }
    const uint64_t gen = generation;
    for (size_t l = 0; l < layers.size(); ++l) {
        if (!self.m_graph->Layers()[l].ikPass) continue;
        for (auto& g : goals) g.positionWeight = g.rotationWeight = 0;
        hintWeights.fill(0);
        lookAtWeights[0] = 0;
        handler->OnAnimatorIK(self, static_cast<int>(l));
        if (gen != generation) return;
        SolveLookAt();
        for (IKGoal g : {IKGoal::LeftFoot, IKGoal::RightFoot, IKGoal::LeftHand, IKGoal::RightHand}) SolveLimb(g);
    }
}

bool Animator::Impl::TurnChain(std::span<const LookShare> shares, SceneObject& head, const Vec3& want) {
    // A bone turned in world space turns everything below it the same way. With each bone below the one before
    // and the head below them all, the turns so far tell every later pose without reading it back, and the
    // bones are written at once, each subtree marked moved once.
    std::array<LocalPoseWrite, 4> writes;
    std::array<float, 4> amounts{};
    size_t count = 0;
    const SceneObject* above = nullptr;
    for (const LookShare& s : shares) {
        SceneObject* bone = humanBones[static_cast<int>(s.bone)].TryGet();
        if (!bone || s.amount <= 0.0f) continue;
        if (count == writes.size() || bone == above || (above && !bone->IsChildOf(*above)) || !head.IsChildOf(*bone))
            return false;
        writes[count].object = bone;
        amounts[count++] = s.amount;
        above = bone;
    }
    Quat turned = kIdentity;  // the world turn every bone still to come has taken so far
    const Quat headStart = head.Rotation();
    for (size_t i = 0; i < count; ++i) {
        SceneObject& bone = *writes[i].object;
        const Vec3 current = turned * headStart * Axis::Forward;
        const Quat turn = Slerp(kIdentity, FromToRotation(current, want), amounts[i]);
        const Quat world = glm::normalize(turn * (turned * bone.Rotation()));
        const Quat parentWorld = bone.Parent() ? turned * bone.Parent()->Rotation() : kIdentity;
        writes[i].position = bone.LocalPosition();
        writes[i].rotation = glm::normalize(glm::inverse(parentWorld) * world);
        turned = turn * turned;
    }
    SceneObject::SetLocalPoses(std::span<const LocalPoseWrite>(writes.data(), count));
    return true;
}

void Animator::Impl::SolveLookAt() {
    const float weight = lookAtWeights[0];
    if (weight <= 0.0f) return;
    SceneObject* head = humanBones[static_cast<int>(HumanBone::Head)].TryGet();
    if (!head) return;
    const float body = lookAtWeights[1], headWeight = lookAtWeights[2], eyes = lookAtWeights[3];
    const float maxAngle = 180.0f * (1.0f - lookAtWeights[4]);

    // The look direction is held within the clamp cone around the body's facing.
    Vec3 facing = self.Owner().Forward();
    Vec3 want = Normalized(lookAtPosition - head->Position());
    if (SqrMagnitude(want) <= 0) return;
    float off = Angle(facing, want);
    if (off > maxAngle && off > 0)
        want = glm::normalize(Slerp(glm::quat(1, 0, 0, 0), FromToRotation(facing, want), maxAngle / off) * facing);

    using Share = LookShare;
    // Each bone takes its share of what is still missing, so the last one with a full share finishes the turn.
    const Share shares[] = {{HumanBone::Spine, weight * body * 0.3f},
                            {HumanBone::Chest, weight * body * 0.5f},
                            {HumanBone::Neck, weight * headWeight * 0.5f},
                            {HumanBone::Head, weight * headWeight}};
    if (!TurnChain(shares, *head, want))
        for (const Share& s : shares) {
            SceneObject* bone = humanBones[static_cast<int>(s.bone)].TryGet();
            if (!bone || s.amount <= 0.0f) continue;
            Vec3 current = head->Forward();
            Quat turn = Slerp(kIdentity, FromToRotation(current, want), s.amount);
            bone->SetRotation(glm::normalize(turn * bone->Rotation()));
        }
    for (HumanBone e : {HumanBone::LeftEye, HumanBone::RightEye}) {
        SceneObject* eye = humanBones[static_cast<int>(e)].TryGet();
        if (!eye || eyes <= 0.0f) continue;
        Vec3 toTarget = Normalized(lookAtPosition - eye->Position());
        Quat turn = Slerp(kIdentity, FromToRotation(eye->Forward(), toTarget), weight * eyes);
        eye->SetRotation(glm::normalize(turn * eye->Rotation()));
    }
}

void Animator::Impl::SolveLimb(IKGoal goal) {
    const IKGoalState& g = goals[static_cast<int>(goal)];
    if (g.positionWeight <= 0.0f && g.rotationWeight <= 0.0f) return;
    const Limb limb = LimbOf(goal);
    SceneObject* upper = humanBones[static_cast<int>(limb.upper)].TryGet();
    SceneObject* lower = humanBones[static_cast<int>(limb.lower)].TryGet();
    SceneObject* end = humanBones[static_cast<int>(limb.end)].TryGet();
    if (!upper || !lower || !end) return;

    if (g.positionWeight > 0.0f) {
        const Vec3 a = upper->Position(), b = lower->Position(), c = end->Position();
        const float l1 = Distance(a, b), l2 = Distance(b, c);
        const Vec3 target = Lerp(c, g.position, g.positionWeight);
        Vec3 toTarget = target - a;
        float reach = Clamp(Magnitude(toTarget), 1e-4f, l1 + l2 - kReachSlack);
        Vec3 dir = Normalized(toTarget);
        if (SqrMagnitude(dir) <= 0) dir = Normalized(c - a);

        // The elbow (or knee) bends toward the hint, else toward where it already points.
        const int h = static_cast<int>(limb.hint);
        Vec3 pole = Lerp(b, hints[h], hintWeights[h]);
        Vec3 bend = (pole - a) - dir * glm::dot(pole - a, dir);
        bend = SqrMagnitude(bend) > 1e-10f ? Normalized(bend) : Perpendicular(dir);

        float along = (l1 * l1 - l2 * l2 + reach * reach) / (2 * reach);
        float side = std::sqrt(std::max(l1 * l1 - along * along, 0.0f));
        const Vec3 elbow = a + dir * along + bend * side;
        const Vec3 hand = a + dir * reach;
        Aim(*upper, lower->Position(), elbow);
        Aim(*lower, end->Position(), hand);
    }
    if (g.rotationWeight > 0.0f) end->SetRotation(glm::normalize(Slerp(end->Rotation(), g.rotation, g.rotationWeight)));
}

}  // namespace engine
