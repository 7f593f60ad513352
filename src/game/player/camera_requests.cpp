#include "game/player/camera_requests.h"

#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"

namespace Game {

namespace {
struct Requests {
    engine::Event<CameraModeType> mode;
    engine::Event<> reset;
    engine::Event<const std::string&> config;
    engine::Event<engine::SceneObject&> target;
    engine::Ref<engine::SceneObject> camera;
    engine::Event<bool> sprintShake;
    engine::Event<float> fallEffect;
};

Requests& All() {
    static Requests* requests = [] {
        auto* r = new Requests();
        engine::Engine::RegisterStaticReset([r] { *r = Requests{}; });
        return r;
    }();
    return *requests;
}
}  // namespace

engine::Event<CameraModeType>& CameraRequests::ModeRequested() { return All().mode; }
engine::Event<>& CameraRequests::ResetModeRequested() { return All().reset; }
engine::Event<const std::string&>& CameraRequests::ConfigRequested() { return All().config; }
engine::Event<engine::SceneObject&>& CameraRequests::TargetRequested() { return All().target; }
engine::Event<bool>& CameraRequests::SprintShakeRequested() { return All().sprintShake; }
engine::Event<float>& CameraRequests::FallEffectRequested() { return All().fallEffect; }

}  // namespace Game

namespace Game {
engine::SceneObject* CameraRequests::CameraObject() { return All().camera.TryGet(); }
void CameraRequests::SetCameraObject(engine::SceneObject* camera) { All().camera = camera; }
}  // namespace Game
