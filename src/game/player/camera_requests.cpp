#include "game/player/camera_requests.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/camera/camera_manager.h"

namespace Game {

namespace {
struct Effects {
    engine::Event<bool> sprintShake;
    engine::Event<float> fallEffect;
};

Effects& All() {
    static Effects* effects = [] {
        auto* e = new Effects();
        engine::Engine::RegisterStaticReset([e] { *e = Effects{}; });
        return e;
    }();
    return *effects;
}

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
    if (auto* mode = m ? m->GetCurrentCameraMode() : nullptr) mode->SetCameraConfigMode(name);
}

void CameraRequests::SetCameraTarget(engine::SceneObject& target) {
    if (auto* m = Manager()) m->SetCameraTarget(&target);
}

engine::SceneObject* CameraRequests::CameraObject() {
    auto* m = Manager();
    auto* camera = m ? m->ViewCamera.TryGet() : nullptr;
    return camera ? &camera->Owner() : nullptr;
}

engine::Event<bool>& CameraRequests::SprintShakeRequested() { return All().sprintShake; }
engine::Event<float>& CameraRequests::FallEffectRequested() { return All().fallEffect; }

}  // namespace Game
