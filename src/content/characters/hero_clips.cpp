/*
 * Computes the hero's body poses as functions of a phase and samples the one-shot moves into
 * clips. A pose function sets targets for hips, trunk, arms and legs, and the longer moves go
 * through several key poses with Ease and Blend. The functions keep no state, so the same phase
 * gives the same pose. Cyclic motion rests on Wave, which is back at its start after a whole turn.
 * MoveClip turns a pose function into evenly spaced keys.
 */
#include "content/characters/hero_clips.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/kit/body/clips.h"
#include "content/kit/body/key_poses.h"
#include "content/kit/body/pose.h"
#include "content/kit/body/rig.h"
#include "content/kit/body/stances.h"

namespace Content::Characters {

using namespace Kit;
using engine::Vec3;

namespace {

constexpr float kTau = 6.2831853f;
// Phase and offset count whole turns, not radians: Wave(0.25) is 1 and Wave(0.75) is -1. Adding a
// whole turn changes nothing, which is what lets the loops close.
float Wave(float phase, float offset = 0) { return std::sin((phase + offset) * kTau); }
// A smooth step with no speed at either end: 0.25 gives 0.156 and 0.5 gives 0.5. It does not
// clamp, and an input of 2 gives -4, so callers keep t between 0 and 1.
float Ease(float t) { return t * t * (3 - 2 * t); }
Vec3 Mix(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }

/// Blends two poses target by target.
Pose Blend(const Pose& a, const Pose& b, float t) {
    // Starting from a copy of a means that a field not mixed below, such as flutter, keeps a's
    // value through the whole blend. Angles mix as plain numbers: 170 to -170 passes through 0,
    // not 180.
    Pose p = a;
    p.hips = Mix(a.hips, b.hips, t);
    p.pelvis = Mix(a.pelvis, b.pelvis, t);
    p.chest = Mix(a.chest, b.chest, t);
    p.head = Mix(a.head, b.head, t);
    for (Side s : kSides) {
        auto& l = p.Leg(s);
        l.ankle = Mix(a.Leg(s).ankle, b.Leg(s).ankle, t);
        l.pitch = a.Leg(s).pitch + (b.Leg(s).pitch - a.Leg(s).pitch) * t;
        l.knee = Mix(a.Leg(s).knee, b.Leg(s).knee, t);
        auto& r = p.Arm(s);
        r.wrist = Mix(a.Arm(s).wrist, b.Arm(s).wrist, t);
        r.elbow = Mix(a.Arm(s).elbow, b.Arm(s).elbow, t);
        r.bend = Mix(a.Arm(s).bend, b.Arm(s).bend, t);
    }
    p.wind = Mix(a.wind, b.wind, t);
    return p;
}

/// Legs hanging free below the hips, the knees a little bent.
void HangingLegs(Pose& p, float tuck, float spread, float back) {
    for (Side s : kSides) {
        float k = Sign(s);
        // Ankle height is measured down from the hips, so p.hips has to be set before the call:
        // hips at 0.97 with a tuck of 0.08 put the ankles at 0.23.
        p.Leg(s) = LegTarget({k * spread, p.hips.y - 0.82f + tuck, -back}, 25, k * 6, {k * 0.2f, 0, 1});
    }
}

}  // namespace

engine::ClipRef MoveClip(const Figure& figure, std::string name, float seconds, int frames,
                         const std::function<Pose(float)>& pose) {
    std::vector<TimedPose> keys;
    for (int i = 0; i < frames; ++i) {
        // Dividing by frames - 1 puts the last key on phase 1: 12 frames over 0.35 s end with key
        // 11 at 0.35 s. The max keeps a single frame from dividing by zero; it then yields one key
        // at phase 0, and 0 frames yield no keys.
        const float phase = float(i) / float(std::max(1, frames - 1));
        keys.push_back({seconds * phase, pose(phase)});
    }
    return SequenceClip(std::move(name), figure, keys);
}

// ---------------------------------------------------------------- air

Pose JumpPose(float) {
    Pose p = Stand(Side::Right);
    p.hips = {0, 1.0f, 0};
    p.pelvis = {-6, 0, 0};
    p.chest = {8, 0, 0};
    p.head = {-6, 0, 0};
    p.Leg(Side::Right) = LegTarget({0.1f, 0.5f, 0.18f}, 35, 8, {0.1f, 0, 1});
    p.Leg(Side::Left) = LegTarget({-0.1f, 0.28f, -0.2f}, 40, -8, {-0.1f, 0, 1});
    for (Side s : kSides) {
        float k = Sign(s);
        p.Arm(s) = {{k * 0.14f, 0.12f, 0.22f}, {k * 0.6f, -0.4f, -1}};
    }
    p.wind = {0, -1, -0.6f};
    return p;
}

// Arms wheel out wide, each half a turn after the other, and the legs pedal: a fall, not a stand in the air.
Pose FallPose(float phase) {
    Pose p = Stand(Side::Right);
    p.hips = {0, 1.0f, 0};
    p.pelvis = {-8 + 4 * Wave(phase), 0, 0};
    p.chest = {-12, 6 * Wave(phase, 0.25f), 3 * Wave(phase)};
    p.head = {14, 0, 0};  // looking down at what comes
    for (Side s : kSides) {
        const float k = Sign(s), turn = s == Side::Right ? 0.0f : 0.5f;
        // Height and depth follow waves a quarter turn apart, so each hand goes round an ellipse
        // and does not swing along a line. The legs below pedal the same way.
        p.Arm(s) = {{k * 0.3f, 0.14f + 0.14f * Wave(phase, turn), 0.22f * Wave(phase, turn + 0.25f)},
                    {k * 0.4f, -1, -0.2f}};
        const float pedal = Wave(phase, turn);
        p.Leg(s) = LegTarget({k * 0.14f, 0.3f + 0.12f * pedal, 0.14f * Wave(phase, turn + 0.25f)}, 30, k * 8,
                             {k * 0.2f, 0, 1});
    }
    p.wind = {0, 1, -0.3f};
    p.flutter = phase * 720;
    return p;
}

// Starts at the lowest point, as he is already on the ground when the clip begins, and from there
// only rises: at phase 0.5 he is half way between the deep crouch and standing.
Pose LandPose(float phase) {
    Pose low = CrouchPose(0);
    low.hips.y = 0.66f;
    low.chest = {28, 0, 0};
    return Blend(low, Stand(Side::Right), Ease(phase));
}

Pose SuperLandPose(float phase) {
    return Blend(KeyPoses::Land(), Stand(Side::Right), Ease(std::max(0.0f, phase - 0.45f) / 0.55f));
}

Pose HoverPose(float phase) {
    Pose p = Stand(Side::Right);
    p.hips = {0, 0.97f + 0.02f * Wave(phase), 0};
    p.chest = {-3, 0, 0};
    // The legs bob a fifth of a turn out of step with the hips, so he does not rise and sink as
    // one stiff piece.
    HangingLegs(p, 0.04f + 0.02f * Wave(phase, 0.2f), 0.11f, 0.08f);
    for (Side s : kSides) {
        float k = Sign(s);
        p.Arm(s) = {{k * 0.2f, -0.46f, 0.06f}, {k * 0.5f, 0, -1}};
    }
    p.wind = {0.1f * Wave(phase), -0.8f, -0.5f};
    p.flutter = phase * 720;
    return p;
}

// Cruising: the body leans well into the flight behind a leading fist, halfway between the hover and the
// flat sprint, so the blend between them never stands up.
Pose FlyPose(float phase) {
    Pose p = Stand(Side::Right);
    p.hips = {0, 1.0f + 0.02f * Wave(phase), -0.05f};
    p.pelvis = {46, 0, 0};
    p.chest = {40, -6, 0};
    p.head = {-4, 0, 0};
    for (Side s : kSides) {
        const float k = Sign(s), kick = 0.03f * Wave(phase, s == Side::Right ? 0 : 0.5f);
        p.Leg(s) = LegTarget({k * 0.09f, 0.46f + kick, -0.58f - kick}, 105, 0, {0, -1, 0.3f});
    }
    p.Arm(Side::Right) = {{0.02f, 0.3f, 0.42f}, {1, -1, 0}};
    p.Arm(Side::Left) = {{-0.14f, -0.4f, -0.22f}, {0, 1, 0}};
    p.wind = {0, -0.2f, -1};
    p.flutter = phase * 1440;
    return p;
}

Pose GlidePose(float phase) {
    Pose p = Stand(Side::Right);
    p.hips = {0, 0.97f, 0};
    p.chest = {30, 0, 0};
    p.head = {-30, 0, 0};
    HangingLegs(p, 0.08f, 0.1f, 0.35f);
    for (Side s : kSides) {
        float k = Sign(s);
        p.Arm(s) = {{k * 0.5f, 0.04f + 0.02f * Wave(phase, k * 0.3f), 0.08f}, {0, -1, -0.3f}};
    }
    p.wind = {0, 0.2f, -1};
    p.flutter = phase * 1440;
    return p;
}

// ---------------------------------------------------------------- walls and the rope

Pose WallClimbPose(float phase) {
    Pose p;
    const float reach = Wave(phase);  // +1: right hand high, left foot high
    p.hips = {0.03f * reach, 0.9f, -0.02f};
    p.pelvis = {-4, 4 * reach, 0};
    p.chest = {-6, -5 * reach, 0};
    p.head = {-20, 0, 0};
    for (Side s : kSides) {
        // The leg takes up with the opposite sign to the arm. At reach 1 the right hand is at 0.36
        // with its foot at 0.04, while the left hand is at 0 with its foot at 0.32.
        float k = Sign(s), up = k * reach;
        p.Arm(s) = {{k * 0.18f, 0.18f + 0.18f * up, 0.32f}, {k * 1, -0.6f, -0.2f}};
        p.Leg(s) = LegTarget({k * 0.17f, 0.18f - 0.14f * up, 0.26f}, -30, 0, {k * 0.5f, 0, 1});
    }
    p.wind = {0, -1, -0.3f};
    return p;
}

Pose WallHangPose(float phase) {
    // At phase 0 reach is 0, so both hands and both feet are level.
    Pose p = WallClimbPose(0);
    p.hips.y += 0.01f * Wave(phase);
    return p;
}

// Standing, the arm throws the rope at the aim point (a miss on the ground).
Pose RopeFailPose(float phase) {
    Pose p = Stand(Side::Right);
    p.chest = {-4, -18, 0};
    p.head = {-10, 0, 0};
    // The arm is fully out after a third of the phase and stays there; the min keeps Ease within
    // its range from then on.
    const float aim = Ease(std::min(1.0f, phase * 3));
    p.Arm(Side::Right) = {Mix({0.07f, -0.512f, 0.05f}, {0.02f, 0.28f, 0.45f}, aim), {1, -0.5f, 0}};
    p.Arm(Side::Left) = {{-0.1f, -0.4f, 0.12f}, {-0.6f, 0, -1}};
    return p;
}

// The throw that lifts him off: the arm thrusts at the wall while the knees tuck up as the pull takes him.
Pose RopeShotPose(float phase) {
    Pose p = RopeFailPose(phase);
    const float tuck = Ease(std::clamp((phase - 0.15f) / 0.6f, 0.0f, 1.0f));
    // Copied from p, so the right arm is the same in both poses and the throw goes on undisturbed
    // while the rest of the body changes. The tuck runs from phase 0.15 to 0.75.
    Pose tucked = p;
    tucked.hips = {0, 0.92f, 0};
    tucked.pelvis = {-6, 0, 0};
    tucked.chest = {6, -14, 0};
    tucked.Leg(Side::Right) = LegTarget({0.1f, 0.46f, 0.2f}, 40, 6, {0.1f, 0.3f, 1});
    tucked.Leg(Side::Left) = LegTarget({-0.1f, 0.24f, -0.16f}, 50, -6, {-0.1f, 0, 1});
    tucked.Arm(Side::Left) = {{-0.22f, -0.3f, -0.3f}, {-0.4f, 0, 1}};
    tucked.wind = {0, -0.6f, -1};
    return Blend(p, tucked, tuck);
}

// Hanging off the rope: the arm lies along it, the body leans back from the pull and the legs swing under him.
Pose RopeFlightPose(float phase) {
    const float swing = Wave(phase);
    Pose p;
    p.hips = {0, 0.78f, -0.1f};
    p.pelvis = {-48 + 4 * swing, 0, 0};
    p.chest = {-36, 10, 6};
    p.head = {-16, 0, 0};
    p.Arm(Side::Right) = {{-0.03f, 0.22f, 0.49f}, {1, -0.4f, 0.2f}};
    p.Arm(Side::Left) = {{-0.36f, -0.12f, -0.26f}, {0, -1, -0.3f}};
    p.Leg(Side::Right) = LegTarget({0.09f, 0.2f - 0.03f * swing, 0.5f + 0.08f * swing}, 30, 4, {0, 1, 0.4f});
    p.Leg(Side::Left) = LegTarget({-0.1f, 0.3f + 0.04f * swing, 0.36f - 0.1f * swing}, 40, -4, {0, 1, 1});
    p.wind = {0, -0.35f, -1};
    p.flutter = phase * 1440;
    return p;
}

Pose RopePullPose(float phase) {
    Pose p = Stand(Side::Left, 0.2f);
    const float pull = Ease(phase);
    p.chest = {-8 * pull, 10, 0};
    for (Side s : kSides) {
        float k = Sign(s);
        p.Arm(s) = {Mix({k * 0.04f, -0.1f, 0.5f}, {k * 0.12f, -0.22f, 0.12f}, pull), {k, -0.4f, -0.6f}};
    }
    return p;
}

// ---------------------------------------------------------------- water

Pose SwimPose(float phase) {
    Pose p;
    p.hips = {0, 1.5f, 0};  // the body 1.6 m under the surface: the back rides on it
    p.pelvis = {62, 0, 0};
    p.chest = {74, 12 * Wave(phase), 0};
    p.head = {-58, 0, 0};
    for (Side s : kSides) {
        float k = Sign(s);
        const float stroke = Wave(phase, s == Side::Right ? 0 : 0.5f);
        p.Arm(s) = {{k * 0.15f, 0.1f + 0.25f * stroke, 0.3f * stroke}, {k, 0, -1}};
        // Doubling the phase gives two kicks per arm stroke and still closes the loop, being a
        // whole number of turns. Offsets of 0.25 and -0.25 put the legs half a turn apart.
        p.Leg(s) = LegTarget({k * 0.1f, 0.3f + 0.08f * Wave(phase * 2, k * 0.25f), -0.72f}, 60, 0, {0, -1, 0.3f});
    }
    p.wind = {0, 0.3f, -1};
    return p;
}

// ---------------------------------------------------------------- vaults

namespace {
Pose Vault(float phase, float height) {
    Pose stand = Stand(Side::Right);
    Pose hands = stand;
    // The lift grows with the obstacle: a height of 0.3 puts the hips at 1.13 and the ankles at
    // 0.5, a height of 0.7 puts them at 1.37 and 0.7.
    hands.hips = {0, 0.95f + height * 0.6f, 0.05f};
    hands.pelvis = {10, 0, 0};
    hands.chest = {40, 0, 0};
    hands.head = {-26, 0, 0};
    for (Side s : kSides) {
        float k = Sign(s);
        hands.Arm(s) = {{k * 0.16f, -0.38f, 0.36f}, {k, 0, -1}};
        hands.Leg(s) = LegTarget({k * 0.1f, height * 0.5f + 0.35f, -0.05f}, 20, k * 10, {k * 0.3f, 0, 1});
    }
    // Only depth changes from hands to over, so he passes the edge at a constant height.
    Pose over = hands;
    over.hips.z = 0.5f;
    for (Side s : kSides) over.Leg(s).ankle.z = 0.55f;
    // Each stage starts from the pose the one before ended on and runs its own phase from 0 to 1,
    // so nothing jumps at 0.35 or 0.7.
    if (phase < 0.35f) return Blend(stand, hands, Ease(phase / 0.35f));
    if (phase < 0.7f) return Blend(hands, over, Ease((phase - 0.35f) / 0.35f));
    return Blend(over, stand, Ease((phase - 0.7f) / 0.3f));
}
}  // namespace

Pose VaultLowPose(float phase) { return Vault(phase, 0.3f); }
Pose VaultMediumPose(float phase) { return Vault(phase, 0.7f); }

// ---------------------------------------------------------------- getting up

Pose GetUpFromBackPose(float phase) {
    Pose lying;
    lying.hips = {0, 0.14f, 0};
    lying.pelvis = {-80, 0, 0};
    lying.chest = {-84, 0, 0};
    lying.head = {-70, 0, 0};
    for (Side s : kSides) {
        float k = Sign(s);
        lying.Leg(s) = LegTarget({k * 0.14f, 0.1f, 0.86f}, -70, k * 10, {k * 0.2f, 1, 0.3f});
        lying.Arm(s) = {{k * 0.25f, -0.1f, -0.42f}, {k, 0, 0}};
    }
    Pose sit = lying;
    sit.hips = {0, 0.2f, -0.05f};
    sit.pelvis = {-10, 0, 0};
    sit.chest = {30, 0, 0};
    sit.head = {-20, 0, 0};
    for (Side s : kSides) {
        float k = Sign(s);
        sit.Leg(s) = Planted(k * 0.18f, 0.35f, 0, k * 12);
        // Has to follow the line above, which replaces the whole leg and would undo this knee
        // direction.
        sit.Leg(s).knee = {k * 0.3f, 0.4f, 1};
        sit.Arm(s) = {{k * 0.2f, -0.3f, 0.2f}, {k, 0, -1}};
    }
    Pose crouch = CrouchPose(0);
    if (phase < 0.35f) return Blend(lying, sit, Ease(phase / 0.35f));
    if (phase < 0.7f) return Blend(sit, crouch, Ease((phase - 0.35f) / 0.35f));
    return Blend(crouch, IdlePose(0), Ease((phase - 0.7f) / 0.3f));
}

Pose GetUpFromChestPose(float phase) {
    Pose prone;
    prone.hips = {0, 0.16f, 0};
    prone.pelvis = {80, 0, 0};
    prone.chest = {86, 0, 0};
    prone.head = {-60, 0, 0};
    for (Side s : kSides) {
        float k = Sign(s);
        prone.Leg(s) = LegTarget({k * 0.14f, 0.08f, -0.86f}, 80, k * 10, {k * 0.2f, -1, 0});
        prone.Arm(s) = {{k * 0.22f, -0.05f, 0.35f}, {k, 0, -1}};
    }
    Pose push = CrouchPose(0);
    push.chest = {60, 0, 0};
    if (phase < 0.5f) return Blend(prone, push, Ease(phase / 0.5f));
    return Blend(push, IdlePose(0), Ease((phase - 0.5f) / 0.5f));
}

Pose PunchPose(float phase) {
    // hit rises to 1 at phase 0.4 and is back at 0 at the end, so one blend serves the blow and
    // the withdrawal. In the 0.45 s clip the blow takes 0.18 s and the return 0.27 s.
    const float hit = phase < 0.4f ? Ease(phase / 0.4f) : 1 - Ease((phase - 0.4f) / 0.6f);
    return Blend(Stand(Side::Left, 0.2f), KeyPoses::Punch(), hit);
}

// Both fists go up over the head, come down on the ground at 0.55, stay a beat, and the body rises again.
Pose SmashPose(float phase) {
    const Pose stand = Stand(Side::Left, 0.22f);
    Pose raised = stand;
    for (Side s : kSides) raised.Arm(s) = ArmTarget({Sign(s) * 0.06f, 0.5f, 0.12f}, {Sign(s) * 0.4f, 0, -1});
    raised.chest = {-12, 0, 0};
    raised.hips.y -= 0.04f;
    const Pose slam = KeyPoses::Land();
    // The three marks must keep their rising order between 0 and 1, because the stages divide by
    // the gaps between them. In the 1.2 s clip the lift takes 0.48 s and the strike 0.18 s; the
    // fists then rest until 0.84 s.
    if (phase < kSmashRaise) return Blend(stand, raised, Ease(phase / kSmashRaise));
    if (phase < kSmashHit) return Blend(raised, slam, Ease((phase - kSmashRaise) / (kSmashHit - kSmashRaise)));
    if (phase < kSmashRise) return slam;
    return Blend(slam, stand, Ease((phase - kSmashRise) / (1 - kSmashRise)));
}

}  // namespace Content::Characters
