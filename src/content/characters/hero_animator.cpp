/*
 * Assembles the state machine that turns parameters such as Forward, OnGround and IsFlying into
 * the hero's motion. Build makes the clips, wraps them in states of a single layer, lays the
 * transitions between them and lets the vehicle states join last. Clip events and state hooks
 * reach back into gameplay, for instance at the smash and at the start and end of a vault. A
 * second, much smaller graph brings a fallen body back to standing. Both public functions keep a
 * finished graph per figure and hand the same one out again.
 */
#include "content/characters/hero_animator.h"

#include <map>
#include <memory>

#include "content/characters/hero_clips.h"
#include "content/characters/rider.h"
#include "content/kit/body/clips.h"
#include "content/kit/body/gait.h"
#include "content/kit/body/key_poses.h"
#include "content/kit/sound/recipes.h"
#include "content/kit/sound/signal.h"
#include "game/combat/attack_hooks.h"
#include "game/combat/scene_decorations.h"
#include "game/core/point_sound_manager.h"
#include "game/player/animation_controller.h"

namespace Content::Characters {

using engine::Blend1D;
using engine::ClipMotion;
using engine::Vec3;
using Game::AnimationController;

namespace {

constexpr float kFade = 0.15f;       ///< s of a cross-fade between moves
constexpr float kQuickFade = 0.08f;  ///< s into a reaction
constexpr float kClimbRise = 1.1f;   ///< m up the wall per climbing cycle

// The pose gets a phase from 0 to 1, not seconds, and travel is the root motion of one whole
// cycle. A 1 s climbing loop with 1.1 m of travel therefore moves him up the wall at 1.1 m/s.
engine::ClipRef Loop(const Kit::Figure& f, const char* name, float seconds, const std::function<Kit::Pose(float)>& pose,
                     Vec3 travel = Vec3{0}, int frames = 16) {
    return Kit::LoopClip(name, f, pose, {seconds, frames, travel});
}
engine::ClipRef Held(const Kit::Figure& f, const char* name, float seconds, Kit::Pose (*pose)(float)) {
    return Loop(f, name, seconds, pose, Vec3{0}, 8);
}
// Unlike Loop and Held this goes through MoveClip, whose last key is the pose at phase 1, so the
// move ends on its finished pose and does not lead back to its start.
engine::ClipRef Once(const Kit::Figure& f, const char* name, float seconds, Kit::Pose (*pose)(float), int frames = 12) {
    return MoveClip(f, name, seconds, frames, pose);
}

std::shared_ptr<engine::AnimatorGraph> Build(const Kit::Figure& f) {
    using namespace Kit;
    // IdlePose is fed seconds, so the phase is multiplied by the clip length: half way through the
    // loop it gets 1.6. Factor and length have to change together.
    auto idle = Loop(f, "Idle", 3.2f, [](float t) { return IdlePose(t * 3.2f); });
    auto walk = Kit::GaitClip("Walk", f, Gaits::Walk);
    auto run = Kit::GaitClip("Run", f, Gaits::Run);
    auto sprint = Kit::GaitClip("Sprint", f, Gaits::Sprint);
    auto crouchIdle = Loop(
        f, "CrouchIdle", 2.4f, [](float t) { return CrouchPose(t * 2.4f); }, Vec3{0}, 8);
    auto crouchWalk = Kit::GaitClip("CrouchWalk", f, Gaits::CrouchWalk);
    auto jump = Held(f, "Jump", 1, JumpPose);
    auto fall = Held(f, "Fall", 0.8f, FallPose);
    auto land = Once(f, "Land", 0.35f, LandPose);
    auto superLand = Once(f, "SuperheroLanding", 0.9f, SuperLandPose);
    auto hover = Held(f, "Hover", 2, HoverPose);
    auto superFly = Kit::PoseClip("FlySprint", f, Kit::KeyPoses::Fly());
    auto fly = Held(f, "FlyForward", 0.6f, FlyPose);
    auto glide = Held(f, "Glide", 1.2f, GlidePose);
    auto climbUp = Loop(f, "WallClimbUp", 1, WallClimbPose, {0, kClimbRise, 0});
    // The descent is the climb run backwards: at phase 0.25 it shows the climbing pose of 0.75.
    // The travel is negated along with it, or the limbs would climb down while the body rose.
    auto climbDown = Loop(f, "WallClimbDown", 1, [](float t) { return WallClimbPose(1 - t); }, {0, -kClimbRise, 0});
    auto climbLeft = Loop(f, "WallClimbLeft", 1, WallClimbPose, {-0.8f, 0, 0});
    auto climbRight = Loop(f, "WallClimbRight", 1, WallClimbPose, {0.8f, 0, 0});
    auto hang = Held(f, "WallHang", 2, WallHangPose);
    auto ropeShot = Once(f, "RopeShot", 0.4f, RopeShotPose);
    auto ropeFlight = Held(f, "RopeFlight", 0.8f, RopeFlightPose);
    auto ropePull = Once(f, "RopeDrag", 0.6f, RopePullPose);
    auto ropeFail = Once(f, "RopeFail", 0.5f, RopeFailPose);
    auto swim = Loop(f, "Swim", 1.3f, SwimPose, {0, 0, 1.6f});
    auto swimIdle = Loop(
        f, "SwimIdle", 2, [](float t) { return SwimPose(t * 0.25f); }, Vec3{0}, 8);
    auto punch = Once(f, "Punch", 0.45f, PunchPose);
    constexpr float kSmashSeconds = 1.2f;
    // Event changes the clip and a ClipRef gives const access, so the const is cast away before a
    // state takes the clip. The event falls at 1.2 * 0.55 = 0.66 s. SmashPose brings the fists
    // down at the same kSmashHit, which keeps the blow and the call together.
    auto smashClip = std::const_pointer_cast<engine::Clip>(Once(f, "Smash", kSmashSeconds, SmashPose, 20));
    smashClip->Event<AnimationController>(kSmashSeconds * kSmashHit, &AnimationController::Smash, "Smash");
    engine::ClipRef smash(smashClip);
    auto aimGun = Kit::PoseClip("AimGun", f, Kit::KeyPoses::Aim(), 1);

    // Vault clips call the locomotion when the body leaves the ground and when it is over.
    auto vault = [&](const char* name, Pose (*pose)(float), float seconds) {
        // Event times are shares of the length, so one rule serves both vaults: the low one calls
        // at 0.175 s and 0.665 s, the medium one at 0.2375 s and 0.9025 s. ClimbEnd sits ahead of
        // the state's exit at the end of the clip.
        auto clip = std::const_pointer_cast<engine::Clip>(Once(f, name, seconds, pose, 16));
        clip->Event<AnimationController>(seconds * 0.25f, &AnimationController::ClimbStart, "ClimbStart");
        clip->Event<AnimationController>(seconds * 0.95f, &AnimationController::ClimbEnd, "ClimbEnd");
        return engine::ClipRef(clip);
    };
    auto vaultLow = vault("ClimbLow", VaultLowPose, 0.7f);
    auto vaultMedium = vault("ClimbMedium", VaultMediumPose, 0.95f);

    auto g = std::make_shared<engine::AnimatorGraph>("Hero");
    AnimationController::DeclareParameters(*g);
    g->Int("IdleIndex");
    g->Float("ShootSpeed", 1);
    auto base = g->Layer("Base");

    // Forward peaks at 0.8 without sprint: the run sits there and the sprint at 1.
    auto grounded = base.State("Grounded", Blend1D("Forward", {{0.0f, ClipMotion(idle)},
                                                               {0.35f, ClipMotion(walk)},
                                                               {0.8f, ClipMotion(run)},
                                                               {1.0f, ClipMotion(sprint)}}));
    auto crouch =
        base.State("Crouch", Blend1D("Forward", {{0.0f, ClipMotion(crouchIdle)}, {0.8f, ClipMotion(crouchWalk)}}));
    // Jump runs from falling to rising: -2 lies midway between the two clips and mixes them
    // evenly.
    auto airborne = base.State("Airborne", Blend1D("Jump", {{-8.0f, ClipMotion(fall)}, {4.0f, ClipMotion(jump)}}));
    auto landing = base.State("Landing", ClipMotion(land));
    landing.Hook<Game::PlaySoundTypeOnAnimation>(Game::TypeOfSound::NormalLanding);
    auto heroLanding = base.State("SuperheroLanding", ClipMotion(superLand));
    heroLanding.Hook<Game::PlaySoundTypeOnAnimation>(Game::TypeOfSound::HardLanding);
    auto gliding = base.State("Glide", ClipMotion(glide));
    auto flying = base.State(
        "Fly", Blend1D("Forward", {{0.0f, ClipMotion(hover)}, {0.8f, ClipMotion(fly)}, {1.0f, ClipMotion(superFly)}}));
    // The hang sits at the centre, so with both inputs at 0 he holds on to the wall without
    // travelling.
    auto climbing = base.State("WallClimb", engine::Blend2D("StrafeDir", "Forward",
                                                            {{{0, 0}, ClipMotion(hang)},
                                                             {{0, 1}, ClipMotion(climbUp)},
                                                             {{0, -1}, ClipMotion(climbDown)},
                                                             {{-1, 0}, ClipMotion(climbLeft)},
                                                             {{1, 0}, ClipMotion(climbRight)}}));
    auto shot = base.State("RopeShot", ClipMotion(ropeShot));
    auto ropeFly = base.State("RopeFlight", ClipMotion(ropeFlight));
    auto drag = base.State("RopeDrag", ClipMotion(ropePull));
    auto fail = base.State("Fail", ClipMotion(ropeFail));
    auto swimming = base.State("Swim", Blend1D("Forward", {{0.0f, ClipMotion(swimIdle)}, {0.8f, ClipMotion(swim)}}));
    // Static, so the splash is made once even when graphs are built for several figures.
    static const auto waterEntry = Kit::ToClip("WaterEntry", Kit::Sounds::Splash());
    swimming.Hook<Game::PlaySoundOnAnimation>(waterEntry);
    auto low = base.State("ClimbLow", ClipMotion(vaultLow));
    auto medium = base.State("ClimbMedium", ClipMotion(vaultMedium));
    auto melee = base.State("Melee", ClipMotion(punch));
    auto smashing = base.State("Smash", ClipMotion(smash));
    melee.Hook<Game::MeleeHitAssistant>();
    // One cycle of the shooting state lasts one shot's delay: the weapon sets the speed on entry.
    auto shoot = base.State("Shoot", ClipMotion(aimGun));
    shoot.SpeedParameter("ShootSpeed").Hook<Game::ShootingAssistant>();
    // In flight the gun fires from the hover: the flight's own steering moves him meanwhile.
    auto flyShoot = base.State("FlyShoot", ClipMotion(hover));
    flyShoot.SpeedParameter("ShootSpeed").Hook<Game::ShootingAssistant>();
    auto dead = base.State("Dead", ClipMotion(fall));

    grounded.To(airborne).IfNot("OnGround").Fade(kFade);
    grounded.To(crouch).If("Crouch").Fade(kFade);
    crouch.To(grounded).IfNot("Crouch").Fade(kFade);
    crouch.To(airborne).IfNot("OnGround").Fade(kFade);
    // With UseSuperheroLandings set, this rule and the next both hold on touching the ground, so
    // the narrower one is listed first.
    airborne.To(heroLanding).If("OnGround").If("UseSuperheroLandings").Fade(kQuickFade);
    airborne.To(landing).If("OnGround").Fade(kQuickFade);
    airborne.To(gliding).If("Gliding").Fade(0.3f);
    gliding.To(airborne).IfNot("Gliding").Fade(kFade);
    // ExitTime is a share of the clip: 0.8 of 0.35 s lets him move off after 0.28 s, before he has
    // quite straightened up.
    landing.To(grounded).ExitTime(0.8f).Fade(kFade);
    landing.To(airborne).IfNot("OnGround").Fade(kFade);
    heroLanding.To(grounded).ExitTime(0.9f).Fade(0.2f);
    flying.To(airborne).IfNot("IsFlying").Fade(0.25f);
    climbing.To(airborne).IfNot("NearWall").IfNot("OnGround").Fade(kFade);
    climbing.To(grounded).If("OnGround").Fade(kFade);
    // Flying and IsFlying are different parameters: Flying carries him along the rope, IsFlying is
    // free flight in the Fly state. Swapping them would turn a rope pull into a hover.
    shot.To(ropeFly).If("Flying").Fade(kFade);
    shot.To(airborne).ExitTime(1).IfNot("OnGround").Fade(kFade);
    shot.To(grounded).ExitTime(1).Fade(kFade);
    ropeFly.To(climbing).IfNot("Flying").If("NearWall").Fade(kFade);
    ropeFly.To(airborne).IfNot("Flying").Fade(kFade);
    drag.To(grounded).ExitTime(1).Fade(kFade);
    fail.To(grounded).ExitTime(1).Fade(kFade);
    swimming.To(grounded).IfNot("IsOnWater").Fade(0.3f);
    low.To(grounded).ExitTime(1).Fade(kFade);
    medium.To(grounded).ExitTime(1).Fade(kFade);
    melee.To(grounded).IfNot("DoMelee").Fade(kFade);
    smashing.To(grounded).ExitTime(1).Fade(kFade);
    // Both conditions are needed: RangedWeaponShoot has to be cleared and the cycle finished, so a
    // single shot still plays through its whole delay.
    shoot.To(grounded).ExitTime(1).IfNot("RangedWeaponShoot").Fade(kFade);
    flyShoot.To(flying).ExitTime(1).IfNot("RangedWeaponShoot").Fade(kFade);
    // No exit time here: if flight stops in mid-shot he starts to fall at once and does not hover
    // until the cycle ends.
    flyShoot.To(airborne).IfNot("IsFlying").Fade(kFade);
    dead.To(grounded).If("Reset").Fade(kFade);

    // FromAny rules apply whatever state he is in. NoSelf goes with conditions that stay true
    // while the state lasts, such as IsFlying; without it the state could enter itself again and
    // again and restart its clip.
    base.FromAny(flying).If("IsFlying").IfNot("Flying").IfNot("RangedWeaponShoot").NoSelf().Fade(0.25f);
    base.FromAny(swimming).If("IsOnWater").NoSelf().Fade(0.3f);
    // The wall takes hold only off the ground and outside both kinds of flight, so walking up to a
    // building or flying past it starts no climb.
    base.FromAny(climbing).If("NearWall").IfNot("OnGround").IfNot("Flying").IfNot("IsFlying").NoSelf().Fade(kFade);
    base.FromAny(shot).If("ShootRopeFly").Fade(kQuickFade);
    base.FromAny(drag).If("ShootRopeDrag").Fade(kQuickFade);
    base.FromAny(fail).If("RopeFail").Fade(kQuickFade);
    base.FromAny(low).If("ClimbLow").Fade(kQuickFade);
    base.FromAny(medium).If("ClimbMedium").Fade(kQuickFade);
    base.FromAny(melee).If("DoMelee").NoSelf().Fade(kQuickFade);
    base.FromAny(smashing).If("DoSmash").NoSelf().Fade(kQuickFade);
    base.FromAny(shoot).If("RangedWeaponShoot").IfNot("IsFlying").NoSelf().Fade(kQuickFade);
    base.FromAny(flyShoot).If("RangedWeaponShoot").If("IsFlying").IfNot("Flying").NoSelf().Fade(kQuickFade);
    base.FromAny(dead).If("Die").Fade(kQuickFade);
    AddVehicleStates(f, base, grounded, airborne);
    return g;
}

}  // namespace

// Graphs are keyed by the figure's address, not by its proportions, so a figure has to stay at one
// address while it is in use. The slot is a reference into the map: assigning it stores the graph
// for later calls.
engine::AnimatorGraphRef HeroAnimatorGraph(const Kit::Figure& figure) {
    static std::map<const Kit::Figure*, engine::AnimatorGraphRef> built;
    auto& slot = built[&figure];
    if (!slot) slot = Build(figure);
    return slot;
}

// Cached in a map of its own. The machine runs one way: Lying waits for one of two flags, the
// chosen clip plays to its end, and Standing has no way out.
engine::AnimatorGraphRef HeroGetUpGraph(const Kit::Figure& figure) {
    static std::map<const Kit::Figure*, engine::AnimatorGraphRef> built;
    auto& slot = built[&figure];
    if (slot) return slot;
    auto fromBack = MoveClip(figure, "GetUpFromBack", kGetUpFromBackSeconds, 16, GetUpFromBackPose);
    auto fromChest = MoveClip(figure, "GetUpFromChest", kGetUpFromChestSeconds, 16, GetUpFromChestPose);
    auto idle = Kit::LoopClip("Idle", figure, [](float t) { return Kit::IdlePose(t * 3.2f); }, {3.2f, 16});
    auto g = std::make_shared<engine::AnimatorGraph>("HeroGetUp");
    g->Bool("GetUpFromBack").Bool("GetUpFromChest");
    auto base = g->Layer("Base");
    // Lying shows the standing idle, so the transitions out of it have a fade of 0: the first
    // frame of getting up appears directly, with no upright pose mixed in.
    auto lying = base.State("Lying", ClipMotion(idle));
    auto back = base.State("GetUpFromBack", ClipMotion(fromBack));
    auto chest = base.State("GetUpFromChest", ClipMotion(fromChest));
    auto standing = base.State("Standing", ClipMotion(idle));
    lying.To(back).If("GetUpFromBack").Fade(0);
    lying.To(chest).If("GetUpFromChest").Fade(0);
    // Both get-up moves end on IdlePose(0), where the idle loop also begins, so a short fade is
    // enough to join them.
    back.To(standing).ExitTime(1).Fade(0.1f);
    chest.To(standing).ExitTime(1).Fade(0.1f);
    slot = g;
    return slot;
}

}  // namespace Content::Characters
