/*
 * Turns a handful of pose targets into a position and a turn for the bones, and converts those
 * between character space, animator rotations and a skinned mesh. Solve sets the trunk first, then
 * the limbs, since a joint can be placed only once its parent is. Solved poses stay in
 * standard-body units; body height is multiplied in by ToBonePose, JointAt and Skinned, and
 * divided out again by FromBonePose.
 */
#include "content/kit/body/pose.h"

#include <cmath>

namespace Content::Kit {

using engine::Quat;
using engine::Vec3;

// With no knee direction given, the knee points where the foot is turned.
LegTarget::LegTarget(const Vec3& ankle, float pitch, float yaw)
    : ankle(ankle), pitch(pitch), yaw(yaw), knee(engine::Euler(0, yaw, 0) * Vec3{0, 0, 1}) {}

// The root's position must already be set. The two joints are written to the next two bone
// indices, so a limb's bones must be consecutive in the bone order.
void TwoBoneIk(SolvedPose& r, Bone root, float upper, float lower, const Vec3& target, const Vec3& pole, float front) {
    constexpr float kReachShare = 0.999f;  ///< never quite straight, so the bend axis stays defined
    int b = +root;
    Vec3 start = r.at[size_t(b)];
    Vec3 d = engine::Normalized(target - start);
    if (d == Vec3{0}) d = {0, -1, 0};
    // Keeps just the part of the pole at right angles to the limb's line, as the rest cannot say
    // which way to bend.
    Vec3 out = engine::Normalized(pole - d * glm::dot(pole, d));
    if (out == Vec3{0}) out = engine::Normalized(glm::cross(d, Vec3{1, 0, 0}));
    // The front sign gives knees and elbows the same hinge: a leg hanging down with its knee to +z
    // and an arm hanging down with its elbow to -z both get +x, which matches the unturned bind
    // pose.
    Vec3 hinge = glm::cross(-d, out * front);
    float reach = std::min(glm::distance(target, start), (upper + lower) * kReachShare);
    // Law of cosines: the distance along the line at which the middle joint sits. With upper 0.3,
    // lower 0.4 and reach 0.5 it is 0.18, and the joint stands 0.24 off the line.
    float along = (reach * reach + upper * upper - lower * lower) / (2 * reach);
    r.at[size_t(b + 1)] = start + d * along + out * std::sqrt(std::max(0.0f, upper * upper - along * along));
    r.at[size_t(b + 2)] = start + d * reach;
    for (int k : {b, b + 1}) {
        // A bone's +y points from its child back to its own joint, so an unturned limb hangs down.
        // Both joints must be placed before this runs.
        Vec3 up = engine::Normalized(r.at[size_t(k)] - r.at[size_t(k + 1)]);
        r.turn[size_t(k)] = glm::quat_cast(engine::Mat3(hinge, up, glm::cross(hinge, up)));
    }
}

namespace {

// Places a bone's joint from its parent's turn and the bind offset between them.
void Attach(SolvedPose& r, const Proportions& body, Bone bone, Bone to) {
    r.at[size_t(+bone)] = r.at[size_t(+to)] + r.turn[size_t(+to)] * (Joint(body, bone) - Joint(body, to));
}

void SolveSide(SolvedPose& r, const Proportions& body, const Pose& p, Side side) {
    constexpr float kCollarReach = 22;  ///< degrees the collar yaws a metre of reach
    constexpr float kCollarLift = 28;   ///< degrees the collar rolls a metre of raise
    float s = Sign(side);
    const ArmTarget& arm = p.Arm(side);
    const LegTarget& leg = p.Leg(side);
    auto on = [side](Bone b) { return OnSide(b, side); };
    // The collar bone follows a raised or reaching arm.
    Vec3 lift = engine::Inverse(r.turn[size_t(+Bone::Chest)]) * arm.wrist;
    // Wrist height counts from 0.1 below the shoulder, so a hanging arm leaves the collar
    // unrolled; a wrist 0.4 up rolls it 0.5 * 28 = 14 degrees. This comes before the upper arm is
    // attached, because the wrist target is measured from that joint.
    r.turn[size_t(+on(Bone::ShoulderL))] =
        r.turn[size_t(+Bone::Chest)] *
        engine::Euler(0, -s * lift.z * kCollarReach, s * std::max(0.0f, lift.y + 0.1f) * kCollarLift);
    Attach(r, body, on(Bone::ShoulderL), Bone::Chest);
    Attach(r, body, on(Bone::UpperArmL), on(Bone::ShoulderL));
    Attach(r, body, on(Bone::ThighL), Bone::Hips);
    TwoBoneIk(r, on(Bone::UpperArmL), RigSize::UpperArm, RigSize::Forearm,
              r.at[size_t(+on(Bone::UpperArmL))] + arm.wrist, arm.elbow, -1);
    TwoBoneIk(r, on(Bone::ThighL), RigSize::Thigh, RigSize::Shin, leg.ankle, leg.knee, 1);
    r.turn[size_t(+on(Bone::HandL))] = r.turn[size_t(+on(Bone::ForearmL))] * engine::Euler(arm.bend);
    // The foot's turn is set in character space and ignores the shin, so a planted foot stays put
    // however the knee bends.
    r.turn[size_t(+on(Bone::FootL))] = engine::Euler(leg.pitch, leg.yaw, 0);
    Attach(r, body, on(Bone::ToeL), on(Bone::FootL));
    // Toes stay flat while they touch the ground and bend with the foot once it lifts.
    float toeY = r.at[size_t(+on(Bone::ToeL))].y;
    // A foot pitched 40 degrees with its toe joint at 0.075 is halfway through the blend, so the
    // toes take 20. A toe-up pitch is passed on whole.
    float toePitch = leg.pitch > 0 ? leg.pitch * glm::smoothstep(0.03f, 0.12f, toeY) : leg.pitch;
    r.turn[size_t(+on(Bone::ToeL))] = engine::Euler(toePitch, leg.yaw, 0);
}

}  // namespace

SolvedPose Solve(const Proportions& body, const Pose& p) {
    SolvedPose r;
    r.at.fill(Vec3{0});
    r.turn.fill(engine::kIdentity);
    r.at[size_t(+Bone::Hips)] = p.hips;
    r.turn[size_t(+Bone::Hips)] = engine::Euler(p.pelvis);
    // Spine and neck take the halfway angles: pelvis (8, -18, 0) and chest (16, -42, 0) give a
    // spine of (12, -30, 0).
    r.turn[size_t(+Bone::Spine)] = engine::Euler(glm::mix(p.pelvis, p.chest, 0.5f));
    r.turn[size_t(+Bone::Chest)] = engine::Euler(p.chest);
    r.turn[size_t(+Bone::Neck)] = engine::Euler(glm::mix(p.chest, p.head, 0.5f));
    r.turn[size_t(+Bone::Head)] = engine::Euler(p.head);
    // Relies on hips, spine, chest, neck and head being consecutive bones, and runs upwards so
    // that the parent is ready.
    for (Bone b : {Bone::Spine, Bone::Chest, Bone::Neck, Bone::Head}) Attach(r, body, b, Bone(+b - 1));
    for (Side side : kSides) SolveSide(r, body, p, side);
    return r;
}

BonePose ToBonePose(const SolvedPose& solved, float height) {
    BonePose out;
    out.hips = solved.at[size_t(+Bone::Hips)] * height;
    for (int i = 0; i < kBoneCount; i++) {
        Bone parent = ParentOf(Bone(i));
        Quat own = solved.turn[size_t(i)];
        // Removing the parent's turn leaves the local rotation; FromBonePose multiplies it back
        // in. Apart from the hips, positions are dropped and rebuilt there from the figure's
        // joints.
        out.local[size_t(i)] =
            parent == Bone::Count ? own : glm::normalize(engine::Inverse(solved.turn[size_t(+parent)]) * own);
    }
    return out;
}

SolvedPose FromBonePose(const BonePose& pose, const Figure& figure) {
    SolvedPose r;
    float h = figure.body.Height;
    for (int i = 0; i < kBoneCount; i++) {  // parents come before their children in the bone order
        Bone parent = ParentOf(Bone(i));
        if (parent == Bone::Count) {
            r.turn[size_t(i)] = pose.local[size_t(i)];
            r.at[size_t(i)] = pose.hips / h;
        } else {
            r.turn[size_t(i)] = r.turn[size_t(+parent)] * pose.local[size_t(i)];
            r.at[size_t(i)] =
                r.at[size_t(+parent)] +
                r.turn[size_t(+parent)] * ((figure.joints[size_t(i)] - figure.joints[size_t(+parent)]) / h);
        }
    }
    return r;
}

Vec3 JointAt(const Figure& figure, const SolvedPose& solved, Bone b) {
    return solved.at[size_t(+b)] * figure.body.Height;
}

Mesh Skinned(const Figure& figure, const SolvedPose& solved) {
    // A dual quaternion a bone: real part its turn, dual part half its translation times the turn.
    std::array<Quat, kBoneCount> dual;
    for (int i = 0; i < kBoneCount; i++) {
        const Quat& q = solved.turn[size_t(i)];
        // Chosen so that turning the bind joint by q and adding t lands on the posed joint.
        Vec3 t = solved.at[size_t(i)] * figure.body.Height - q * figure.joints[size_t(i)];
        dual[size_t(i)] = Quat(0, t.x, t.y, t.z) * q * 0.5f;
    }
    Mesh m = figure.mesh;
    for (Vertex& v : m.corners) {
        size_t a = size_t(v.skin.a), b = size_t(v.skin.b);
        float t = v.skin.t;
        // A quaternion and its negative are the same turn, so the sign is flipped to blend the
        // short way round.
        float wb = glm::dot(solved.turn[a], solved.turn[b]) < 0 ? -t : t;
        Quat q = solved.turn[a] * (1 - t) + solved.turn[b] * wb;
        // Divides by the blended length while it is still known; the next step normalises q.
        Quat d = (dual[a] * (1 - t) + dual[b] * wb) / glm::length(q);
        q = glm::normalize(q);
        d = d * glm::conjugate(q);
        // The vector part of d is half the translation, hence the factor of 2. Normals below take
        // the turn alone.
        v.p = q * v.p + 2.0f * Vec3{d.x, d.y, d.z};
        v.n = q * v.n;
    }
    return m;
}

}  // namespace Content::Kit
