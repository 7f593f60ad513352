// The mechs' legs in motion: sitting, standing up, the walk cycles, the button turns and the braced stance, keyed
// from the rig's numbers so the feet stay on the ground.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/vehicles/mech/mech_build.h"
#include "engine/animation/clip.h"
#include "game/vehicles/mech/mech_animation_controller.h"

namespace Content::Vehicles::MechRig {

using engine::Vec3;

namespace {

constexpr float kStandUpSeconds = 1.2f;
constexpr float kSitDownSeconds = Game::Mech::MechAnimationController::SitDownSeconds;
constexpr float kStep = 1.2f;         ///< s of one walk cycle
constexpr float kTurnSeconds = 1.2f;  ///< of a quarter turn on a button

using ClipRef = std::shared_ptr<engine::Clip>;

/// Keys thighs, knees and feet crouched for a drop of the hips at time t.
void Crouch(engine::Clip& clip, const Legs& legs, float t, float drop) {
    const Vec3 degrees = legs.crouch(drop);
    for (const auto* set : {&legs.left, &legs.right})
        for (const auto& j : *set) clip.Rotate(j, t, legs.swingAxis * degrees.x);
    for (const auto* set : {&legs.leftKnees, &legs.rightKnees})
        for (const auto& j : *set) clip.Rotate(j, t, legs.swingAxis * degrees.y);
    for (const auto& j : legs.feet) clip.Rotate(j, t, legs.swingAxis * degrees.z);
}

void StraightFeet(engine::Clip& clip, const Legs& legs, float t) {
    for (const auto& j : legs.feet) clip.Rotate(j, t, Vec3{0});
}

}  // namespace

// The thigh forward and the shin back, and the foot turned back flat.
Vec3 BigfootCrouch(float drop) {
    const float reach = kBigfootThigh + kBigfootShin - drop;
    float lo = 0, hi = 1.5f;  // the thigh's angle from the upright, radians
    for (int i = 0; i < 40; ++i) {
        const float mid = (lo + hi) / 2;
        const float shin = std::asin(std::min(1.0f, kBigfootThigh * std::sin(mid) / kBigfootShin));
        (kBigfootThigh * std::cos(mid) + kBigfootShin * std::cos(shin) > reach ? lo : hi) = mid;
    }
    const float thigh = lo, shin = std::asin(std::min(1.0f, kBigfootThigh * std::sin(thigh) / kBigfootShin));
    return Vec3(-thigh, thigh + shin, -shin) / engine::kDeg2Rad;
}

// Two bones in the leg's plane, solved by the law of cosines.
engine::Vec2 DazavoFold(float drop) {
    const engine::Vec2 knee{kDazavoKnee.x, kDazavoKnee.y}, shin{kDazavoFoot.x, kDazavoFoot.y};
    const float a = glm::length(knee), b = glm::length(shin);
    auto solve = [&](engine::Vec2 foot) {
        const float d = glm::length(foot);
        const float inner = std::acos(std::clamp((a * a + d * d - b * b) / (2 * a * d), -1.0f, 1.0f));
        const float thigh = std::atan2(foot.y, foot.x) + inner;
        const engine::Vec2 k = a * engine::Vec2(std::cos(thigh), std::sin(thigh));
        const engine::Vec2 s = foot - k;
        return engine::Vec2(thigh, std::atan2(s.y, s.x) - thigh);
    };
    const engine::Vec2 standing = solve(knee + shin), folded = solve(knee + shin + engine::Vec2(0, drop));
    return (folded - standing) / engine::kDeg2Rad;
}

namespace {

/// Keys the folding legs for a drop of the hips at time t, each pair's thighs raised by its share of the lift.
void Fold(engine::Clip& clip, const Legs& legs, float t, float drop, engine::Vec2 lifted = engine::Vec2{0}) {
    if (!legs.fold) return;
    const engine::Vec2 degrees = legs.fold(drop);
    for (int pair = 0; pair < 2; ++pair)
        for (const auto& j : legs.thighs[pair]) clip.Rotate(j, t, Vec3(0, 0, degrees.x + legs.lift * lifted[pair]));
    for (const auto& j : legs.shins) clip.Rotate(j, t, Vec3(0, 0, degrees.y));
}

// Clip moves set the hips' local place, not an offset: every key is the standing height less the drop.
ClipRef Pose(const std::string& name, const Legs& legs, float hipHeight, float hipDrop, float kneeBend, float length,
             bool loop) {
    auto clip = std::make_shared<engine::Clip>(name, length, loop);
    if (legs.crouch) {
        Crouch(*clip, legs, 0, hipDrop);
        Crouch(*clip, legs, length, hipDrop);
    } else {
        for (const auto* set : {&legs.leftKnees, &legs.rightKnees})
            for (const auto& knee : *set)
                clip->Rotate(knee, 0, legs.swingAxis * kneeBend).Rotate(knee, length, legs.swingAxis * kneeBend);
    }
    clip->Move("Rig/Hips", 0, {0, hipHeight - hipDrop, 0}).Move("Rig/Hips", length, {0, hipHeight - hipDrop, 0});
    Fold(*clip, legs, 0, hipDrop);
    Fold(*clip, legs, length, hipDrop);
    return clip;
}

/// A walk cycle moving the body `speed` m/s along z and turning it `turnRate` degrees a second.
ClipRef Walk(const std::string& name, const Legs& legs, float hipHeight, float speed, float turnRate) {
    auto clip = std::make_shared<engine::Clip>(name, kStep, true);
    const float sign = speed < 0 ? -1.0f : 1.0f;
    for (int k = 0; k <= 4; k++) {
        const float t = kStep * k / 4;
        const float phase = std::sin(k * 3.14159265f / 2);  // 0, 1, 0, -1, 0
        for (const auto& j : legs.left) clip->Rotate(j, t, legs.swingAxis * (legs.swing * phase * sign));
        for (const auto& j : legs.right) clip->Rotate(j, t, legs.swingAxis * (-legs.swing * phase * sign));
        const float lift = std::max(0.0f, std::cos(k * 3.14159265f / 2));
        for (const auto& j : legs.leftKnees) clip->Rotate(j, t, legs.swingAxis * (legs.knee * (k == 1 ? 1.0f : 0.2f)));
        for (const auto& j : legs.rightKnees) clip->Rotate(j, t, legs.swingAxis * (legs.knee * (k == 3 ? 1.0f : 0.2f)));
        clip->Move("Rig/Hips", t, {0, hipHeight - 0.08f * lift, 0});
        StraightFeet(*clip, legs, t);
        // A pair is off the ground while it swings the way the body goes; walking back, the other half of the cycle.
        const float swingForward = std::cos(k * 3.14159265f / 2) * sign;
        Fold(*clip, legs, t, 0.08f * lift, {std::max(0.0f, swingForward), std::max(0.0f, -swingForward)});
        clip->RootMove(t, {0, 0, speed * t});
        clip->RootTurn(t, turnRate * t);
    }
    return clip;
}

ClipRef Turn(const std::string& name, const Legs& legs, float hipHeight, float degrees, float length) {
    auto clip = std::make_shared<engine::Clip>(name, length, false);
    for (int k = 0; k <= 4; k++) {
        const float t = length * k / 4;
        const float phase = std::sin(k * 3.14159265f / 2);
        for (const auto& j : legs.left) clip->Rotate(j, t, legs.swingAxis * (legs.swing * 0.6f * phase));
        for (const auto& j : legs.right) clip->Rotate(j, t, legs.swingAxis * (-legs.swing * 0.6f * phase));
        clip->Move("Rig/Hips", t, {0, hipHeight, 0});
        Fold(*clip, legs, t, 0);
        StraightFeet(*clip, legs, t);
        clip->RootTurn(t, degrees * k / 4);
        clip->RootMove(t, Vec3{0});
    }
    return clip;
}

ClipRef Rise(const std::string& name, const Legs& legs, float hipHeight, float from, float to, float length) {
    auto clip = std::make_shared<engine::Clip>(name, length, false);
    for (int k = 0; k <= 2; k++) {
        const float t = length * k / 2, share = k / 2.0f;
        const float drop = from + (to - from) * share;
        if (legs.crouch) {
            Crouch(*clip, legs, t, drop);
        } else {
            for (const auto* set : {&legs.leftKnees, &legs.rightKnees})
                for (const auto& knee : *set) clip->Rotate(knee, t, legs.swingAxis * (drop * 60));
        }
        clip->Move("Rig/Hips", t, {0, hipHeight - drop, 0});
        Fold(*clip, legs, t, drop);
    }
    return clip;
}

}  // namespace

engine::AnimatorGraphRef MechGraph(const Design& d, const Legs& legs) {
    auto g = std::make_shared<engine::AnimatorGraph>(std::string(d.name) + "Legs");
    g->Float("Forward").Float("Turn").Trigger("Up").Trigger("Down").Trigger("Right90").Trigger("Left90");
    g->Trigger("Turn180").Bool("MakeShoot");
    const std::string n = d.name;
    constexpr float kCrouch = 0.7f;  ///< m the hips come down when parked
    auto base = g->Layer("Base");
    auto sit =
        base.State("Sit", engine::ClipMotion(Pose(n + "Sit", legs, d.hipHeight, kCrouch, kCrouch * 60, 1, true)));
    auto up = base.State("StandUp", engine::ClipMotion(Rise(n + "Up", legs, d.hipHeight, kCrouch, 0, kStandUpSeconds)));
    auto idle = Pose(n + "Idle", legs, d.hipHeight, 0, 0, 1, true);
    auto walk =
        engine::Blend2D("Turn", "Forward",
                        {{{0, 0}, engine::ClipMotion(idle)},
                         {{0, 1}, engine::ClipMotion(Walk(n + "Walk", legs, d.hipHeight, d.walkSpeed, 0))},
                         {{0, -1}, engine::ClipMotion(Walk(n + "Back", legs, d.hipHeight, -d.backSpeed, 0))},
                         {{1, 0}, engine::ClipMotion(Walk(n + "TurnRight", legs, d.hipHeight, 0, d.turnRate))},
                         {{-1, 0}, engine::ClipMotion(Walk(n + "TurnLeft", legs, d.hipHeight, 0, -d.turnRate))}});
    auto move = base.State("Move", walk);
    auto down =
        base.State("SitDown", engine::ClipMotion(Rise(n + "Down", legs, d.hipHeight, 0, kCrouch, kSitDownSeconds)));
    sit.To(up).If("Up");
    up.To(move).ExitTime(1).Fade(0.2f);
    base.FromAny(down).If("Down").NoSelf();
    down.To(sit).ExitTime(1);
    if (d.bigfoot) {
        auto right =
            base.State("Right90", engine::ClipMotion(Turn(n + "Right90", legs, d.hipHeight, 90, kTurnSeconds)));
        auto left = base.State("Left90", engine::ClipMotion(Turn(n + "Left90", legs, d.hipHeight, -90, kTurnSeconds)));
        auto back =
            base.State("Turn180", engine::ClipMotion(Turn(n + "Turn180", legs, d.hipHeight, 180, kTurnSeconds * 1.6f)));
        for (auto* s : {&right, &left, &back}) s->To(move).ExitTime(1).Fade(0.15f);
        move.To(right).If("Right90");
        move.To(left).If("Left90");
        move.To(back).If("Turn180");
        // Standing to shoot: the knees brace.
        auto shoot =
            base.State("MakeShoot", engine::ClipMotion(Pose(n + "Brace", legs, d.hipHeight, 0.15f, 10, 1, true)));
        move.To(shoot).If("MakeShoot").Fade(0.15f);
        shoot.To(move).IfNot("MakeShoot").Fade(0.15f);
    }
    return g;
}

}  // namespace Content::Vehicles::MechRig
