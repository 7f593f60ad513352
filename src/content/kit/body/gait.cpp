#include "content/kit/body/gait.h"

#include <cmath>

#include "content/kit/body/stances.h"
#include "content/kit/shapes.h"

namespace Content::Kit {

using engine::Vec3;

namespace Gaits {
const Gait Walk{.CycleLength = 1.3f,
                .Speed = 1.4f,
                .Stance = 0.6f,
                .HipsY = 0.92f,
                .Bob = 0.018f,
                .Lean = 3,
                .PelvisYaw = 6,
                .ChestYaw = 7,
                .ArmSwing = 22,
                .ElbowBend = 18,
                .HeelUp = 38,
                .SwingHeight = 0.16f,
                .Track = 0.085f,
                .Flight = false};
const Gait Run{};
const Gait Sprint{.CycleLength = 3.7f,
                  .Speed = 8.2f,
                  .Stance = 0.23f,
                  .HipsY = 0.905f,
                  .Bob = 0.05f,
                  .Lean = 24,
                  .PelvisYaw = 12,
                  .ChestYaw = 20,
                  .ArmSwing = 72,
                  .ElbowBend = 78,
                  .HeelUp = 66,
                  .SwingHeight = 0.7f,
                  .Track = 0.07f,
                  .Flight = true};
const Gait CrouchWalk{.CycleLength = 1.1f,
                      .Speed = 1.1f,
                      .Stance = 0.6f,
                      .HipsY = 0.66f,
                      .Bob = 0.012f,
                      .Lean = 28,
                      .PelvisYaw = 5,
                      .ChestYaw = 6,
                      .ArmSwing = 14,
                      .ElbowBend = 70,
                      .HeelUp = 30,
                      .SwingHeight = 0.14f,
                      .Track = 0.11f,
                      .Flight = false};
}  // namespace Gaits

namespace {

float CosD(float a) { return std::cos(a * engine::kDeg2Rad); }
float SinD(float a) { return std::sin(a * engine::kDeg2Rad); }
float Fract(float x) { return x - std::floor(x); }

constexpr float kRunCycle = 2.9f;  ///< m: the swing keys below are written for this cycle

// A Catmull-Rom point between keys c[1] and c[2].
Vec3 CatmullRom(const Vec3* c, float t) {
    return c[1] + 0.5f * t *
                      (c[2] - c[0] +
                       t * (2.0f * c[0] - 5.0f * c[1] + 4.0f * c[2] - c[3] + t * (3.0f * (c[1] - c[2]) + c[3] - c[0])));
}

// A foot down: its ball slides from +half to -half while the heel rises late in the stance.
LegTarget Down(const Gait& g, float x, float t) {
    float half = g.Stance * g.CycleLength / 2;
    float pitch = Lookup({{0, -4}, {0.15f, 0}, {0.45f, 4}, {1, g.HeelUp}}, t);
    return Planted(x, glm::mix(half, -half, t), pitch);
}

// Run swing: the ankle follows a spline through keys (z, y, pitch), written for the standard run and stretched.
LegTarget RunSwing(const Gait& g, float x, float t) {
    auto key = [](const LegTarget& l) { return Vec3{l.ankle.z, l.ankle.y, l.pitch}; };
    float stretch = g.CycleLength / kRunCycle, lift = g.SwingHeight / 0.62f;
    auto swing = [&](float z, float y, float pitch) { return Vec3{z * stretch, 0.02f + (y - 0.02f) * lift, pitch}; };
    Vec3 k[] = {key(Down(g, x, 0.6f)),     key(Down(g, x, 1)),       swing(-0.63f, 0.42f, 100),
                swing(-0.44f, 0.62f, 128), swing(-0.06f, 0.52f, 80), swing(0.3f, 0.44f, 28),
                swing(0.47f, 0.24f, -8),   key(Down(g, x, 0)),       key(Down(g, x, 0.4f))};
    float u = t * 6, f = Fract(u);
    int i = std::min(int(u), 5);
    Vec3 v = CatmullRom(k + i, f);
    return {{x, v.y, v.x}, v.z, 0, {0, -0.25f, 1}};
}

// Walk swing: the foot passes low and nearly flat, toe up as it reaches forward.
LegTarget WalkSwing(const Gait& g, float x, float t) {
    LegTarget from = Down(g, x, 1), to = Down(g, x, 0);
    float s = glm::smoothstep(0.0f, 1.0f, t);
    Vec3 ankle = glm::mix(from.ankle, to.ankle, s);
    ankle.y += g.SwingHeight * std::sin(t * engine::kPi) * (1 - 0.3f * t);
    float pitch = glm::mix(from.pitch, -12.0f, glm::smoothstep(0.0f, 0.5f, t)) * (1 - glm::smoothstep(0.7f, 1.0f, t)) +
                  glm::smoothstep(0.7f, 1.0f, t) * to.pitch;
    return {ankle, pitch, 0, {0, 0, 1}};
}

LegTarget Foot(const Gait& g, float phase, float x) {
    if (phase < g.Stance) return Down(g, x, phase / g.Stance);
    float t = (phase - g.Stance) / (1 - g.Stance);
    return g.Flight ? RunSwing(g, x, t) : WalkSwing(g, x, t);
}

}  // namespace

namespace {

// Legs turned about the body's middle so that the feet travel along the heading; the pelvis turns half as far.
void TurnLegs(Pose& p, float heading) {
    engine::Quat turn = engine::Euler(0, heading, 0);
    for (Side side : kSides) {
        LegTarget& leg = p.Leg(side);
        leg.ankle = turn * leg.ankle;
        leg.knee = turn * leg.knee;
        leg.yaw += heading;
    }
    p.pelvis.y += heading * 0.5f;
}

Pose AheadPose(const Gait& g, float phase);

}  // namespace

namespace {

constexpr float kSideStride = 0.5f;  ///< share of the stride left going sideways: legs cannot cross far

// Sideways the stride shortens at the same cadence, so strafes are slower than running ahead.
Gait ForHeading(const Gait& g, float heading) {
    float k = 1 - (1 - kSideStride) * std::abs(SinD(heading));
    Gait out = g;
    out.CycleLength *= k;
    out.Speed *= k;
    return out;
}

}  // namespace

Vec3 GaitTravel(const Gait& g, float heading) {
    return engine::Euler(0, heading, 0) * Vec3{0, 0, ForHeading(g, heading).CycleLength};
}

Pose GaitPose(const Gait& base, float phase, float heading) {
    heading = engine::DeltaAngle(0, heading);
    const Gait g = ForHeading(base, heading);
    // Going backwards is the forward cycle played in reverse, legs turned towards the nearer side.
    bool back = std::abs(heading) > 90;
    Pose p = AheadPose(g, back ? 1 - Fract(phase) : phase);
    if (back) {
        heading += heading > 0 ? -180.0f : 180.0f;
        p.chest.x = -p.chest.x * 0.3f;  // lean back into it
        p.pelvis.x *= 0.3f;
    }
    if (heading != 0) TurnLegs(p, heading);
    return p;
}

namespace {

Pose AheadPose(const Gait& g, float phase) {
    phase = Fract(phase);
    // swing is +1 with the right knee forward.
    float swing = CosD((phase + 0.14f) * 360), sway = SinD((phase + 0.12f) * 360);
    // A run is lowest at mid-stance (the leg is a spring); a walk vaults over the straight leg and is highest there.
    float bob = g.Flight ? -g.Bob : g.Bob;
    Pose p;
    p.hips = {sway * 0.012f, g.HipsY + bob * CosD((phase - g.Stance / 2) * 720), 0};
    p.pelvis = {g.Lean * 0.7f, -swing * g.PelvisYaw, sway * 4};
    p.chest = {g.Lean, swing * g.ChestYaw, -sway * 2};
    p.head = {3, swing * 2, 0};  // turns are in character space: the head stays steady
    for (Side side : kSides) {
        float s = Sign(side);
        p.Leg(side) = Foot(g, Fract(phase + (side == Side::Right ? 0 : 0.5f)), s * g.Track);
        float back = s * swing;
        Vec3 upper = engine::Euler(20 * g.Lean / 17 + back * g.ArmSwing, 0, s * 13) * Vec3{0, -1, 0};
        Vec3 lower = engine::Euler(-g.ElbowBend + back * g.ArmSwing * 1.15f, -s * 14, 0) * Vec3{0, -1, 0};
        p.Arm(side) = {upper * RigSize::UpperArm + lower * RigSize::Forearm, upper - lower};
    }
    p.wind = {-0.3f * swing, -0.5f + 0.16f * CosD(phase * 720 - 120), -1};
    p.flutter = phase * 720;
    return p;
}

}  // namespace

float GaitPhase(const Gait& g, float distance, float bodyHeight) {
    return Fract(distance / (g.CycleLength * std::max(bodyHeight, 1e-3f)));
}

// A taller body strides longer at the same cadence, so a cycle takes the same time.
float CycleSeconds(const Gait& g, float /*bodyHeight*/) { return g.CycleLength / g.Speed; }

Pose IdlePose(float t, float period) {
    float breath = SinD(t / period * 360);
    Pose p = Stand(Side::Right, 0.13f, 4 * SinD(t / period * 360 + 90));  // every term repeats each period
    p.hips.y += 0.004f * breath;
    p.hips.x += 0.008f * SinD(t / period * 360 + 40);
    p.chest.x -= 1.2f * breath;
    for (Side side : kSides) p.Arm(side).wrist.z += 0.01f * breath;
    p.wind = {0.1f * breath, -1, -0.25f};
    p.flutter = t / period * 360;
    return p;
}

Pose CrouchPose(float t, float period) {
    float breath = SinD(t / period * 360);
    Pose p;
    p.hips = {0, 0.6f + 0.004f * breath, -0.06f};
    p.pelvis = {24, 0, 0};
    p.chest = {34 - breath, 0, 0};
    p.head = {-14, 0, 0};
    for (Side side : kSides) {
        float s = Sign(side);
        bool front = side == Side::Right;
        p.Leg(side) = Planted(s * 0.15f, front ? 0.2f : -0.14f, front ? 0 : 30, s * 10);
        p.Leg(side).knee = {s * 0.4f, 0, 1};
        p.Arm(side) = {{s * 0.02f, -0.3f, 0.26f}, {s * 0.6f, -1, 0}, {0, 0, s * 10}};
    }
    p.wind = {0, -0.7f, -1};
    return p;
}

}  // namespace Content::Kit
