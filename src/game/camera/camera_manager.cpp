/*
 * Runs the active camera mode and blends the view when modes are switched. Start-up collects the
 * modes beside the manager, switches them off and activates the starting one, which then receives
 * the frame, physics and late steps. In the late step the mode writes its pose to ViewCamera, the
 * blend pulls that pose back toward the one saved at the switch, and the effects come last, so the
 * order matters. With no active mode the three steps do nothing.
 */
#include "game/camera/camera_manager.h"

#include <limits>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/bounds.h"
#include "engine/scene/scene_object.h"
#include "game/camera/camera_effects.h"
#include "game/camera/camera_utils.h"
#include "game/input/input_manager.h"

namespace Game::Character {

using engine::Vec3;

namespace {
// Holds the one shared pointer, which a static reset clears. The flag is set before the hook is
// added, so the hook is added once however often this is called.
CameraManager*& Registered() {
    static CameraManager* instance = nullptr;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        engine::Engine::RegisterStaticReset([] { Registered() = nullptr; });
    }
    return instance;
}
constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();
}  // namespace

// Searches the scene while nothing is registered, so callers that run before OnCreate can still
// find the manager. Null when there is no running engine or no manager.
CameraManager* CameraManager::Instance() {
    if (!Registered())
        if (auto* e = engine::Engine::TryCurrent()) Registered() = e->FindObjectOfType<CameraManager>();
    return Registered();
}

// ------------------------------------------------------------------ the switch blend

CameraManager::CameraTransform::CameraTransform(const engine::Camera& cam)
    : pos(cam.Owner().Position()), rot(cam.Owner().Rotation()), fov(cam.FieldOfView) {}

bool CameraManager::CameraTransform::Interpolate(engine::Camera& cam, float speed, float timeMax) {
    const float dt = engine::Time::DeltaTime();
    engine::SceneObject& o = cam.Owner();
    float smoothTime = speed * speedRatio;
    pos = engine::SmoothDamp(pos, o.Position(), posVel, smoothTime, kNoSpeedLimit, dt);
    Vec3 current = engine::EulerAngles(rot);
    Vec3 target = engine::EulerAngles(o.Rotation());
    Vec3 angles;
    for (int i = 0; i < 3; ++i) angles[i] = Utils::SmoothDampAngle(current[i], target[i], rotVel[i], smoothTime, dt);
    // One NaN angle would spoil the whole rotation, so the previous one is kept.
    if (!std::isnan(angles.x) && !std::isnan(angles.y) && !std::isnan(angles.z)) rot = engine::Euler(angles);
    Utils::Math::CorrectRotationUp(rot);
    fov = engine::SmoothDamp(fov, cam.FieldOfView, fovVel, 0.05f, kNoSpeedLimit, dt);
    // Compared before SetPose, while the camera still holds the goal. A squared distance of 0.001
    // is about 0.03 units.
    bool ended = engine::SqrMagnitude(o.Position() - pos) < 0.001f && engine::Angle(o.Rotation(), rot) < 0.001f &&
                 std::fabs(cam.FieldOfView - fov) < 0.001f;
    timeout += dt;
    speedRatio = 1 - engine::Clamp(timeout / timeMax, 0.0f, 1.0f);
    o.SetPose(pos, rot);
    cam.FieldOfView = fov;
    return !ended;
}

// ------------------------------------------------------------------ life

void CameraManager::OnCreate() {
    if (!CameraTarget) {
        engine::Log::Warning("Empty CameraTarget! Creating dummy one...");
        CameraTarget = engine::Engine::Current().CreateObject("DummyTarget");
    }
    Registered() = this;
    cameraModes.clear();
    currMode = nullptr;
    if (!ViewCamera) ViewCamera = Owner().Get<engine::Camera>();
    if (!ViewCamera) ViewCamera = engine::Camera::Main();
    engine::SceneObject* parent = Owner().Parent();
    if (parent) {
        for (int i = 0; i < parent->ChildCount(); ++i) {
            auto* mode = parent->Child(i).Get<Modes::CameraMode>();
            if (mode && !RegisterMode(*mode)) return;  // a second mode of one kind stops the start-up
        }
    }
    // Open follows SetMode because SetMode finishes with Reset, which would end the opening pitch.
    // Without a start mode the result is null and nothing is opened.
    if (auto* mode = SetMode(ActivateModeOnStart.TryGet(), false)) mode->Open(OpeningPitch);
}

