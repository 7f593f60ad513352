#pragma once
// After the hero's death: circles the body slowly, looking down at a fixed angle.
#include "game/camera/camera_mode.h"

namespace Game::Character::Modes {

class DeadCameraMode : public CameraMode {
public:
    Type GetType() const override { return Type::Dead; }
    void Init() override;
    void OnActivate() override;
    void PostUpdate() override;

private:
    engine::Vec3 Offset() const;
    float rotX = 0, rotY = 0, angle = 0;
};

/// Glides the camera to a viewpoint two units beside an item on display and holds it there.
class ShopCameraMode : public CameraMode {
public:
    float CameraSpeed = 0.01f;  ///< fraction of the remaining way a frame

    Type GetType() const override { return Type::Shop; }
    void Init() override;
    void SetCameraTarget(engine::SceneObject* target) override;
    void SetCameraConfigMode(const std::string&) override {}
    void GameUpdate() override;

private:
    void PlaceViewpoint();
    engine::Ref<engine::SceneObject> positionFinder;
};

}  // namespace Game::Character::Modes
