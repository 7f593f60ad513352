/*
 * Poses a rider for three kinds of seat and makes the clips for getting in, sitting, getting out
 * and jumping out. RiderPose feeds both users: BuildRiderSkeleton applies it once to a still hero
 * skeleton, while AddVehicleStates blends to and from it for whichever figure it is given. The
 * clips become states of the base layer, entered from any state by animator parameters and vehicle
 * type, and the ways out end in the grounded or airborne state passed in. A change to a seat pose
 * therefore moves the still rider and the animated one together.
 */
#include "content/characters/rider.h"

#include <array>
#include <string>

#include "content/characters/cast.h"
#include "content/characters/hero_clips.h"
#include "content/kit/body/clips.h"
#include "content/kit/body/skeleton.h"
#include "content/kit/body/stances.h"
#include "game/player/animation_controller.h"
#include "game/vehicles/vehicle_type.h"

namespace Content::Characters {

using namespace Kit;
using engine::Vec3;
using Game::Vehicle::VehicleType;

namespace {

constexpr float kFade = 0.15f;        ///< s into and out of the vehicle moves
// In seconds this gives about 0.37 for the car, 0.28 for the motorbike and 0.95 for the copter.
constexpr float kTweakShare = 0.35f;  ///< share of a get-in after which the seat posing takes over
constexpr int kFrames = 12;

float Ease(float t) { return t * t * (3 - 2 * t); }

/// The seat kinds and the moves' lengths: the get-out of each ends after 0.7 of the seated clip, so the seated
/// clip is the get-out's length over 0.7.
struct SeatMoves {
    const char* name;
    RiderSeat seat;
    // The array has a fixed size, and an omitted entry would become the enumerator with value 0.
    // Seats with fewer kinds repeat one instead, which only adds the same transitions again.
    std::array<VehicleType, 3> kinds;
    float getIn, getOut;  ///< s
};
constexpr std::array kSeats{
    SeatMoves{"Car", RiderSeat::Car, {VehicleType::Car, VehicleType::Tank, VehicleType::Mech}, 1.05f, 1.05f},
    SeatMoves{"Motorbike",
              RiderSeat::Saddle,
              {VehicleType::Motorbike, VehicleType::Bicycle, VehicleType::Bicycle},
              0.8f,
              0.2f},
    SeatMoves{
        "Copter", RiderSeat::Cockpit, {VehicleType::Copter, VehicleType::Copter, VehicleType::Copter}, 2.7f, 2.7f},
};

// Blends each listed field in a straight line. Anything not listed, such as wind, stays as it is
// in the first pose even at t = 1, so the order of the arguments matters. Angles are mixed as
// plain numbers: going from -170 to 170 passes through 0, not through 180.
Pose Mixed(const Pose& a, const Pose& b, float t) {
    Pose p = a;
    auto mix = [t](const Vec3& x, const Vec3& y) { return x + (y - x) * t; };
    p.hips = mix(a.hips, b.hips);
    p.pelvis = mix(a.pelvis, b.pelvis);
    p.chest = mix(a.chest, b.chest);
    p.head = mix(a.head, b.head);
    for (Side s : kSides) {
        p.Leg(s).ankle = mix(a.Leg(s).ankle, b.Leg(s).ankle);
        p.Leg(s).knee = mix(a.Leg(s).knee, b.Leg(s).knee);
        p.Leg(s).pitch = a.Leg(s).pitch + (b.Leg(s).pitch - a.Leg(s).pitch) * t;
        p.Arm(s).wrist = mix(a.Arm(s).wrist, b.Arm(s).wrist);
        p.Arm(s).elbow = mix(a.Arm(s).elbow, b.Arm(s).elbow);
        p.Arm(s).bend = mix(a.Arm(s).bend, b.Arm(s).bend);
    }
    return p;
}

}  // namespace

Pose RiderPose(RiderSeat seat) {
    Pose p;
    // There is no default case: a seat added without one would get an untouched Pose with only the
    // wind set. In each case k mirrors the sideways values, so one set of numbers serves both
    // sides.
    switch (seat) {
        case RiderSeat::Car:
            // Upright on a low seat, feet forward on the pedals, hands on the wheel.
            p.hips = {0, 0.34f, 0};
            p.pelvis = {-12, 0, 0};
            p.chest = {6, 0, 0};
            p.head = {4, 0, 0};
            for (Side s : kSides) {
                const float k = Sign(s);
                p.Leg(s) = LegTarget({k * 0.13f, 0.06f, 0.62f}, 20, k * 4, {k * 0.15f, 1, 0.6f});
                p.Arm(s) = {{-k * 0.06f, -0.2f, 0.4f}, {k * 0.8f, -1, -0.2f}, {0, 0, -k * 20}};
            }
            break;
        case RiderSeat::Saddle:
            // Astride, leaning to the bars, knees in and feet on the pegs.
            p.hips = {0, 0.62f, 0};
            p.pelvis = {10, 0, 0};
            p.chest = {28, 0, 0};
            p.head = {-22, 0, 0};
            for (Side s : kSides) {
                const float k = Sign(s);
                p.Leg(s) = LegTarget({k * 0.2f, 0.32f, 0.12f}, 10, k * 4, {k * 0.3f, 0.4f, 1});
                p.Arm(s) = {{k * 0.08f, -0.3f, 0.42f}, {k, -0.6f, -0.3f}, {0, 0, -k * 10}};
            }
            break;
        case RiderSeat::Cockpit:
            // Takes hips, back, head and legs from the car seat, so edits to that pose reach the
            // cockpit as well. Only the arms are replaced.
            p = RiderPose(RiderSeat::Car);
            for (Side s : kSides) {
                const float k = Sign(s);
                p.Arm(s) = {{k * 0.04f, -0.36f, 0.3f}, {k, -0.8f, -0.2f}};
            }
            break;
    }
    p.wind = {0, -0.4f, -1};
    return p;
}

engine::SceneObject& BuildRiderSkeleton(engine::SceneObject& parent, RiderSeat seat, const Vec3& seatPoint) {
    const Kit::Figure& figure = Characters::Figure(CastMember::Hero);
    engine::SceneObject& holder = parent.AddChild("PlayerSkeleton", seatPoint);
    const SkeletonObjects rig = BuildSkeleton(holder, figure);
    // The pose is solved for the hero's proportions and applied once. The caller gets the holder
    // at the seat point, with the bones beneath it.
    ApplyPose(rig, ToBonePose(Solve(figure.body, RiderPose(seat)), figure.body.Height));
    return holder;
}

void AddVehicleStates(const Kit::Figure& figure, engine::LayerBuilder& base, engine::StateBuilder& grounded,
                      engine::StateBuilder& airborne) {
    const Pose standing = Stand(Side::Right);
    for (const SeatMoves& moves : kSeats) {
        const Pose seated = RiderPose(moves.seat);
        const std::string name = moves.name;
        // MoveClip hands back a clip that is const to its callers, and the cast is what allows the
        // event to be added before the clip goes into a state.
        auto in = std::const_pointer_cast<engine::Clip>(MoveClip(
            figure, "GetIn" + name, moves.getIn, kFrames, [&](float t) { return Mixed(standing, seated, Ease(t)); }));
        in->Event<Game::AnimationController>(moves.getIn * kTweakShare, &Game::AnimationController::StartTweak,
                                             "StartTweak");
        auto out = MoveClip(figure, "GetOut" + name, moves.getOut, kFrames,
                            [&](float t) { return Mixed(seated, standing, Ease(t)); });
        // The target moves as well: FallPose is sampled at the same t, so the clip ends on the
        // last moment of the fall.
        auto jump = MoveClip(figure, "JumpOut" + name, moves.getOut, kFrames,
                             [&](float t) { return Mixed(seated, FallPose(t), Ease(t)); });
        // Dividing by the multiplier makes the get-out time fall at that share of the seated clip:
        // with 0.7, the car's 1.05 s gives a 1.5 s clip.
        auto sit =
            PoseClip("Seated" + name, figure, seated, moves.getOut / Game::AnimationController::ExitTimeMultipler);

        auto getIn = base.State("GetIn" + name, engine::ClipMotion(in));
        // This state gets no exit of its own here. The rider leaves it through the any-state
        // transitions below.
        auto inSeat = base.State("Seated" + name, engine::ClipMotion(sit));
        auto getOut = base.State("GetOut" + name, engine::ClipMotion(out));
        auto jumpOut = base.State("JumpOut" + name, engine::ClipMotion(jump));
        getIn.To(inSeat).ExitTime(1).Fade(kFade);
        getOut.To(grounded).ExitTime(1).Fade(kFade);
        // In the air both exits from the jump fit, since the second has no ground condition, so
        // the airborne one is listed first.
        jumpOut.To(airborne).ExitTime(1).IfNot("OnGround").Fade(kFade);
        jumpOut.To(grounded).ExitTime(1).Fade(kFade);
        for (VehicleType kind : moves.kinds) {
            const int k = static_cast<int>(kind);
            // The enum's number is compared with an animator parameter, so whatever sets that
            // parameter must use the same numbering. NoSelf keeps a condition that is still true
            // from restarting the clip.
            base.FromAny(getIn).If("GetIn").Equals("VehicleType", k).NoSelf().Fade(kFade);
            // JumpOut splits the two ways of leaving, so at most one of this pair can match at a
            // time.
            base.FromAny(jumpOut).If("GetOut").If("JumpOut").Equals("VehicleType", k).NoSelf().Fade(kFade);
            base.FromAny(getOut).If("GetOut").IfNot("JumpOut").Equals("VehicleType", k).NoSelf().Fade(kFade);
        }
    }
}

}  // namespace Content::Characters
