/*
 * Runs a mech while it is being driven. Init finds the legs' animation controller and stands it
 * up; after that each physics step goes through Footsteps, ReadInputs and the legs' Move, until
 * DeInit zeroes the inputs and sits the legs down. Walking, idle and special sounds share one
 * engine source, and timerForSpecialSound decides who owns it. The derived controllers hook into
 * the same step: one starts special clips before the base footsteps, the other works out a ground
 * rotation in the physics step and eases towards it in the frame step.
 */
#include "game/vehicles/mech/mech_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/camera/camera_manager.h"
#include "game/core/point_sound_manager.h"
#include "game/input/control_panels.h"
#include "game/input/controls.h"
#include "game/player/player_interactions_manager.h"
#include "game/vehicles/mech/drivable_mech.h"

namespace Game::Mech {

namespace {
constexpr float kTurnOnTheSpot = 1.2f, kFastWalk = 0.7f;  ///< footstep pitch factors
// Limits on the move input. With axes up to 1, a push along one axis has length 1 and stays below
// kFastLength; only a diagonal such as (0.9, 0.9), length about 1.27, passes it.
constexpr float kSpotForward = 0.45f, kSpotTurn = 0.75f, kFastLength = 1.25f;

engine::SceneObject* ViewCamera() {
    auto* cameras = Character::CameraManager::Instance();
    return cameras && cameras->ViewCamera ? &cameras->ViewCamera->Owner() : nullptr;
}
}  // namespace

// The base Init runs first. The legs are looked for among the vehicle's parents and then on the
// vehicle itself; if neither has them, the mech still initialises and later steps skip the legs.
void MechController::Init(Vehicle::DrivableVehicle& vehicle) {
    VehicleController::Init(vehicle);
    drivableMech = dynamic_cast<Vehicle::DrivableMech*>(&vehicle);
    animationController = vehicle.Owner().GetInParent<MechAnimationController>(true);
    if (!animationController) animationController = vehicle.Owner().Get<MechAnimationController>();
    if (auto* legs = animationController.TryGet()) {
        legs->SetEnabled(true);
        legs->StandUp();
    }
    EffectForEnableOrDisable(true);
}

// Goes through the point sound manager rather than EngineAudioSource, because DeInit stops that
// source right after asking for the sit-down clip.
void MechController::EffectForEnableOrDisable(bool enable) {
    const auto& clip = enable ? StadUp : SitDown;
    if (auto* sounds = PointSoundManager::Instance(); sounds && clip)
        sounds->PlayCustomClipAtPoint(Owner().Position(), clip, nullptr);
}

void MechController::PhysicsStep() {
    if (!IsInitialized) return;
    if (auto* mech = drivableMech.TryGet(); mech && mech->DeepInWater) {
        if (auto* interactions = PlayerInteractionsManager::Instance.TryGet()) interactions->GetOutFromVehicle(false);
        return;  // the controller has been let go: nothing more this step
    }
    // Footsteps runs before ReadInputs, so the sounds follow the move input stored by the previous
    // step, while the legs get the fresh one.
    Footsteps();
    ReadInputs();
    if (auto* legs = animationController.TryGet()) legs->Move(inputs);
}

void MechController::ReadInputs() {
    inputs.move = {Controls::GetAxis(SteerAxeName), Controls::GetAxis(ThrottleAxeName)};
    inputs.fire = Controls::GetButton(LaserShootStateName);
    inputs.right90 = Controls::GetButton(TurnRightName);
    inputs.left90 = Controls::GetButton(TurnLeftName);
}

// Takes over the engine source for one clip. Pitch goes back to 1 because footsteps leave it
// changed, and at pitch 1 the clip's length is also its playing time, which is what the timer
// holds. Without a source or a clip the timer is left alone, so footsteps carry on.
void MechController::PlaySpecial(const std::shared_ptr<engine::AudioClip>& clip) {
    auto* source = EngineAudioSource.TryGet();
    if (!source || !clip) return;
    source->Pitch = 1;
    source->SetClip(clip);
    source->Play();
    timerForSpecialSound = clip->Length();
}

void MechController::Footsteps() {
    // While a special clip runs, only the timer moves; changing clip or pitch here would cut into
    // it.
    if (timerForSpecialSound > 0) {
        timerForSpecialSound -= engine::Time::FixedDeltaTime();
        return;
    }
    auto* source = EngineAudioSource.TryGet();
    if (!source) return;
    const float m = glm::length(inputs.move);
    const bool onTheSpot = std::abs(inputs.move.y) <= kSpotForward && std::abs(inputs.move.x) >= kSpotTurn;
    // Turning on the spot is tested first. With the default pitches, move (1, 0) gives m 1 and b
    // 1.2, so pitch 1.2; straight ahead (0, 1) gives b 1 and pitch about 1.07; the diagonal (1, 1)
    // gives m 1.41 and b 0.7, so about 1.06 despite the longer input.
    const float b = onTheSpot ? kTurnOnTheSpot : (m >= kFastLength ? kFastWalk : 1.0f);
    const bool moving = std::abs(inputs.move.y) > MovingInput || std::abs(inputs.move.x) > MovingInput;
    if (moving) {
        const float pitch = minMovePitch + m * b * (maxMovePitch - minMovePitch) / 1.2f;
        if (source->Clip() != FootStepsClip) source->SetClip(FootStepsClip);
        source->Pitch = pitch;
        if (!source->IsPlaying()) source->PlayDelayed(pitch);
        return;
    }
    auto* legs = animationController.TryGet();
    // Idle sound needs active legs; the walking branch above has already returned and does not ask
    // for them.
    if (!legs || !legs->IsActiveAndEnabled()) return;
    if (source->Clip() != IdleClip) source->SetClip(IdleClip);
    source->Pitch = IdlePitch;
    if (!source->IsPlaying()) source->PlayDelayed(IdlePitch);
}

void MechController::DeInit(std::function<void()> callback) {
    if (auto* body = MainRigidbody.TryGet()) body->ResetInertiaTensor();
    inputs.move = engine::Vec2{0};
    inputs.fire = inputs.right90 = inputs.left90 = false;
    if (auto* legs = animationController.TryGet()) {
        // The zeroed inputs are handed over before Down, since no further physics step will do it
        // and the legs would otherwise keep the last push.
        legs->Move(inputs);
        legs->Down();
    }
    EffectForEnableOrDisable(false);
    if (auto* source = EngineAudioSource.TryGet()) source->Stop();
    // A leftover time would silence the footsteps at the start of the next drive.
    timerForSpecialSound = 0;
    VehicleController::DeInit(std::move(callback));
}

// ------------------------------------------------------------------ big foot

void MechBigfootController::Init(Vehicle::DrivableVehicle& vehicle) {
    MechController::Init(vehicle);
    if (auto* panel = UI::MechControlPanel::Find()) panel->EnableToSideRotationButtons();
}

// Special clips start only when the timer has run out, so a held button does not restart its clip
// every step. The side clip is tried first; once it sets the timer, the back clip is held off in
// the same step. The base call then counts the timer down or plays the walk.
void MechBigfootController::Footsteps() {
    const bool side = Controls::GetButton(TurnRightName) || Controls::GetButton(TurnLeftName);
    if (side && timerForSpecialSound <= 0) PlaySpecial(toSideRotation);
    if (inputs.move.y <= turnBackInputValue && timerForSpecialSound <= 0) PlaySpecial(toBackRotation);
    MechController::Footsteps();
}

// ------------------------------------------------------------------ dazavo

void MechDazavoController::Init(Vehicle::DrivableVehicle& vehicle) {
    MechController::Init(vehicle);
    cameraTransform = ViewCamera();
}

void MechDazavoController::PhysicsStep() {
    MechController::PhysicsStep();
    // Asked again after the base step, which may have put the driver out of a mech deep in water.
    if (IsInitialized) DetermineTargetRotation();
}

// On a hit, the shortest turn from the body's up to the ground normal is put on top of the current
// rotation, so the slope is followed without choosing a new heading. The ray is 2.5 m long and
// starts 0.5 m up, so it reaches 2 m below the pivot.
void MechDazavoController::DetermineTargetRotation() {
    auto* mech = drivableMech.TryGet();
    if (!mech) return;
    engine::SceneObject& body = mech->Owner();
    engine::RaycastHit hit;
    // From just above the feet, where the body's pivot is: a ray starting on the ground would miss it.
    const engine::Vec3 from = body.Position() + body.Up() * RayLift;
    if (engine::Physics::Raycast(from, -body.Up(), hit, RayDistance + RayLift, GroundMask))
        targetRotation = engine::FromToRotation(body.Up(), hit.normal) * body.Rotation();
    else
        targetRotation = engine::kIdentity;
}

void MechDazavoController::FrameStep() {
    if (!IsInitialized) return;
    // The body is levelled before the top is turned, because the top uses the body's up vector.
    StabilizationOnSurface();
    HorizontalRotateControl();
}

void MechDazavoController::StabilizationOnSurface() {
    auto* mech = drivableMech.TryGet();
    if (!mech) return;
    // At 60 frames a second t is about 0.08. A frame longer than 0.2 s would give more than 1 and
    // carry the slerp past its target, hence the clamp.
    const float t = std::clamp(StabilizationRate * engine::Time::DeltaTime(), 0.0f, 1.0f);
    mech->Owner().SetRotation(glm::slerp(mech->Owner().Rotation(), targetRotation, t));
}

void MechDazavoController::HorizontalRotateControl() {
    auto* mech = drivableMech.TryGet();
    auto* camera = cameraTransform.TryGet();
    auto* top = mech ? mech->rotatedPart.TryGet() : nullptr;
    if (!top || !camera) return;
    // The top's model faces its -z: looking at a point behind the camera points its guns where the camera looks.
    const engine::Vec3 behind = camera->Position() + camera->Forward() * CameraOffset;
    top->LookAt(behind, mech->Owner().Up());
}

}  // namespace Game::Mech
