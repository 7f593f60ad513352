/*
 * Computes the zombies' poses as functions of a phase, turns them into looping clips and wires
 * those into an animator graph. The moving poses start from a gait and have the reaching arms laid
 * over it, while the attacks ease between a few key poses that all grow out of Ready. Graphs are
 * kept by figure, run flag and scale, so zombies alike in these share one.
 */
#include "content/arena/enemies/zombie_animation.h"

#include <cmath>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "content/kit/body/clips.h"
#include "content/kit/body/gait.h"
#include "content/kit/body/stances.h"

namespace Content::Arena::Enemies {

using engine::Vec3;
using Kit::Pose;
using Kit::Side;

namespace {

constexpr float kFade = 0.2f;  ///< s between moving and attacking

/// A slow, stiff-kneed shuffle with the arms held out in front.
const Kit::Gait kShamble{.CycleLength = 1.1f,
                         .Speed = 1.1f,
                         .Stance = 0.62f,
                         .HipsY = 0.9f,
                         .Bob = 0.03f,
                         .Lean = 12,
                         .PelvisYaw = 9,
                         .ChestYaw = 12,
                         .ArmSwing = 8,
                         .ElbowBend = 20,
                         .HeelUp = 20,
                         .SwingHeight = 0.1f,
                         .Track = 0.11f,
                         .Flight = false};

/// A lurching run, chest low, arms flung forward.
const Kit::Gait kLurch{.CycleLength = 2.3f,
                       .Speed = 3.6f,
                       .Stance = 0.32f,
                       .HipsY = 0.9f,
                       .Bob = 0.05f,
                       .Lean = 26,
                       .PelvisYaw = 12,
                       .ChestYaw = 16,
                       .ArmSwing = 20,
                       .ElbowBend = 30,
                       .HeelUp = 50,
                       .SwingHeight = 0.5f,
                       .Track = 0.09f,
                       .Flight = true};

/// Hands reaching ahead at chest height, swaying a little with the phase.
void Reach(Pose& p, float phase, float lift) {
    for (Side side : Kit::kSides) {
        // The half-cycle offset makes the hands sway in turn: at phase 0.25 one is 3 cm up and the
        // other 3 cm down. Whole sine cycles keep the loop free of a jump.
        const float s = Kit::Sign(side);
        const float sway = 0.03f * std::sin((phase + (s > 0 ? 0.5f : 0.0f)) * 2 * glm::pi<float>());
        // Replaces the whole arm, so Reach has to run after the gait or stance has filled the
        // pose. The wrists draw in towards the middle while the elbows point outwards.
        p.Arm(side) = {{-s * 0.04f, -0.1f + lift + sway, 0.46f}, {s * 0.4f, -1, 0}};
    }
    p.head += Vec3{14, 0, 6};  // head hung forward and cocked
}

Pose ShamblePose(float phase) {
    Pose p = Kit::GaitPose(kShamble, phase);
    Reach(p, phase, 0);
    return p;
}

Pose LurchPose(float phase) {
    Pose p = Kit::GaitPose(kLurch, phase);
    Reach(p, phase, 0.05f);
    return p;
}

// The idle end of both movement blends: the feet stay put, the hips sink 3 cm and the chest swings
// between -6 and 6, passing zero at phase 0.
Pose SwayPose(float phase) {
    Pose p = Kit::Stand(Side::Left, 0.2f);
    p.hips.y -= 0.03f;
    p.chest += Vec3{10, 6 * std::sin(phase * 2 * glm::pi<float>()), 0};
    Reach(p, phase, -0.05f);
    return p;
}

// ---------------------------------------------------------------- poses in between

Vec3 Mix(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }

// Starts as a copy of a, so a field not blended below keeps a's value. Angles are blended as plain
// numbers: from 350 to 10 would pass through 180, so neighbouring keys need angles that lie close
// together.
Pose Mix(const Pose& a, const Pose& b, float t) {
    Pose p = a;
    p.hips = Mix(a.hips, b.hips, t);
    p.pelvis = Mix(a.pelvis, b.pelvis, t);
    p.chest = Mix(a.chest, b.chest, t);
    p.head = Mix(a.head, b.head, t);
    for (int i = 0; i < 2; ++i) {
        p.leg[size_t(i)].ankle = Mix(a.leg[size_t(i)].ankle, b.leg[size_t(i)].ankle, t);
        p.leg[size_t(i)].pitch = a.leg[size_t(i)].pitch + (b.leg[size_t(i)].pitch - a.leg[size_t(i)].pitch) * t;
        p.leg[size_t(i)].yaw = a.leg[size_t(i)].yaw + (b.leg[size_t(i)].yaw - a.leg[size_t(i)].yaw) * t;
        p.leg[size_t(i)].knee = Mix(a.leg[size_t(i)].knee, b.leg[size_t(i)].knee, t);
        p.arm[size_t(i)].wrist = Mix(a.arm[size_t(i)].wrist, b.arm[size_t(i)].wrist, t);
        p.arm[size_t(i)].elbow = Mix(a.arm[size_t(i)].elbow, b.arm[size_t(i)].elbow, t);
        p.arm[size_t(i)].bend = Mix(a.arm[size_t(i)].bend, b.arm[size_t(i)].bend, t);
    }
    return p;
}

/// A looping move through key poses at phases in [0, 1), eased between keys; the last key leads back to the first.
using Keys = std::vector<std::pair<float, Pose>>;
// Needs at least one key, with phases ascending from 0. In the claw attack, phase 0.325 lies
// halfway between the keys at 0.25 and 0.4, so it gives an even mix of raised and raked.
Pose Through(const Keys& keys, float phase) {
    for (size_t i = 0; i < keys.size(); ++i) {
        const float from = keys[i].first;
        const float to = i + 1 < keys.size() ? keys[i + 1].first : 1.0f;
        if (phase < from || phase >= to) continue;
        // The modulo leads the last key to the first: with a last key at 0.65, phase 0.825 is
        // halfway back to the opening pose.
        const Pose& next = keys[(i + 1) % keys.size()].second;
        const float t = (phase - from) / (to - from);
        // The smoothstep has no slope at either end, so the body comes to rest at each key. Two
        // successive keys with the same pose therefore hold it.
        return Mix(keys[i].second, next, t * t * (3 - 2 * t));
    }
    // Phase 1 matches no interval and lands here, which closes the loop on the opening pose.
    return keys.front().second;
}

/// Both arms alike, mirrored: x of the wrist and the elbow pole is given for the right arm.
void Arms(Pose& p, const Vec3& wrist, const Vec3& elbow) {
    for (Side side : Kit::kSides) {
        const float s = Kit::Sign(side);
        p.Arm(side) = {{s * wrist.x, wrist.y, wrist.z}, {s * elbow.x, elbow.y, elbow.z}};
    }
}

// The first key of each attack, and so also the pose it returns to. Taking the sway at phase 0
// keeps it close to the idle stance.
Pose Ready() {
    Pose p = SwayPose(0);
    p.hips.z -= 0.04f;
    return p;
}

// The wind-up: with Ready's own shift the hips end 10 cm behind the sway pose, leaving room for
// the rake to come forward.
Pose RaisedClaws() {
    Pose p = Ready();
    p.chest += Vec3{-12, 0, 0};
    p.hips.z -= 0.06f;
    Arms(p, {-0.1f, 0.42f, 0.14f}, {0.6f, 0.2f, -1});
    return p;
}

// The hips come 22 cm forward from the wind-up, so the right foot is planted ahead to carry the
// lean. The head turns back by 10 to offset part of the chest's bend.
Pose RakedDown() {
    Pose p = Ready();
    p.hips += Vec3{0, -0.08f, 0.16f};
    p.chest += Vec3{34, 0, 0};
    p.head += Vec3{-10, 0, 0};
    p.Leg(Side::Right) = Kit::Planted(0.14f, 0.32f, 0, 10);
    Arms(p, {0.06f, -0.42f, 0.34f}, {0.5f, -1, 0});
    return p;
}

// The head is lifted by 24 against the chest's 30, which keeps the face towards the hero as the
// body tips forward.
Pose Lunge() {
    Pose p = Ready();
    p.hips += Vec3{0, -0.06f, 0.2f};
    p.chest += Vec3{30, 0, 0};
    p.head += Vec3{-24, 0, 0};
    p.Leg(Side::Left) = Kit::Planted(-0.14f, 0.38f, 0, -8);
    Arms(p, {0.1f, 0.02f, 0.52f}, {0.6f, -1, 0});
    return p;
}

Pose FistsUp() {
    Pose p = Ready();
    p.hips.y += 0.03f;
    p.chest += Vec3{-20, 0, 0};
    Arms(p, {-0.2f, 0.52f, -0.02f}, {0.3f, 0.4f, -1});
    return p;
}

// The deepest pose, with the hips 22 cm below Ready; one foot goes ahead and one behind to brace
// the bend.
Pose Slammed() {
    Pose p = Ready();
    p.hips += Vec3{0, -0.22f, 0.12f};
    p.chest += Vec3{46, 0, 0};
    p.Leg(Side::Left) = Kit::Planted(-0.2f, 0.3f, 0, -12);
    p.Leg(Side::Right) = Kit::Planted(0.2f, -0.2f, 20, 12);
    Arms(p, {-0.14f, -0.52f, 0.42f}, {0.4f, -1, 0});
    return p;
}

// The keys are moved into the pose function, which then owns them. Their phases are fractions of
// the clip, so a change of seconds shifts each key's moment too.
engine::ClipRef AttackLoop(const char* name, const Kit::Figure& figure, float seconds, Keys keys) {
    return Kit::LoopClip(name, figure, [keys = std::move(keys)](float phase) { return Through(keys, phase); },
                         {seconds, 24, {}});
}

}  // namespace

// The rake lands at 0.4 * 1.2 = 0.48 s, the Walker's hit delay in BlowOf. Change the key or the
// length and that delay must follow.
engine::ClipRef ClawClip(const Kit::Figure& figure) {
    return AttackLoop("ZombieClaw", figure, 1.2f,
                      {{0, Ready()}, {0.25f, RaisedClaws()}, {0.4f, RakedDown()}, {0.65f, RakedDown()}});
}

// The lunge is complete at 0.3 * 0.9 = 0.27 s, equal to the Runner's hit delay, and is held until
// 0.55.
engine::ClipRef BiteClip(const Kit::Figure& figure) {
    return AttackLoop("ZombieBite", figure, 0.9f, {{0, Ready()}, {0.3f, Lunge()}, {0.55f, Lunge()}});
}

// The fists land at 0.45 * 1.6 = 0.72 s, equal to the Brute's hit delay.
engine::ClipRef SlamClip(const Kit::Figure& figure) {
    return AttackLoop("ZombieSlam", figure, 1.6f,
                      {{0, Ready()}, {0.3f, FistsUp()}, {0.45f, Slammed()}, {0.7f, Slammed()}});
}

engine::AnimatorGraphRef ZombieAnimatorGraph(const Kit::Figure& figure, bool running, float scale) {
    static std::map<std::tuple<const Kit::Figure*, bool, float>, engine::AnimatorGraphRef> built;
    // The key holds the figure's address, so the figure has to outlive this map. A new key gives
    // an empty slot, filled at the end.
    auto& slot = built[{&figure, running, scale}];
    if (slot) return slot;
    // Cycle time and travel both use the scaled height: at scale 1.18 a stride covers 1.18 times
    // the ground.
    const float height = figure.body.Height * scale;
    auto sway = Kit::LoopClip("ZombieSway", figure, SwayPose, {2.6f, 16, {}});
    auto shamble = Kit::LoopClip("ZombieShamble", figure, ShamblePose,
                                 {Kit::CycleSeconds(kShamble, height), 16, Kit::GaitTravel(kShamble) * height});
    auto lurch = Kit::LoopClip("ZombieLurch", figure, LurchPose,
                               {Kit::CycleSeconds(kLurch, height), 16, Kit::GaitTravel(kLurch) * height});

    auto g = std::make_shared<engine::AnimatorGraph>("Zombie");
    g->Float(kForward).Float(kOffset).Bool(kRun, running).Bool(kOnAttack).Trigger(kOnDead);
    auto base = g->Layer("Base");
    auto walk = base.State(
        "Walk", engine::Blend1D(kForward, {{0.0f, engine::ClipMotion(sway)}, {1.0f, engine::ClipMotion(shamble)}}));
    walk.CycleOffsetParameter(kOffset);
    auto run = base.State(
        "Run", engine::Blend1D(kForward, {{0.0f, engine::ClipMotion(sway)}, {1.0f, engine::ClipMotion(lurch)}}));
    run.CycleOffsetParameter(kOffset);
    // The slot plays the claw until an attack puts its own clip there as it starts.
    auto attack = base.State("Attack", engine::ClipMotion(kAttackSlot, ClawClip(figure)));
    walk.To(run).If(kRun).Fade(kFade);
    run.To(walk).IfNot(kRun).Fade(kFade);
    walk.To(attack).If(kOnAttack).Fade(kFade);
    run.To(attack).If(kOnAttack).Fade(kFade);
    // The way back is fixed when the graph is built. If "Run" has changed since, the transitions
    // between walk and run correct the state afterwards.
    attack.To(running ? run : walk).IfNot(kOnAttack).Fade(kFade);
    slot = g;
    return slot;
}

}  // namespace Content::Arena::Enemies
