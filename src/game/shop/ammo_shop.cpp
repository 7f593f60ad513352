/*
 * Moves the rack's weapons along their local x and lends the game camera to the counter.
 * InitCamera may run for each weapon shown; DeInitShop sends the last one back and returns the
 * camera to its earlier mode and target.
 */
#include "game/shop/ammo_shop.h"

#include "engine/math/math.h"
#include "engine/scene/scene_object.h"
#include "game/camera/camera_manager.h"

namespace Game::Shop {

namespace {
constexpr float kArrived = 0.1f;  ///< m: closer than this the slide has ended
}

void AmmoShop::InitCamera() {
    auto* camera = Character::CameraManager::Instance();
    if (!camera || currentWeapIndex < 0 || size_t(currentWeapIndex) >= Weapons.size()) return;
    // Saved on the first call only: saving again at the second weapon would record the shop's mode
    // and the first weapon as the state to restore.
    if (!m_cameraTaken) {
        if (auto* mode = camera->GetCurrentCameraMode()) oldCameraMode = mode->GetType();
        oldCameraTarget = camera->CameraTarget;
        m_cameraTaken = true;
    }
    camera->SetMode(cameraMode);
    camera->SetCameraTarget(Weapons[size_t(currentWeapIndex)].WeaponObject.TryGet());
}

void AmmoShop::DeInitCamera() {
    auto* camera = Character::CameraManager::Instance();
    if (!camera || !m_cameraTaken) return;
    camera->SetCameraTarget(oldCameraTarget.TryGet());
    camera->SetMode(oldCameraMode);
    m_cameraTaken = false;
}

engine::Routine AmmoShop::MoveWeapon(engine::Ref<engine::SceneObject> object, bool forward) {
    if (!object) co_return;
    engine::Vec3 target = object->LocalPosition();
    target.x = forward ? float(PushStrength) : 0.0f;
    // The object is tested every frame, as it may be destroyed between two. At 0.1 m a frame, a
    // slide from 0 to -1 takes about ten frames and ends within kArrived of the target, not
    // exactly on it.
    while (object && glm::length(object->LocalPosition() - target) >= kArrived) {
        object->SetLocalPosition(engine::MoveTowards(object->LocalPosition(), target, PushSpeed));
        co_await engine::FrameEnd();
    }
}

void AmmoShop::MoveWeaponImmediatly(engine::SceneObject& object, bool forward) {
    // A slide still running would pull the object away from the position set here. This stops the
    // slides of the other weapons too.
    StopAllRoutines();
    engine::Vec3 at = object.LocalPosition();
    at.x = forward ? float(PushStrength) : 0.0f;
    object.SetLocalPosition(at);
}

void AmmoShop::DeInitShop() {
    StartRoutine(MoveWeapon(lastMovableObject, false));
    DeInitCamera();
}

}  // namespace Game::Shop
