/*
 * Makes the animation clips for each figure and the two animator graphs that play them. Each graph
 * is built once, with the standard man's clips under named slots, and shared by all its animators.
 * UseFigureClips then overrides the slots on a single animator with clips made for its own figure,
 * which ClipsOf caches. The parameter names in the graphs are a contract with the code that drives
 * them, so a renamed parameter has to change on both sides.
 */
#include "content/people/people_animation.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/characters/cast.h"
#include "content/characters/hero_clips.h"
#include "content/characters/rider.h"
#include "content/kit/body/clips.h"
#include "content/kit/body/gait.h"
#include "content/kit/body/key_poses.h"
#include "engine/animation/animator.h"
#include "game/npc/base_npc.h"
#include "game/npc/simple_humanoid_controller.h"
#include "game/npc/smart_humanoid_weapon_controller.h"

namespace Content::People {

using engine::ClipMotion;

namespace {

constexpr float kFade = 0.2f;        ///< s between standing and walking
constexpr float kQuickFade = 0.08f;  ///< s into a blow or a shot
constexpr float kPunchSeconds = 0.45f;
constexpr float kSmashSeconds = 0.8f;
constexpr float kSprintSpeed = 7.2f;  ///< m/s: a fleeing NPC stays under the speed that knocks it down
constexpr float kSideways = 90;       ///< degrees off ahead of a step to the right
// A driver's ways out of his car, as long as the seated driver waits before handing him his brain back.
constexpr float kCarExitSeconds = 2.8f;
constexpr float kPulledOutSeconds = 3;
constexpr float kDeadOutSeconds = 1.7f;

/// The slot names both graphs play; each body fills them with its own clips.
namespace Slot {
constexpr const char* Idle = "Idle";
constexpr const char* Walk = "Walk";
constexpr const char* Run = "Run";
constexpr const char* Sprint = "Sprint";
constexpr const char* Fall = "Fall";
// The Aim and the Shoot state both play this slot, so one override serves both.
constexpr const char* Aim = "AimGun";
constexpr const char* StepLeft = "StepLeft";
constexpr const char* StepRight = "StepRight";
constexpr const char* Punch = "Punch";
constexpr const char* Smash = "Smash";
constexpr const char* CarExit = "CarExit";
constexpr const char* PulledOut = "PulledOut";
constexpr const char* DeadOut = "DeadOut";
}  // namespace Slot

// Works on a copy, so the shared sprint gait is untouched. Cycle length and speed are scaled by
// the same ratio, which keeps their proportion; changing the speed alone would put the feet out of
// step with the travel.
Kit::Gait NpcSprint() {
    Kit::Gait g = Kit::Gaits::Sprint;
    g.CycleLength *= kSprintSpeed / g.Speed;
    g.Speed = kSprintSpeed;
    return g;
}

// One clip per slot. A new member has to be filled in MakeClips and listed in UseFigureClips too.
struct FigureClips {
    engine::ClipRef idle, walk, run, sprint, fall, aim, stepLeft, stepRight, punch, smash;
    engine::ClipRef carExit, pulledOut, deadOut;
};

/// He is set down beside the car in the seat's pose: he gets up from it, is thrown on his back and gets up again,
/// or, dead at the wheel, slumps down and lies.
void MakeCarExits(FigureClips& c, const Kit::Figure& f) {
    // All three ways out begin in this pose, so the body does not jump when he leaves the seat.
    const Kit::Pose seated = Characters::RiderPose(Characters::RiderSeat::Car);
    // The first pose of the get-up, so the pulled-out clip can run on from it without a seam.
    const Kit::Pose lying = Characters::GetUpFromBackPose(0);
    // He sits until 0.5 s, is in a crouch at 1.7 s and stands at 2.8 s. Ending in the idle pose
    // lets the graph fade to Grounded smoothly.
    c.carExit = Kit::SequenceClip(
        Slot::CarExit, f,
        {{0, seated}, {0.5f, seated}, {1.7f, Kit::CrouchPose(0)}, {kCarExitSeconds, Kit::IdlePose(0)}});
    // He is on his back by 0.45 s and lies there until 1.2 s. Then the get-up runs from 0 to 1 in
    // three steps of 0.6 s, ending upright at 3 s.
    c.pulledOut = Kit::SequenceClip(Slot::PulledOut, f,
                                    {{0, seated},
                                     {0.45f, lying},
                                     {1.2f, lying},
                                     {1.8f, Characters::GetUpFromBackPose(0.35f)},
                                     {2.4f, Characters::GetUpFromBackPose(0.7f)},
                                     {kPulledOutSeconds, Characters::GetUpFromBackPose(1)}});
    // The lying pose is reached at 1.1 s and held to the end, so the clip comes to rest before it
    // stops.
    c.deadOut = Kit::SequenceClip(Slot::DeadOut, f, {{0, seated}, {1.1f, lying}, {kDeadOutSeconds, lying}});
}

FigureClips MakeClips(const Kit::Figure& f) {
    FigureClips c;
    c.idle = Kit::IdleClip(Slot::Idle, f);
    c.walk = Kit::GaitClip(Slot::Walk, f, Kit::Gaits::Walk);
    c.run = Kit::GaitClip(Slot::Run, f, Kit::Gaits::Run);
    c.sprint = Kit::GaitClip(Slot::Sprint, f, NpcSprint());
    c.fall = Kit::LoopClip(Slot::Fall, f, Characters::FallPose, {0.8f, 8});
    c.aim = Kit::PoseClip(Slot::Aim, f, Kit::KeyPoses::Aim(), 1);
    // A gunman steps aside out of a crewmate's line of fire: sideways walks with travel of their own.
    c.stepLeft = Kit::GaitClip(Slot::StepLeft, f, Kit::Gaits::Walk, 16, -kSideways);
    c.stepRight = Kit::GaitClip(Slot::StepRight, f, Kit::Gaits::Walk, 16, kSideways);
    c.punch = Characters::MoveClip(f, Slot::Punch, kPunchSeconds, 12, Characters::PunchPose);
    // MoveClip returns a clip that cannot be changed, and the event has to be added to it, hence
    // the cast.
    auto smash = std::const_pointer_cast<engine::Clip>(
        Characters::MoveClip(f, Slot::Smash, kSmashSeconds, 12, Characters::SuperLandPose));
    // The smash is called from the clip at 0.8 * 0.6 = 0.48 s, when the blow comes down, not when
    // the state starts. A change of kSmashSeconds moves it along.
    smash->Event<Game::HumanoidNPC>(kSmashSeconds * 0.6f, &Game::HumanoidNPC::Smash, "Smash");
    c.smash = smash;
    MakeCarExits(c, f);
    return c;
}

// The key is the figure's address, not its contents. A figure must stay alive and in place, or a
// different one at the same address would get its clips.
const FigureClips& ClipsOf(const Kit::Figure& figure) {
    static std::map<const Kit::Figure*, FigureClips> built;
    auto it = built.find(&figure);
    // The lookup comes first because MakeClips would otherwise run on every call, even when the
    // clips are already there.
    if (it == built.end()) it = built.emplace(&figure, MakeClips(figure)).first;
    return it->second;
}

// Its clips are the graphs' defaults; an animator without overrides plays them whatever its
// figure.
const Kit::Figure& StandardFigure() { return Characters::Figure(Characters::CastMember::Man); }

}  // namespace

engine::AnimatorGraphRef QuietGraph() {
    static const engine::AnimatorGraphRef graph = [] {
        const FigureClips& c = ClipsOf(StandardFigure());
        auto g = std::make_shared<engine::AnimatorGraph>("Pedestrian");
        // The name comes from the controller that sets it, so graph and controller cannot drift
        // apart.
        g->Bool(Game::SimpleHumanoidController::kWalkParameter);
        auto base = g->Layer("Base");
        auto standing = base.State("Idle", ClipMotion(Slot::Idle, c.idle));
        auto walking = base.State("Walk", ClipMotion(Slot::Walk, c.walk));
        standing.To(walking).If(Game::SimpleHumanoidController::kWalkParameter).Fade(kFade);
        walking.To(standing).IfNot(Game::SimpleHumanoidController::kWalkParameter).Fade(kFade);
        return engine::AnimatorGraphRef(g);
    }();
    return graph;
}

engine::AnimatorGraphRef CombatGraph() {
    static const engine::AnimatorGraphRef graph = [] {
        const FigureClips& c = ClipsOf(StandardFigure());
        auto g = std::make_shared<engine::AnimatorGraph>("Combat");
        // ShootSpeed starts at 1 because it scales the Shoot state; at 0 the clip would stand
        // still and never reach its exit time.
        g->Float("Forward").Float("Turn").Float("StrafeDir").Float("ShootSpeed", 1);
        for (const char* b : {"OnGround", "Strafe", "IsMoving", "DoMelee", "DoSmash", "RangedWeaponShoot",
                              "RangedWeaponRecharge", "ForceGet", "DeadInCar"})
            g->Bool(b);
        // Melee and RangedWeaponType start below the -0.5 the transitions test for, so neither a
        // blow nor aiming can begin until they are set to 0 or more.
        g->Int("Melee", -2).Int("MeleeWeaponType").Int("RangedWeaponType", -1).Int("VehicleType");
        g->Trigger("StartInCar");
        auto base = g->Layer("Base");
        // Forward 1 is a run, 2.5 the flight's sprint.
        auto grounded =
            base.State("Grounded", engine::Blend1D("Forward", {{0.0f, ClipMotion(Slot::Idle, c.idle)},
                                                               {0.5f, ClipMotion(Slot::Walk, c.walk)},
                                                               {1.0f, ClipMotion(Slot::Run, c.run)},
                                                               {2.5f, ClipMotion(Slot::Sprint, c.sprint)}}));
        auto airborne = base.State("Airborne", ClipMotion(Slot::Fall, c.fall));
        auto aiming =
            base.State("Aim", engine::Blend1D("StrafeDir", {{-1.0f, ClipMotion(Slot::StepLeft, c.stepLeft)},
                                                            {0.0f, ClipMotion(Slot::Aim, c.aim)},
                                                            {1.0f, ClipMotion(Slot::StepRight, c.stepRight)}}));
        // Firing is the aim pose played again under its own speed, so ShootSpeed sets how long one
        // pass lasts.
        auto shooting = base.State("Shoot", ClipMotion(Slot::Aim, c.aim));
        shooting.SpeedParameter("ShootSpeed").Hook<Game::NPCShootingAssistant>();
        auto melee = base.State("Melee", ClipMotion(Slot::Punch, c.punch));
        melee.Hook<Game::NPCMeleeHitAssistant>();
        auto smash = base.State("Smash", ClipMotion(Slot::Smash, c.smash));

        grounded.To(airborne).IfNot("OnGround").Fade(kFade);
        airborne.To(grounded).If("OnGround").Fade(kQuickFade);
        // Comparing with -0.5 separates -1, the starting value, from type 0, which does count as a
        // weapon.
        grounded.To(aiming).If("Strafe").Greater("RangedWeaponType", -0.5f).Fade(kFade);
        aiming.To(grounded).IfNot("Strafe").Fade(kFade);
        // While RangedWeaponShoot stays set he remains in Shoot. Once it clears, he finishes the
        // pass and returns to Aim, and from there to Grounded if Strafe is off.
        shooting.To(aiming).ExitTime(1).IfNot("RangedWeaponShoot").Fade(kQuickFade);
        // No parameter is tested here: a blow that has begun plays to its end even if DoMelee is
        // cleared on the way.
        melee.To(grounded).ExitTime(1).Fade(kQuickFade);
        smash.To(grounded).ExitTime(1).Fade(kFade);
        // NoSelf matters because the flag can stay set for many frames; without it the state would
        // restart each time and never get past its beginning.
        base.FromAny(shooting).If("RangedWeaponShoot").NoSelf().Fade(kQuickFade);
        // If DoMelee is set at the same time, the smash wins, since the melee transition requires
        // DoSmash to be off.
        base.FromAny(smash).If("DoSmash").NoSelf().Fade(kQuickFade);
        // One blow per entry: a swing on cool-down does not start the state.
        base.FromAny(melee).If("DoMelee").IfNot("DoSmash").Greater("Melee", -0.5f).NoSelf().Fade(kQuickFade);

        auto getOut = base.Machine("GetOutOfCar");
        // The hook sits on the machine, so one covers all three ways out of the car.
        getOut.Hook<Game::ForceGetOutReset>();
        auto normal = getOut.State("Normal", ClipMotion(Slot::CarExit, c.carExit));
        auto forced = getOut.State("Forced", ClipMotion(Slot::PulledOut, c.pulledOut));
        auto dead = getOut.State("Dead", ClipMotion(Slot::DeadOut, c.deadOut));
        // The conditions of these three exclude each other: death beats being pulled out, which
        // beats a normal exit. With both DeadInCar and ForceGet set, only this one matches.
        base.FromAny(dead).If("StartInCar").If("DeadInCar").Fade(kQuickFade);
        base.FromAny(forced).If("StartInCar").IfNot("DeadInCar").If("ForceGet").Fade(kQuickFade);
        base.FromAny(normal).If("StartInCar").IfNot("DeadInCar").IfNot("ForceGet").Fade(kQuickFade);
        // Normal and Forced lead back to Grounded after a full pass. Dead has no such way out, so
        // the body stays down.
        normal.To(grounded).ExitTime(1).Fade(kFade);
        forced.To(grounded).ExitTime(1).Fade(kFade);
        return engine::AnimatorGraphRef(g);
    }();
    return graph;
}

// Fills the slots of both graphs in one go. BuildPerson calls it before setting a graph, so the
// overrides belong to the animator and not to the graph the others share.
void UseFigureClips(engine::Animator& animator, const Kit::Figure& figure) {
    const FigureClips& c = ClipsOf(figure);
    // A slot left out of this list would raise no error: every body would play the standard man's
    // clip there.
    const std::vector<std::pair<const char*, engine::ClipRef>> slots{
        {Slot::Idle, c.idle},           {Slot::Walk, c.walk},       {Slot::Run, c.run},
        {Slot::Sprint, c.sprint},       {Slot::Fall, c.fall},       {Slot::Aim, c.aim},
        {Slot::Punch, c.punch},         {Slot::Smash, c.smash},     {Slot::StepLeft, c.stepLeft},
        {Slot::StepRight, c.stepRight}, {Slot::CarExit, c.carExit}, {Slot::PulledOut, c.pulledOut},
        {Slot::DeadOut, c.deadOut}};
    for (const auto& [slot, clip] : slots) animator.OverrideClip(slot, clip);
}

}  // namespace Content::People
