/*
 * Runs the hero's super-power attacks from named virtual buttons. On a press, a component's
 * FrameStep starts a cool-down that holds PlayFlag false, fires the animator trigger and schedules
 * the later moments with Invoke or a routine. Those moments place template copies through Place,
 * which also records the newest copy in temp. PlayFlag belongs to one component, so attacks on
 * different components don't block each other. The head laser and the sprint particles run every
 * frame beside this and ignore PlayFlag.
 */
#include "game/combat/powers/super_hero_attacks.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/virtual_input.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "game/combat/powers/power_blasts.h"
#include "game/combat/target_manager.h"
#include "game/core/game_layers.h"
#include "game/input/input_manager.h"
#include "game/player/player.h"

namespace Game {

namespace {
using engine::Vec3;
using engine::input::VirtualInput;

constexpr float kMinLaserLength = 1;  ///< m; nearer hits keep the last drawn line
constexpr float kFarAim = 100;        ///< m down the crosshair when it points at nothing

// Halves go to the even number under the default rounding mode: 1.5 becomes 2 and 2.5 becomes 2.
// Against kMinLaserLength this means that a hit at 1.49 m is too near, while one at 1.5 m is
// drawn.
float RoundHalfEven(float v) { return std::nearbyint(v); }
}  // namespace

// --- SuperAttack

void SuperAttack::OnStart() {
    // An animator assigned beforehand is kept; the search among the children is the fallback.
    if (!animationController) animationController = Owner().GetInChildren<engine::Animator>();
}

void SuperAttack::Trigger(const char* name) {
    // A body whose graph has no move for the power still fires it, unanimated.
    auto* a = animationController.TryGet();
    if (a && a->HasParameter(engine::AnimHash(name))) a->SetTrigger(name);
}

engine::SceneObject* SuperAttack::Place(const engine::Template& t, const Vec3& at, const engine::Quat& turn,
                                        float life) {
    // An empty template places nothing and leaves temp on the earlier copy, so callers must accept
    // null.
    if (!t) return nullptr;
    engine::SceneObject& copy = engine::Instantiate(t, at, turn);
    copy.SetActive(true);
    // With a life of 0 no removal is scheduled here: the copy must remove itself, as the flying
    // balls do, or the caller must see to it.
    if (life > 0) engine::Engine::Current().Destroy(copy, life);
    temp = &copy;
    return &copy;
}

engine::Quat SuperAttack::RandomPitch() const {
    const Vec3 e = engine::EulerAngles(Owner().Rotation());
    // Replaces the pitch with a random one, from -10 to 10 degrees by default, and keeps the
    // hero's yaw and roll, so copies still head where he faces.
    return engine::Euler({engine::Random::Shared().Range(shootAngleLow, shootAngleHigh), e.y, e.z});
}

engine::Quat SuperAttack::CameraRotation(const Vec3& from) {
    const engine::Camera* c = engine::Camera::Main();
    if (!c) return engine::kIdentity;
    // The chase camera looks down on the hero: a throw along its axis would land at his feet.
    const auto* targets = Combat::TargetManager::Instance();
    if (!targets) return c->Owner().Rotation();
    const engine::Vec2 cross = targets->CurrCrosshairPosition();
    const engine::Ray view = c->ViewportPointToRay({cross.x, cross.y, 0});
    engine::RaycastHit hit;
    // Triggers are ignored, so an invisible zone can't catch the aim. If nothing is hit, a point
    // 100 m down the view ray stands in.
    const Vec3 aim = engine::Physics::Raycast(view.origin, view.direction, hit, kFarAim, targets->ShootingLayerMask,
                                              engine::QueryTriggers::Ignore)
                         ? hit.point
                         : view.At(kFarAim);
    // The direction runs from the throwing point, not from the camera, so the path meets the
    // crosshair's target although hand and camera are apart.
    return engine::LookRotation(aim - from);
}

void SuperAttack::Show(engine::Ref<engine::SceneObject>& o, bool on) {
    if (auto* s = o.TryGet()) s->SetActive(on);
}

// Real time keeps the wait the same when game time is slowed; game time stretches it along with
// the move.
engine::Routine SuperAttack::CoolDown(float seconds, bool realTime) {
    PlayFlag = false;
    if (realTime)
        co_await engine::RealSeconds(seconds);
    else
        co_await engine::Seconds(seconds);
    PlayFlag = true;
}

// --- SuperHeroEffects

void SuperHeroEffects::OnStart() {
    SuperAttack::OnStart();
    if (!playerControls) playerControls = Get<Player>();
    if (auto* line = lineRenderer.TryGet()) {
        // Width and colour are handed to the line once, here; later changes to laserWidth or color
        // don't reach it by themselves.
        line->StartWidth = line->EndWidth = laserWidth;
        line->StartColor = line->EndColor = color;
    }
    for (auto& p : SprintParticle)
        if (auto* s = p.TryGet()) s->Stop();
}

void SuperHeroEffects::OnDisable() { Show(SuperPower1Hand, false); }

void SuperHeroEffects::FrameStep() {
    // Reads the held state, so keeping the button down repeats the power after each cool-down.
    // Powers 1 and 3 share the flag, and power 1 wins when both are held.
    if (PlayFlag && VirtualInput::GetButton("superPower1")) {
        StartRoutine(CoolDown(kPowerCoolDown, true));
        Trigger("superPower1");
        Place(SuperPower1Start, Owner().Position(), Owner().Rotation(), kEffectLife);
        Show(SuperPower1Hand, true);
        // By default the blow lands at 0.5 s and the hand effect ends at 0.7 s, both well within
        // the 2 s cool-down.
        Invoke([this] { ActivateDamage(); }, ActivateDamageAt);
        Invoke([this] { SuperPowerEnd1(); }, SuperPowerEnd1At);
    } else if (PlayFlag && VirtualInput::GetButton("superPower3")) {
        StartRoutine(CoolDown(kPowerCoolDown, true));
        StartRoutine(SpiritBall());
    }
    if (VirtualInput::GetButton("lazer")) {
        RenderLaser();
    } else {
        // Runs on every frame without the button, so letting go clears the beam and both end
        // effects at once.
        Show(endEffect, false);
        Show(startEffect, false);
        if (auto* line = lineRenderer.TryGet()) line->SetEnabled(false);
    }
    Sprint();
}

void SuperHeroEffects::SuperPowerEnd1() {
    Show(SuperPower1Hand, false);
    Place(SuperPower1End, Owner().Position(), Owner().Rotation(), kEffectLife);
}

void SuperHeroEffects::ActivateDamage() {
    auto* damage = PowerDamage.TryGet();
    if (!damage) return;
    // Switching the object on is what makes the blow: PowerUltiDamage::OnEnable sets off the
    // pooled blast. It has to be switched off again later, or the next activation would not call
    // OnEnable.
    damage->Owner().SetActive(true);
    // A delayed call, not a routine: it must run also while the hero lies knocked down (inactive).
    engine::Ref<PowerUltiDamage> blow = PowerDamage;
    Invoke(
        [blow] {
            if (auto* b = blow.TryGet()) b->Owner().SetActive(false);
        },
        kDamageWindow);
}

engine::Routine SuperHeroEffects::SpiritBall() {
    auto* input = Character::Input::InputManager::TryInstance();
    // Four waits of 0.1 s make up the 0.4 s before the throw. The move input is set before each
    // wait and once more after the last.
    for (int i = 0; i < 4; ++i) {
        if (input) input->SetHorizontalInput();
        co_await engine::Seconds(kHoldStep);
    }
    if (input) input->SetHorizontalInput();
    PlayFlag = false;
    Trigger("superPower3");
    Place(SuperPower3Aura, Owner().Position(), Owner().Rotation(), kEffectLife);
    const engine::SceneObject* from = SuperPower3SpawnPoint.TryGet();
    // The ball removes itself: its own handler flies it and sets it off.
    const Vec3 at = from ? from->Position() : Owner().Position();
    // The aim is taken now, after the wait, so the ball follows the crosshair as it stands at the
    // throw and not at the press.
    Place(SuperPower3Start, at, CameraRotation(at), 0);
}

void SuperHeroEffects::RenderLaser() {
    auto* line = lineRenderer.TryGet();
    const engine::SceneObject* head = Head.TryGet();
    if (!line || !head) return;
    // The line goes on before the ray is cast. On a miss within maxLength, or a hit that is too
    // near, it stays on with its last points.
    line->SetEnabled(true);
    const Vec3 from = head->Position() + offset;
    engine::RaycastHit hit;
    const auto notCharacters = ~engine::LayerMask::Of(GameLayers::Character);
    if (!engine::Physics::Raycast(from, head->Forward(), hit, maxLength, notCharacters)) return;
    if (RoundHalfEven(hit.distance) <= kMinLaserLength) return;
    if (auto* end = endEffect.TryGet()) {
        end->SetPosition(hit.point);
        end->SetActive(true);
        // The start effect depends on the end effect: with no endEffect assigned, neither is
        // shown.
        if (auto* start = startEffect.TryGet()) {
            start->SetPosition(from);
            start->SetActive(true);
        }
    }
    line->SetPositions({from, hit.point});
}

engine::Routine SuperHeroEffects::DoCheck() {
    co_await engine::Seconds(kSprintCheckDelay);
    const Player* hero = playerControls.TryGet();
    if (!hero || !hero->IsSprinting()) sprintEffectState = 0;
}

// Three states: 0 is idle, 1 is sprinting, and any other value is the linger after a sprint. A
// hero who stops keeps the particles for 1.3 s; if he sprints again after 0.5 s, the state returns
// to 1 without restarting them. A missing hero counts as not sprinting.
void SuperHeroEffects::Sprint() {
    const Player* hero = playerControls.TryGet();
    const bool sprinting = hero && hero->IsSprinting();
    auto playAll = [this](bool on) {
        for (auto& p : SprintParticle)
            if (auto* s = p.TryGet()) on ? s->Play() : s->Stop();
    };
    switch (sprintEffectState) {
        case 0:
            if (sprinting) {
                playAll(true);
                sprintEffectState = 1;
            }
            break;
        case 1:
            if (!sprinting) {
                timeLeft = kSprintFade;
                sprintEffectState = 2;
            }
            break;
        default:
            timeLeft -= engine::Time::DeltaTime();
            // Expiry is tested before sprinting, so a sprint resumed on the very frame the time
            // runs out stops the particles, and state 0 starts them again on the next frame.
            if (timeLeft < 0) {
                playAll(false);
                sprintEffectState = 0;
            } else if (sprinting) {
                sprintEffectState = 1;
            }
            break;
    }
}

// --- SuperHeroUlti

void SuperHeroUlti::FrameStep() {
    // Reacts to the press itself, so holding the button doesn't repeat the move.
    if (!PlayFlag || !VirtualInput::GetButtonDown("superPower2")) return;
    StartRoutine(CoolDown(kCoolDown, false));
    Trigger("superPower2");
    // The default moments are hand effects at 0.1 s, left ball at 0.4 s, right ball at 0.6 s, big
    // blast at 0.9 s and hand effects off at 1.1 s. They are counted from the press, so changing
    // one doesn't shift the others.
    Invoke([this] { UltiStartEffect(); }, UltiStartEffectAt);
    Invoke([this] { SpawnLeftHandFireBall(); }, LeftFireBallAt);
    Invoke([this] { SpawnRightHandFireBall(); }, RightFireBallAt);
    Invoke([this] { SpawnBigBang(); }, SpawnBigBangAt);
    Invoke([this] { UltiEndEffect(); }, UltiEndEffectAt);
}

void SuperHeroUlti::OnDisable() {
    // Makes the attack ready for the next time it is enabled, whatever became of the running
    // cool-down, and hides the hand effects without waiting for their timed end.
    PlayFlag = true;
    UltiEndEffect();
}

void SuperHeroUlti::UltiStartEffect() {
    Show(EffectHandLeft, true);
    Show(EffectHandRight, true);
    const Vec3 e = engine::EulerAngles(Owner().Rotation());
    // The pitch is set to 0, so the effect doesn't tilt forward or back with the hero.
    Place(PowerUp, Owner().Position(), engine::Euler({0, e.y, e.z}), SuperHeroEffects::kEffectLife);
}

void SuperHeroUlti::UltiEndEffect() {
    Show(EffectHandLeft, false);
    Show(EffectHandRight, false);
}

void SuperHeroUlti::SpawnLeftHandFireBall() {
    const engine::SceneObject* hand = HandLeft.TryGet();
    // Without a hand the ball starts at the hero's own position. A life of 0 leaves the removal to
    // the ball.
    Place(FireBall, hand ? hand->Position() : Owner().Position(), RandomPitch(), 0);
}

void SuperHeroUlti::SpawnRightHandFireBall() {
    const engine::SceneObject* hand = HandRight.TryGet();
    Place(FireBall, hand ? hand->Position() : Owner().Position(), RandomPitch(), 0);
}

void SuperHeroUlti::SpawnBigBang() {
    const engine::SceneObject* at = BigBangSpawnPoint.TryGet();
    Place(BigBang, at ? at->Position() : Owner().Position(), RandomPitch(), 0);
}

// --- SuperHeroLazer

void SuperHeroLazer::FrameStep() {
    if (!PlayFlag || !VirtualInput::GetButtonDown("superPower4")) return;
    StartRoutine(CoolDown(kCoolDown, false));
    Trigger("superPower4");
    // With the default times the charges appear at 0.3 s, the beam is placed at 0.8 s, and its
    // line and blasts follow at 1.5 s.
    Invoke([this] { KamKamMoveEnd(); }, KamKamMoveEndAt);
    Invoke([this] { KamKamSpawnBigBangStart(); }, BeamStartAt);
}

void SuperHeroLazer::OnDisable() {
    PlayFlag = true;
    Show(EffectHandLeft, false);
    Show(EffectHandRight, false);
}

void SuperHeroLazer::KamKamMoveEnd() {
    MoveFlag = false;
    for (engine::Ref<engine::SceneObject>* hand : {&HandLeft, &HandRight}) {
        engine::SceneObject* h = hand->TryGet();
        if (!h) continue;
        if (engine::SceneObject* charge =
                Place(ChargeEnergy, h->Position() + Vec3{0, 0.5f, 0}, RandomPitch(), kChargeLife))
            charge->SetParent(h, true);
    }
}

void SuperHeroLazer::KamKamSpawnBigBangStart() {
    const engine::SceneObject* at = BigBangSpawnPoint.TryGet();
    const Vec3 from = at ? at->Position() : Owner().Position();
    engine::SceneObject* beam = Place(KamaKamaMeam, from - Vec3{0, 1.4f, 0}, RandomPitch(), 0);
    // The beam is passed as a Ref, because it may be null here or be gone by the time the routine
    // wakes.
    StartRoutine(Beam(beam));
}

engine::Routine SuperHeroLazer::Beam(engine::Ref<engine::SceneObject> beam) {
    co_await engine::Seconds(kBeamDelay);
    // temp stands for the beam here: the charges are placed before it, and the default times leave
    // nothing to be placed during the 0.7 s wait. The beam then lasts 0.7 + 1.5 = 2.2 s, ending 3
    // s after the press, within the 4 s cool-down.
    if (auto* last = temp.TryGet()) engine::Engine::Current().Destroy(*last, kBeamLife);
    const engine::SceneObject* at = BigBangSpawnPoint.TryGet();
    const engine::SceneObject* hand = HandLeft.TryGet();
    // Positions and heading are read after the wait, so the line and the blasts follow a hero who
    // has moved or turned since the beam was placed.
    const Vec3 origin = at ? at->Position() : Owner().Position();
    const Vec3 handAt = hand ? hand->Position() : origin;
    const Vec3 ahead = Owner().Forward();
    if (auto* line = beam ? beam->Get<engine::LineRenderer>() : nullptr) {
        line->SetEnabled(true);
        // The points below are world positions, so the line must not take them relative to its own
        // object.
        line->UseWorldSpace = true;
        line->SetPositions({handAt + Vec3{0, valline, 0}, origin + ahead * 10.0f});
    }
    SpawnPowerBlast(DamageExplosion, handAt + Vec3{0, 0.3f, 0});
    // The blasts share the line's path: from an origin of (0, 1, 0) facing (0, 0, 1), they go off
    // at z = 5 and z = 10, and the line ends at z = 10.
    SpawnPowerBlast(DamageExplosion, origin + ahead * 5.0f);
    SpawnPowerBlast(DamageExplosion, origin + ahead * 10.0f);
    engine::Log::Info("Bing Bang");
}

// --- FireBallAttack

void FireBallAttack::FrameStep() {
    // Holding the button throws again after each 0.7 s cool-down. The ball leaves at 0.35 s,
    // halfway through it.
    if (!PlayFlag || !VirtualInput::GetButton("fireball")) return;
    StartRoutine(CoolDown(kCoolDown, true));
    Trigger("FireBall");
    Show(EffectHandLeft, true);
    Invoke([this] { SpawnLeftHandFireBallAttack(); }, ThrowAt);
}

void FireBallAttack::SpawnLeftHandFireBallAttack() {
    const engine::SceneObject* hand = HandLeft.TryGet();
    // The fallback height of 1.4 m keeps the ball off the ground when no hand is assigned.
    const Vec3 at = hand ? hand->Position() : Owner().Position() + Vec3{0, 1.4f, 0};
    Place(FireBall, at, CameraRotation(at), 0);
    // The hand effect was switched on at the press and goes off as the ball leaves, so it covers
    // just the wind-up.
    Show(EffectHandLeft, false);
}

}  // namespace Game
