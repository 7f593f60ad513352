/*
 * Passes the hero's camera wishes on to the camera manager and the effect manager, looking each up
 * anew at every call and holding no state of its own. Mode and target go to the manager, while the
 * parameter set and the re-centring go to whichever mode is current at the call. The shake and the
 * landing jolt need only the effect manager.
 */
#include "game/player/camera_requests.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/camera/camera_effects.h"
#include "game/camera/camera_manager.h"

namespace Game {

namespace {
Character::CameraManager* Manager() { return Character::CameraManager::Instance(); }
}  // namespace

void CameraRequests::SetMode(CameraModeType type, bool fast) {
    if (auto* m = Manager()) m->SetMode(type, fast);
}

void CameraRequests::ResetCameraMode() {
    if (auto* m = Manager()) m->ResetCameraMode();
}

void CameraRequests::SetCameraConfigMode(const std::string& name) {
    auto* m = Manager();
    // Without a manager or a current mode the name is dropped, not kept for a later mode.
    if (auto* mode = m ? m->GetCurrentCameraMode() : nullptr) mode->SetCameraConfigMode(name);
}

void CameraRequests::SetCameraTarget(engine::SceneObject& target) {
    if (auto* m = Manager()) m->SetCameraTarget(&target);
}

void CameraRequests::PutBehindTarget() {
    auto* m = Manager();
    if (auto* mode = m ? m->GetCurrentCameraMode() : nullptr) mode->Reset();
}

engine::SceneObject* CameraRequests::CameraObject() {
    auto* m = Manager();
    auto* camera = m ? m->ViewCamera.TryGet() : nullptr;
    // Null without a manager or a view camera, so callers check before reading axes.
    return camera ? &camera->Owner() : nullptr;
}

void CameraRequests::SprintShake(bool on) {
    using namespace Character::CameraEffects;
    auto* effects = EffectManager::Instance();
    if (!effects) return;
    auto& shake = effects->Create<Character::CameraEffects::SprintShake>();
    shake.Loop = on;
    if (on)
        shake.Play();
    else
        shake.Stop();
}

void CameraRequests::FallEffect(float speed) {
    using namespace Character::CameraEffects;
    auto* effects = EffectManager::Instance();
    if (!effects) return;
    auto& fall = effects->Create<Fall>();
    fall.ImpactVelocity = speed;
    fall.Play();
}

}  // namespace Game
