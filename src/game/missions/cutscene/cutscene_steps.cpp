/*
 * Carries out the steps that cutscene frames are made of: a panel fade, a camera hold, a walk, a
 * teleport and a resurrection. StartScene begins the work, and per-frame methods or a routine
 * carry it on. A step that finishes by itself calls EndScene(true) so the manager can move on,
 * while the manager stops one with EndScene(false). The fade, camera and walk override EndScene to
 * give back what they took, so it has to work for a step stopped halfway. The player comes from
 * the manager, so Init must run before StartScene.
 */
#include "game/missions/cutscene/cutscene_steps.h"

#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "game/camera/camera_effects.h"
#include "game/camera/camera_manager.h"
#include "game/camera/camera_mode.h"
#include "game/core/pool_manager.h"
#include "game/player/animation_controller.h"
#include "game/player/attack_state.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/player/player_manager.h"

namespace Game::GlobalComponent {

using engine::Vec3;

namespace {
constexpr float kTiny = 0.00001f;

// Normalizing a zero vector would divide by zero, so anything shorter than kTiny counts as no
// direction.
Vec3 UnitOrZero(const Vec3& v) { return glm::length(v) < kTiny ? Vec3{0} : glm::normalize(v); }
}  // namespace

// ---------------------------------------------------------------------------------------------------- panel fade

void AnimatePanel::StartScene() {
    auto* panel = CutscenePanel::Instance();
    // Without a panel the fade still runs for its full time, so the length of the frame does not
    // depend on it.
    img = panel ? panel->Image.TryGet() : nullptr;
    timer = 0;
    CurrentColor = StartColor;
    if (auto* image = img.TryGet()) image->Color = CurrentColor;
    Cutscene::StartScene();
}

void AnimatePanel::FrameStep() {
    if (!IsPlaying) return;
    if (timer > TimeOut) {
        EndScene(true);
        return;
    }
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    timer += dt;
    // The share grows with the time passed, so the fade starts slowly and speeds up. With dt 0.02,
    // timer 0.5 and Speed 10 it is 0.1: a tenth of the way still left. The colour closes in on
    // EndColor and need not have reached it when time is up.
    const float t = engine::Clamp(dt * timer * Speed, 0.0f, 1.0f);
    CurrentColor = engine::Lerp(CurrentColor, EndColor, t);
    if (auto* image = img.TryGet()) image->Color = CurrentColor;
}

void AnimatePanel::EndScene(bool isCheck) {
    // Stopped by the manager it leaves the panel clear; ending on its own it keeps its last colour.
    if (auto* image = img.TryGet(); image && !isCheck) image->Color = engine::Vec4{0};
    Cutscene::EndScene(isCheck);
}

// ---------------------------------------------------------------------------------------------------- camera

void CustscenCameraControl::StartScene() {
    // Nothing in this class ends the step by itself. Its frame needs a main step with
    // EndMainAction set, or it runs until its time is up and the whole cutscene stops.
    Cutscene::StartScene();
    auto* manager = mainManager.TryGet();
    auto* player = manager ? manager->CurrentPlayer() : nullptr;
    Target = player ? &player->Owner() : nullptr;
    auto* pool = PoolManager::TryInstance();
    auto* cameras = Character::CameraManager::Instance();
    if (pool && CameraMode) {
        // The mode is a pooled copy, held in cameraMode until EndScene returns it.
        auto& copy = pool->GetFromPool(CameraMode);
        cameraMode = copy.GetInChildren<Character::Modes::CameraMode>(true);
    }
    if (cameras && cameraMode) {
        cameras->SetMode(cameraMode.TryGet(), false);
        cameras->SetCameraTarget(Target.TryGet());
    }
    HoldCamera();
    // The next frame's camera takes over without the normal one in between.
    isChangeMode = !(manager && manager->NextFrameHas<CustscenCameraControl>());
}

void CustscenCameraControl::LateFrameStep() {
    if (IsPlaying) HoldCamera();
}

// Pins only the position, and leaves the rotation as it is. It is repeated in the late step, to
// undo any move made since.
void CustscenCameraControl::HoldCamera() const {
    auto* camera = engine::Camera::Main();
    if (const auto* at = CameraPosition.TryGet(); camera && at) camera->Owner().SetPosition(at->Position());
}

void CustscenCameraControl::EndScene(bool isCheck) {
    Cutscene::EndScene(isCheck);
    if (auto* mode = cameraMode.TryGet())
        if (auto* pool = PoolManager::TryInstance()) pool->ReturnToPool(*mode);
    cameraMode = nullptr;
    auto* manager = mainManager.TryGet();
    // The normal mode returns when no camera step follows in the next frame. It also returns when
    // the cutscene was stopped early: init is false by then, and the next camera will not come.
    if (auto* cameras = Character::CameraManager::Instance();
        cameras && (isChangeMode || !manager || !manager->Inited()))
        cameras->SetMode(cameras->ActivateModeOnStart.TryGet(), false);
}

// ---------------------------------------------------------------------------------------------------- walk

void CutscenePlayerMoveToPoint::StartScene() {
    Cutscene::StartScene();
    // A new filter for each walk, so directions from an earlier one do not bend its first steps.
    velocityFilter = Character::Input::InputFilter{10, 1};
    auto* manager = mainManager.TryGet();
    player = manager ? manager->CurrentPlayer() : nullptr;
    agent = nullptr;
    if (auto* effects = Character::CameraEffects::EffectManager::Instance()) effects->StopAll();
    StartRoutine(Walk());
}

engine::Routine CutscenePlayerMoveToPoint::Walk() {
    auto* players = PlayerManager::Instance.TryGet();
    auto* interactions = PlayerInteractionsManager::Instance.TryGet();
    // Looks again every CheckPeriod until the player is on foot and no longer getting in or out,
    // because the walk switches the player component off.
    while ((interactions && interactions->inVehicle) || (players && players->IsGettingInOrOut()))
        co_await engine::Seconds(CheckPeriod);
    Player* walker = player.TryGet();
    if (!walker) co_return;
    // Off while the agent leads, so the player's own control does not compete with it; EndScene
    // switches it on again.
    walker->SetEnabled(false);
    if (auto* own = walker->agent.TryGet()) {
        own->SetEnabled(true);
        agent = own;
    }
    for (;;) {
        const auto* end = EndPosition.TryGet();
        // A lost player or end point counts as arrival, so the step ends instead of waiting.
        // Otherwise the destination is sent again every CheckPeriod, which lets the walk follow an
        // end point that moves.
        if (!IsPlaying || !player || !end ||
            glm::distance(player->Owner().Position(), end->Position()) <= DistanceToPoint) {
            if (IsPlaying) EndScene(true);
            co_return;
        }
        if (auto* a = agent.TryGet(); a && a->Enabled()) a->SetDestination(end->Position());
        co_await engine::Seconds(CheckPeriod);
    }
}

void CutscenePlayerMoveToPoint::FrameStep() {
    auto* walker = player.TryGet();
    auto* a = agent.TryGet();
    const auto* end = EndPosition.TryGet();
    if (!IsPlaying || !walker || !a || !end) return;
    // The agent only supplies the next corner to steer for; the animation controller does the
    // moving. A corner 3 away in x and 4 in z gives (0.6, 0, 0.8). The filter smooths x and z, and
    // the result is made unit length again, so smoothing changes the direction but not MoveSpeed.
    const Vec3 d = UnitOrZero(a->SteeringTarget() - walker->Owner().Position());
    velocityFilter.AddSample({d.x, d.z});
    const engine::Vec2 filtered = velocityFilter.GetValue();
    AttackState attack;
    LocomotionInput input;
    input.camMove = UnitOrZero(Vec3{filtered.x, 0, filtered.y}) * MoveSpeed;
    input.lookPos = end->Position() + Vec3{0, 1, 0};
    // Points to a local variable, so it is valid only during the Move call below.
    input.attackState = &attack;
    if (auto* legs = walker->animController.TryGet()) legs->Move(input);
}

void CutscenePlayerMoveToPoint::EndScene(bool isCheck) {
    Cutscene::EndScene(isCheck);
    // A walk stopped before it took the agent still hands the control back.
    if (auto* a = agent.TryGet()) a->SetEnabled(false);
    agent = nullptr;
    if (auto* walker = player.TryGet()) walker->SetEnabled(true);
    // Also ends a Walk still waiting for the player to leave a vehicle, which would otherwise
    // switch him off after the step is over.
    StopAllRoutines();
}

// ---------------------------------------------------------------------------------------------------- teleport

void CutscenePlayerTeleport::StartScene() {
    Cutscene::StartScene();
    StartRoutine(Teleport());
}

engine::Routine CutscenePlayerTeleport::Teleport() {
    if (DelayedLaunch > 0) co_await engine::Seconds(DelayedLaunch);
    // Waits for the teleport itself to finish, so Settle is counted from the arrival.
    if (auto* interactions = PlayerInteractionsManager::Instance.TryGet())
        co_await interactions->TeleportPlayer(teleportPosition.Position, teleportPosition.Rotation);
    co_await engine::Seconds(Settle);
    EndScene(true);
}

// ---------------------------------------------------------------------------------------------------- resurrection

void CutsceneResurrection::StartScene() {
    Cutscene::StartScene();
    auto* manager = mainManager.TryGet();
    if (auto* player = manager ? manager->CurrentPlayer() : nullptr) player->Resurrect();
    // Ends inside StartScene, even without a player. If no earlier step of the frame is still
    // playing, the manager moves on at once and steps listed after this one are not started, so
    // those meant to run with it belong before it.
    EndScene(true);
}

}  // namespace Game::GlobalComponent
