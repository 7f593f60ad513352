/*
 * Implements the steps that cutscene frames are built from. Each StartScene marks its step as
 * playing through the base class, and most steps later end themselves with EndScene(true): the
 * fade by its timer, the walk on arrival, the teleport at the end of its routine and the
 * resurrection at once. The camera step does not end itself; it holds until the manager ends it,
 * so its frame needs a main step with EndMainAction to finish before the time limit. The walk is
 * split in two: a routine checks progress at intervals, while FrameStep feeds movement input to
 * the animation controller.
 */
#include "game/missions/cutscene_steps.h"

#include <algorithm>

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
#include "game/vehicles/metro/metro.h"

namespace Game::GlobalComponent {

namespace {
constexpr float kShortest = 0.00001f;  ///< m below which a direction counts as none

// Normalizing a zero vector would divide by zero, so very short input gives zero. For example, (3,
// 0, 4) gives (0.6, 0, 0.8).
engine::Vec3 UnitOrZero(const engine::Vec3& v) {
    return glm::length(v) < kShortest ? engine::Vec3{0} : glm::normalize(v);
}
}  // namespace

void AnimatePanel::StartScene() {
    auto* panel = CutscenePanel::Instance.TryGet();
    // Without a panel the image reference is empty; the step still runs its timer and ends, but
    // draws nothing.
    img = panel ? panel->Image : engine::Ref<engine::ui::Image>{};
    timer = 0;
    CurrentColor = StartColor;
    if (auto* image = img.TryGet()) image->Color = CurrentColor;
    Cutscene::StartScene();
}

void AnimatePanel::EndScene(bool isCheck) {
    // Ended by the manager the image is left clear; ending itself it keeps its last colour.
    if (!isCheck)
        if (auto* image = img.TryGet()) image->Color = engine::Vec4{0};
    Cutscene::EndScene(isCheck);
}

void AnimatePanel::FrameStep() {
    if (!IsPlaying) return;
    if (timer > TimeOut) {
        EndScene(true);
        return;
    }
    const float dt = engine::Time::DeltaTime();
    timer += dt;
    // The share of the remaining way to EndColor grows with the time run: dt 0.02, timer 0.5 and
    // Speed 1 give 0.01. The clamp keeps a long frame from going past EndColor.
    const float t = std::clamp(dt * timer * Speed, 0.0f, 1.0f);
    CurrentColor = glm::mix(CurrentColor, EndColor, t);
    if (auto* image = img.TryGet()) image->Color = CurrentColor;
}

void CutscenePlayerMoveToPoint::StartScene() {
    // Walk loops while IsPlaying is true, so the base call has to come before the routine starts.
    Cutscene::StartScene();
    // A new filter for each start, so samples from an earlier walk do not bend this one.
    velocityFilter = std::make_unique<Character::Input::InputFilter>(10, 1.0f);
    auto* manager = PlayerManager::Instance.TryGet();
    player = manager ? manager->Player : engine::Ref<Game::Player>{};
    if (auto* effects = Character::CameraEffects::EffectManager::Instance()) effects->StopAll();
    m_walk = StartRoutine(Walk());
}

engine::Routine CutscenePlayerMoveToPoint::Walk() {
    // Holds the walk back while the player is in a vehicle or getting in or out, looking again
    // every LookPeriod. It also stops waiting if the player manager goes away.
    while (auto* manager = PlayerManager::Instance.TryGet()) {
        auto* interactions = PlayerInteractionsManager::Instance.TryGet();
        if (!manager->IsGettingInOrOut() && !(interactions && interactions->inVehicle)) break;
        co_await engine::Seconds(LookPeriod);
    }
    if (auto* hero = player.TryGet()) {
        hero->SetEnabled(false);
        // FrameStep does nothing while agent is empty, so the hero gets no walking input until
        // this point. His Player component stays disabled until EndScene.
        agent = hero->agent;
        if (auto* nav = agent.TryGet()) nav->SetEnabled(true);
    }
    while (IsPlaying) {
        auto* hero = player.TryGet();
        auto* end = EndPosition.TryGet();
        // A missing hero or end point counts as arrival, so the step ends instead of holding its
        // frame until the timeout.
        if (!hero || !end || glm::distance(hero->Owner().Position(), end->Position()) <= DistanceToPoint) {
            m_walk = {};  // ending from inside the walk: nothing left to stop
            EndScene(true);
            co_return;
        }
        // Sent again on each look, four times a second, so the path follows an end point that
        // moves.
        if (auto* nav = agent.TryGet(); nav && nav->Enabled()) nav->SetDestination(end->Position());
        if (auto* metro = MetroManager::InstanceExists() ? MetroManager::Instance().CurrentMetro.TryGet() : nullptr)
            metro->RemoveObstructive();
        co_await engine::Seconds(LookPeriod);
    }
}

engine::Vec3 CutscenePlayerMoveToPoint::SteeringPoint() const {
    // Off the navigation mesh (or before a path) the walk heads straight for the point.
    auto* nav = agent.TryGet();
    if (nav && nav->Enabled() && nav->HasPath()) return nav->SteeringTarget();
    // Relies on FrameStep having checked player. Without an end point the hero's own position
    // gives a zero direction, so he stands still once the filter settles.
    return EndPosition ? EndPosition->Position() : player->Owner().Position();
}

void CutscenePlayerMoveToPoint::FrameStep() {
    auto* hero = player.TryGet();
    if (!IsPlaying || !hero || !agent || !velocityFilter) return;
    auto* animation = hero->animController.TryGet();
    if (!animation) return;
    engine::Vec3 d = UnitOrZero(SteeringPoint() - hero->Owner().Position());
    // Only the horizontal part is filtered; height differences do not reach the movement input.
    velocityFilter->AddSample({d.x, d.z});
    const engine::Vec2 f = velocityFilter->GetValue();
    // No attack state: the controller keeps the input past this call, so it falls back to its own idle one.
    LocomotionInput input;
    // Smoothing can shorten the vector, so it is made unit length again before scaling: f (0.3,
    // 0.4) with MoveSpeed 2 gives (1.2, 0, 1.6).
    input.camMove = UnitOrZero({f.x, 0, f.y}) * MoveSpeed;
    input.lookPos = (EndPosition ? EndPosition->Position() : hero->Owner().Position()) + engine::Vec3{0, 1, 0};
    animation->Move(input);
}

void CutscenePlayerMoveToPoint::EndScene(bool isCheck) {
    if (m_walk) StopRoutine(m_walk);
    m_walk = {};
    if (auto* nav = agent.TryGet()) nav->SetEnabled(false);
    if (auto* hero = player.TryGet()) hero->SetEnabled(true);
    agent = {};
    // Comes last because with isCheck true it can start the next frame before returning, and that
    // frame's steps should find the hero enabled and the agent off.
    Cutscene::EndScene(isCheck);
}

// ---------------------------------------------------------------------------------------------------- camera

void CustscenCameraControl::StartScene() {
    Cutscene::StartScene();
    auto* manager = mainManager.TryGet();
    auto* player = manager ? manager->CurrentPlayer() : nullptr;
    Target = player ? &player->Owner() : nullptr;
    auto* pool = PoolManager::TryInstance();
    auto* cameras = Character::CameraManager::Instance();
    if (pool && CameraMode) {
        auto& copy = pool->GetFromPool(CameraMode);
        // The mode is looked up on the pooled copy, not on the template; EndScene gives it back to
        // the pool.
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

void CustscenCameraControl::HoldCamera() const {
    auto* camera = engine::Camera::Main();
    // Sets the position alone and leaves the rotation to the camera mode. LateFrameStep repeats
    // this every frame, so the camera also follows a CameraPosition that moves.
    if (const auto* at = CameraPosition.TryGet(); camera && at) camera->Owner().SetPosition(at->Position());
}

void CustscenCameraControl::EndScene(bool isCheck) {
    Cutscene::EndScene(isCheck);
    if (auto* mode = cameraMode.TryGet())
        if (auto* pool = PoolManager::TryInstance()) pool->ReturnToPool(*mode);
    cameraMode = nullptr;
    auto* manager = mainManager.TryGet();
    // When the next frame has its own camera step, the normal mode is skipped to avoid a flash of
    // it. If the cutscene was stopped early, Inited() is false and the normal mode returns even
    // then, since no next frame will come.
    if (auto* cameras = Character::CameraManager::Instance();
        cameras && (isChangeMode || !manager || !manager->Inited()))
        cameras->SetMode(cameras->ActivateModeOnStart.TryGet(), false);
}

// ---------------------------------------------------------------------------------------------------- teleport

void CutscenePlayerTeleport::StartScene() {
    Cutscene::StartScene();
    StartRoutine(Teleport());
}

// The delay, the move and Settle run one after another: a DelayedLaunch of 1 makes the step last
// 1.25 s plus the time TeleportPlayer takes. Without an interactions manager the move is skipped,
// but the step still ends.
engine::Routine CutscenePlayerTeleport::Teleport() {
    if (DelayedLaunch > 0) co_await engine::Seconds(DelayedLaunch);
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
    // This goes straight into the manager's CheckFrame, so the next frame may already be running
    // when it returns.
    EndScene(true);
}

}  // namespace Game::GlobalComponent
