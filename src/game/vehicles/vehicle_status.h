#pragma once
// A vehicle's health as a hit entity. While someone drives it the camera looks through its colliders.
#include <vector>

#include "game/player/hit_entity.h"

namespace engine {
class Collider;
}

namespace Game::Vehicle {

class VehicleStatus : public HitEntity {
public:
    bool IsArmored = false;  ///< the driver cannot be shot through it

    void Initialization(bool setUpHealth = true) override;
    void SetCameraIgnoreCollision();
    void RemoveCameraIgnoreCollision();
    bool CameraIgnoresCollision() const { return m_cameraIgnores; }

private:
    bool m_cameraIgnores = false;
    std::vector<engine::Ref<engine::Component>> m_markers;
};

}  // namespace Game::Vehicle
