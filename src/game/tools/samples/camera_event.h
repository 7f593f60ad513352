#pragma once
// A camera event volume of the framework's demos: while the camera's target stands inside it (and carries the
// camera trigger marker), the active mode uses another parameter set; leaving restores the one it had.
#include <string>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Game::Character::Events {

class CameraEvent : public engine::Component {
public:
    engine::Vec3 HalfSize{2, 2, 2};  ///< m: the box about its object
    std::string ConfigMode = "Aim";  ///< the parameter set inside
    bool RestoreOnExit = true;

    bool Inside() const { return inside; }

protected:
    void FrameStep() override;
    void OnDisable() override;

private:
    bool Contains(const engine::Vec3& p) const;
    void Enter();
    void Leave();
    bool inside = false;
    std::string previous;
};

}  // namespace Game::Character::Events
