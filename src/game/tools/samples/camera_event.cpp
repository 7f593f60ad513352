/*
 * Compares the target's place with the box each frame and acts only when the answer changes: Enter
 * remembers the running parameter set and applies its own, Leave puts the remembered one back.
 */
#include "game/tools/samples/camera_event.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "game/camera/camera_manager.h"
#include "game/camera/camera_trigger.h"
#include "game/camera/config.h"

namespace Game::Character::Events {

namespace {
Modes::CameraMode* CurrentMode() {
    auto* manager = CameraManager::Instance();
    return manager ? manager->GetCurrentCameraMode() : nullptr;
}
}  // namespace

// The box follows the world's axes and ignores the object's rotation. A half size of 2 about x =
// 10 covers 8 to 12, edges included.
bool CameraEvent::Contains(const engine::Vec3& p) const {
    const engine::Vec3 local = p - Owner().Position();
    return std::fabs(local.x) <= HalfSize.x && std::fabs(local.y) <= HalfSize.y && std::fabs(local.z) <= HalfSize.z;
}

void CameraEvent::FrameStep() {
    auto* manager = CameraManager::Instance();
    engine::SceneObject* target = manager ? manager->CameraTarget.TryGet() : nullptr;
    const bool now = target && target->Get<CameraTrigger>() && Contains(target->Position());
    // Entering again while inside would overwrite the remembered set with the event's own.
    if (now == inside) return;
    now ? Enter() : Leave();
}

void CameraEvent::Enter() {
    inside = true;
    Modes::CameraMode* mode = CurrentMode();
    Config::Config* config = mode ? mode->Configuration() : nullptr;
    // Stays empty when no configuration is found, and Leave then restores nothing.
    previous = config ? config->GetCurrentMode() : std::string();
    if (mode) mode->SetCameraConfigMode(ConfigMode);
}

void CameraEvent::Leave() {
    inside = false;
    if (!RestoreOnExit || previous.empty()) return;
    if (Modes::CameraMode* mode = CurrentMode()) mode->SetCameraConfigMode(previous);
}

// No frame step would notice the exit once disabled, so the set is restored here.
void CameraEvent::OnDisable() {
    if (inside) Leave();
}

}  // namespace Game::Character::Events
