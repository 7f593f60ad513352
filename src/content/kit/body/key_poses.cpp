/*
 * Describes whole-body poses as a few targets in the standard body's character space, leaving the
 * joints between them to the solver. Ankles are absolute points, while wrists are offsets from the
 * upper-arm joint and so travel with the torso. Pelvis, chest and head turns are all measured from
 * character space, not from one another. The moving poses are sines of time or phase and keep no
 * state, so the same input gives the same pose.
 */
#include "content/kit/body/key_poses.h"

#include <cmath>

#include "content/kit/body/stances.h"

namespace Content::Kit::KeyPoses {

using engine::Vec3;

namespace {
// Limbs are passed left before right, and left is -x. Pitch tips forwards when positive, and a
// negative yaw brings the right shoulder forward.
Pose Make(Vec3 hips, Vec3 pelvis, Vec3 chest, Vec3 head, LegTarget left, LegTarget right, ArmTarget armL,
          ArmTarget armR, Vec3 wind, float flutter = 0) {
    Pose p;
    p.hips = hips, p.pelvis = pelvis, p.chest = chest, p.head = head;
    p.Leg(Side::Left) = left, p.Leg(Side::Right) = right;
    p.Arm(Side::Left) = armL, p.Arm(Side::Right) = armR;
    p.wind = wind, p.flutter = flutter;
    return p;
}
}  // namespace

Pose Punch() {
    // The chest yaws -42 degrees to carry the right shoulder into the blow. The head has its own
    // yaw of -4, so the face still looks ahead.
    return Make({0, 0.83f, 0.05f}, {8, -18, 0}, {16, -42, 0}, {2, -4, 0}, Planted(-0.16f, 0.52f),
                Planted(0.14f, -0.52f, 42, 12), {{0.08f, -0.06f, 0.22f}, {-0.3f, -1, -0.4f}},
                {{-0.06f, 0.03f, 0.54f}, {1, -0.5f, 0}}, {-0.2f, -0.55f, -1});
}

Pose Kick() {
    // The kicking ankle at 1.42 is well above the hips at 0.96, so the pelvis leans back 28
    // degrees. That leg gives its knee direction outright instead of taking it from the foot's
    // yaw.
    return Make({0, 0.96f, 0}, {-28, -45, 22}, {-16, -40, 30}, {0, -8, 8}, Planted(-0.12f, -0.02f, 10, -65),
                {{0.04f, 1.42f, 0.8f}, -25, -20, {-0.6f, 1, 0}}, {{0.02f, 0, 0.27f}, {-0.4f, -1, 0}},
                {{0.28f, -0.38f, -0.12f}, {0.3f, 0.3f, -1}}, {0, -0.8f, -0.8f}, 90);
}

Pose Aim() {
    // Yaw is positive here, the reverse of the punch: it puts the left shoulder in front, with the
    // left hand reaching further forward than the right.
    return Make({0, 0.9f, 0}, {4, 35, 0}, {9, 42, 0}, {9, 6, -9}, Planted(-0.14f, 0.36f, 0, 12),
                Planted(0.24f, -0.2f, 0, 55), {{0.22f, -0.02f, 0.33f}, {-0.3f, -1, 0}},
                {{-0.07f, -0.03f, 0.27f}, {1, -0.7f, -0.2f}}, {-0.4f, -1, -0.35f});
}

Pose Fly() {
    // A foot pitch of 150 turns the toes to about (0, -0.5, -0.87), trailing behind the body.
    return Make({0, 1.1f, -0.1f}, {68, 0, 0}, {56, -8, 0}, {8, 0, 0}, {{-0.1f, 0.92f, -0.7f}, 150, 0, {0, -1, 0.3f}},
                {{0.07f, 0.72f, -0.92f}, 140, 0, {0, -1, 0.3f}}, {{-0.12f, -0.27f, -0.42f}, {0, 1, 0}},
                {{-0.02f, 0.22f, 0.5f}, {1, -1, 0}}, {0, -0.05f, -1}, 40);
}

Pose Swing() {
    // The right wrist is 0.36 above and 0.36 ahead of its shoulder, while the torso leans back and
    // the legs swing forward.
    return Make({0, 0.72f, 0.1f}, {-42, 0, 0}, {-22, 6, 6}, {-10, 0, 0}, {{-0.1f, 0.36f, 0.34f}, 40, 0, {0, 1, 1}},
                {{0.08f, 0.46f, 0.9f}, 10, 0, {0, 1, 0.3f}}, {{-0.36f, -0.14f, -0.32f}, {0, -1, -0.3f}},
                {{0.02f, 0.36f, 0.36f}, {1, -0.5f, 0.3f}}, {0, -0.3f, -1}, 200);
}

Pose Land() {
    // Planted supplies the ankle positions, but its knee directions are dropped: the front knee
    // must point up and forward, the rear one down to the ground.
    return Make({0, 0.43f, -0.18f}, {42, 0, 0}, {68, -14, -10}, {8, 0, 0},
                {Planted(-0.3f, 0.24f, 0, -18).ankle, 0, -18, {-0.5f, 0.6f, 1}},
                {Planted(0.2f, -0.62f, 68).ankle, 68, 0, {0.1f, -1, 0.7f}}, {{-0.42f, 0.14f, -0.28f}, {0, 1, -0.2f}},
                {{0.02f, -0.47f, 0.1f}, {1, 0, -0.5f}}, {0, 0.45f, -1}, 120);
}

namespace {
float SinD(float a) { return std::sin(a * engine::kDeg2Rad); }
float CosD(float a) { return std::cos(a * engine::kDeg2Rad); }
// Full limb lengths; the swimming targets are fractions of them, so they stay within reach.
constexpr float kLeg = RigSize::Thigh + RigSize::Shin;        ///< m
constexpr float kArm = RigSize::UpperArm + RigSize::Forearm;  ///< m
}  // namespace

Pose Jump() {
    return Make({0, 1.02f, 0}, {-6, 0, 0}, {-4, 0, 0}, {-6, 0, 0}, {{-0.1f, 0.22f, -0.16f}, 40, 0, {0, 0, 1}},
                {{0.1f, 0.5f, 0.22f}, 20, 0, {0, 0.4f, 1}}, {{-0.12f, 0.1f, 0.22f}, {-1, -0.5f, -0.4f}},
                {{0.12f, -0.2f, -0.18f}, {1, -0.2f, -1}}, {0, -0.8f, -0.6f}, 60);
}

Pose Fall(float t) {
    // The two waves have periods of about 2.57 s and 4 s, so the flailing repeats as a whole only
    // after 36 s.
    float wave = SinD(t * 140), sway = CosD(t * 90);
    return Make({0, 1.0f, 0}, {-8 + 3 * sway, 0, 0}, {-10, 4 * wave, 0}, {-14, 0, 0},
                {{-0.2f, 0.24f, 0.1f + 0.05f * wave}, 20, -10, {-0.3f, 0, 1}},
                {{0.18f, 0.34f, -0.08f - 0.05f * wave}, 30, 10, {0.3f, 0, 1}},
                {{-0.32f, 0.22f + 0.06f * wave, 0.04f}, {-0.4f, -1, -0.2f}},
                {{0.32f, 0.22f - 0.06f * wave, 0.04f}, {0.4f, -1, -0.2f}}, {0, 1, -0.2f}, t * 300);
}

Pose Glide(float t) {
    // Pelvis and chest take the same roll, so the torso banks as one piece, up to 4 degrees each
    // way over 7.2 s.
    float bank = 4 * SinD(t * 50);
    Pose p =
        Make({0, 1.05f, 0}, {62, 0, bank}, {56, 0, bank}, {-4, 0, 0}, {{-0.12f, 0.92f, -0.72f}, 140, 0, {0, -1, 0.3f}},
             {{0.12f, 0.9f, -0.74f}, 140, 0, {0, -1, 0.3f}}, {{-0.48f, -0.08f, 0.06f}, {0, 1, -0.3f}},
             {{0.48f, -0.08f, 0.06f}, {0, 1, -0.3f}}, {0, 0.1f, -1}, t * 400);
    return p;
}

Pose Hover(float t) {
    // The feet run 60 degrees ahead of the bob, which is half a second in its 3 s period, so the
    // legs do not move in step with the hips.
    float bob = SinD(t * 120), kick = SinD(t * 120 + 60);
    return Make({0, 1.0f + 0.02f * bob, 0}, {4, 0, 0}, {2, 0, 0}, {0, 0, 0},
                {{-0.11f, 0.16f + 0.03f * kick, 0.04f}, 35, -6, {0, 0, 1}},
                {{0.11f, 0.24f - 0.03f * kick, 0.12f}, 30, 6, {0, 0.2f, 1}}, {{-0.2f, -0.42f, 0.1f}, {-1, 0, -0.6f}},
                {{0.2f, -0.42f, 0.1f}, {1, 0, -0.6f}}, {0, -1, -0.3f}, t * 200);
}

// Sines here complete one or two whole turns a cycle, so phase 1 meets phase 0 without a jump.
Pose Swim(float phase) {
    constexpr float kPitch = 78;  ///< degrees: nearly level
    engine::Quat body = engine::Euler(kPitch, 0, 0);
    float roll = 14 * SinD(phase * 360);
    Pose p;
    p.hips = {0, RigSize::HipsY, 0};
    // The pelvis takes half the chest's roll, 7 degrees against 14, which twists the trunk with
    // the stroke.
    p.pelvis = {kPitch, 0, roll * 0.5f};
    p.chest = {kPitch - 4, 0, roll};
    // Clamping at 0 keeps the head from turning to the other side: it yaws from phase 1/6 to 2/3
    // and peaks near 0.42.
    p.head = {30, 18 * std::max(0.0f, SinD(phase * 360 - 60)), 0};  // a breath to the side
    for (Side side : kSides) {
        // The arms are half a cycle apart. For the right one, a = 0 is straight ahead, 90 under
        // the chest, 180 back by the hips and 270 over the back.
        float s = Sign(side), a = phase * 360 + (side == Side::Right ? 0 : 180);
        // The hand circles in the body's plane: reaching ahead, pulling under, recovering over the back.
        Vec3 circle{s * 0.06f, CosD(a), SinD(a) * 0.8f};
        p.Arm(side) = {body * (circle * (kArm * 0.92f)), body * Vec3{s * 0.6f, 0, -1}};
        // Doubling the phase gives two kicks for one arm cycle, with the legs opposed.
        float kick = 12 * SinD(phase * 720 + (side == Side::Right ? 0 : 180));
        // Pitching a hanging leg by 78 degrees makes it trail towards -z, and the kick swings it
        // 12 degrees either way.
        Vec3 leg = engine::Euler(kPitch + kick, 0, 0) * Vec3{s * 0.08f, -kLeg * 0.97f, 0};
        p.Leg(side) = {p.hips + Vec3{s * 0.088f, -0.04f, 0} + leg, 60, 0, body * Vec3{0, 0, 1}};
    }
    p.wind = {0, 0.3f, -1};
    p.flutter = phase * 360;
    return p;
}

Pose Climb(float phase) {
    Pose p;
    float right = SinD(phase * 360), left = -right;  // each limb's reach, -1 low .. 1 high
    // The absolute value lifts the hips twice a cycle, once for either arm's pull. The pose does
    // not advance up the wall itself.
    p.hips = {0.02f * right, 0.95f + 0.03f * std::abs(right), -0.04f};
    p.pelvis = {-6, 0, 3 * right};
    p.chest = {-10, 0, -4 * right};
    p.head = {-22, 0, 0};
    for (Side side : kSides) {
        float s = Sign(side), reach = side == Side::Right ? right : left;
        // At phase 0.25 the right hand is at 0.44 and the right foot at 0.2, with the left hand at
        // 0.12 and the left foot at 0.48. Hand heights count from the shoulder, foot heights from
        // the ground.
        float handUp = 0.28f + 0.16f * reach, footUp = 0.34f - 0.14f * reach;  // a hand rises with the other foot
        p.Arm(side) = {{s * 0.12f, handUp, kWallDistance - 0.04f}, {s * 0.8f, -0.6f, -0.3f}, {-20, 0, 0}};
        p.Leg(side) = {{s * 0.16f, footUp, kWallDistance - 0.16f}, -20, s * 10, {s * 0.6f, 0.2f, 1}};
    }
    p.wind = {0, -1, -0.5f};
    p.flutter = phase * 360;
    return p;
}

Pose LyingOnBack() {
    // Pitch -86 lays the spine towards -z with the face up, so the feet belong at +z.
    return Make({0, 0.13f, 0}, {-86, 0, 0}, {-88, 0, 0}, {-80, 0, 0}, {{-0.12f, 0.09f, 0.84f}, -70, -8, {0, 1, 0}},
                {{0.12f, 0.09f, 0.84f}, -70, 8, {0, 1, 0}}, {{-0.06f, 0.02f, 0.52f}, {-1, 0.3f, 0}},
                {{0.06f, 0.02f, 0.52f}, {1, 0.3f, 0}}, {0, -0.2f, -1});
}

Pose SittingUp() {
    // The wrists sit below and behind the shoulders, and the hands bend back 30 degrees to prop
    // the body.
    return Make({0, 0.15f, 0}, {-24, 0, 0}, {14, 0, 0}, {8, 0, 0}, {{-0.13f, 0.09f, 0.46f}, 0, -10, {-0.3f, 1, 0.4f}},
                {{0.13f, 0.09f, 0.42f}, 0, 10, {0.3f, 1, 0.4f}},
                {{-0.06f, -0.52f, -0.22f}, {-0.5f, 0, -1}, {-30, 0, 0}},
                {{0.06f, -0.52f, -0.22f}, {0.5f, 0, -1}, {-30, 0, 0}}, {0, -1, -0.4f});
}

Pose LyingOnChest() {
    // The mirror case: pitch 86 turns the face down and puts the feet at -z. The head pitches only
    // 50, which lifts the face off the ground.
    return Make({0, 0.14f, 0}, {86, 0, 0}, {86, 0, 0}, {50, 0, 0}, {{-0.12f, 0.1f, -0.84f}, 95, -6, {0, -1, 0}},
                {{0.12f, 0.1f, -0.84f}, 95, 6, {0, -1, 0}}, {{-0.12f, -0.1f, 0.02f}, {-1, 0.5f, 0}},
                {{0.12f, -0.1f, 0.02f}, {1, 0.5f, 0}}, {0, 0.3f, -1});
}

Pose Kneeling() {
    // Hands hang 0.5 below the shoulders, and the knee directions point down and forward so that
    // the shins trail behind.
    return Make({0, 0.5f, -0.12f}, {40, 0, 0}, {56, 0, 0}, {10, 0, 0}, {{-0.13f, 0.12f, -0.5f}, 80, -6, {0, -0.6f, 1}},
                {{0.13f, 0.12f, -0.5f}, 80, 6, {0, -0.6f, 1}}, {{-0.04f, -0.5f, 0.02f}, {-1, 0, -0.3f}},
                {{0.04f, -0.5f, 0.02f}, {1, 0, -0.3f}}, {0, -0.9f, -0.6f});
}

}  // namespace Content::Kit::KeyPoses
