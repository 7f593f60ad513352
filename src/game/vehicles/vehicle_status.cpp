#include "game/vehicles/vehicle_status.h"

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/camera/camera_collision.h"

namespace Game::Vehicle {

void VehicleStatus::Initialization(bool setUpHealth) {
    HitEntity::Initialization(setUpHealth);
    Dead = false;
}

// The camera asks each collider's own object, so every collider of the vehicle gets the marker.
void VehicleStatus::SetCameraIgnoreCollision() {
    if (m_cameraIgnores) return;
    for (auto* collider : Owner().Root().GetAllInChildren<engine::Collider>(true))
        if (!collider->Owner().Has<Character::IgnoreCollision>())
            m_markers.emplace_back(collider->Owner().Add<Character::IgnoreCollision>());
    m_cameraIgnores = true;
}

void VehicleStatus::RemoveCameraIgnoreCollision() {
    for (auto& marker : m_markers)
        if (marker) engine::Engine::Current().Destroy(*marker);
    m_markers.clear();
    m_cameraIgnores = false;
}

}  // namespace Game::Vehicle
