#pragma once
// The cutscenes' fixed camera: it stands where the cutscene holds it and turns to keep the hero's head in view.
#include "game/camera/camera_mode.h"

namespace Game::GlobalComponent {

class CutsceneCameraMode : public Character::Modes::CameraMode {
public:
    float TurnSpeed = 6;  ///< share of the remaining turn per second

    Character::Modes::Type GetType() const override { return Character::Modes::Type::LookAt; }
    void OnActivate() override { m_snap = true; }
    void PostUpdate() override;

private:
    bool m_snap = true;  ///< the first frame looks straight at him
};

}  // namespace Game::GlobalComponent