void CameraManager::OnDestroy() {
    // Another manager may have registered since, and its entry must stay.
    if (Registered() == this) Registered() = nullptr;
}

bool CameraManager::RegisterMode(Modes::CameraMode& mode) {
    if (cameraModes.count(mode.GetType())) {
        engine::Log::Error("a second camera mode of kind {} on '{}'", Modes::TypeName(mode.GetType()),
                           mode.Owner().Path());
        return false;
    }
    cameraModes[mode.GetType()] = &mode;
    mode.Owner().SetActive(false);
    return true;
}

// Asking for the active mode changes nothing, not even FastTranslation. Null switches the current
// mode off and leaves none active.
Modes::CameraMode* CameraManager::SetMode(Modes::CameraMode* cameraMode, bool fastTranslation) {
    if (cameraMode == currMode) return currMode;
    FastTranslation = fastTranslation;
    if (currMode) {
        currMode->OnDeactivate();
        currMode->Owner().SetActive(false);
        if (ViewCamera) {
            // Saved before the new mode's Init, which may already turn the camera. A switch during
            // a blend starts again from the pose now on the camera, with zero velocities.
            oldModeTransform.emplace(*ViewCamera);
            transition = true;
        }
    }
    currMode = cameraMode;
    if (currMode) {
        // Init reads the target, and OnActivate may need what Init set up, such as the
        // configuration, so these calls keep their order.
        currMode->SetCameraTarget(CameraTarget.TryGet());
        currMode->Init();
        currMode->Owner().SetActive(true);
        currMode->OnActivate();
        currMode->Reset();
    }
    return currMode;
}

Modes::CameraMode* CameraManager::SetMode(Modes::Type modeType, bool fastTranslation) {
    return SetMode(&GetCameraModeByType(modeType), fastTranslation);
}

Modes::CameraMode& CameraManager::GetCameraModeByType(Modes::Type modeType) {
    auto it = cameraModes.find(modeType);
    if (it == cameraModes.end())
        throw std::out_of_range(std::string("Camera Manager not contains moode for '") + Modes::TypeName(modeType) +
                                "' mode type.");
    return *it->second;
}

void CameraManager::ResetCameraMode() { SetMode(ActivateModeOnStart.TryGet(), false); }

void CameraManager::SetCameraStatus(bool status) {
    if (ViewCamera) ViewCamera->Owner().SetActive(status);
}

void CameraManager::SetCameraTarget(engine::SceneObject* target) {
    CameraTarget = target;
    if (currMode) currMode->SetCameraTarget(target);
}

void CameraManager::SetDefaultConfiguration(Modes::Type cameraMode, const std::string& configuration) {
    auto it = cameraModes.find(cameraMode);
    if (it == cameraModes.end()) {
        engine::Log::Error("Camera Manager not contains moode for '{}' mode type.", Modes::TypeName(cameraMode));
        return;
    }
    // ChaseCameraMode reads this name in OnActivate, so an active one keeps its current set until
    // it is activated again.
    it->second->DefaultConfiguration = configuration;
}

bool CameraManager::IsInCameraFrustrum(const Vec3& point) const {
    if (!ViewCamera) return false;
    return ViewCamera->SeesBounds(engine::Bounds{point, PointBounds * 0.5f});
}

// ------------------------------------------------------------------ steps

void CameraManager::FrameStep() {
    if (!currMode) return;
    // Input is refreshed first so that the mode reads this frame's values.
    Input::InputManager::Instance().GameUpdate();
    currMode->GameUpdate();
}

void CameraManager::PhysicsStep() {
    if (currMode) currMode->FixedStepUpdate();
}

void CameraManager::LateFrameStep() {
    if (!currMode) return;
    bool running = engine::Time::DeltaTime() > 0;
    if (running) currMode->PostUpdate();
    if (transition && running && oldModeTransform && ViewCamera)
        transition = oldModeTransform->Interpolate(*ViewCamera, TransitionSpeed(), TransitionTimeMax());
    // Effects stay still while paused: the pose is not rewritten then, so a running shake would drift away.
    if (running)
        if (auto* effects = CameraEffects::EffectManager::Instance()) effects->PostUpdate();
    // Drawn with the followed body's ease between physics steps, the view keeps it still on screen.
    if (auto* camera = ViewCamera.TryGet()) camera->DrawnWith = currMode->Target;
}

}  // namespace Game::Character
