#pragma once
// The invisible driver of a robot riding in traffic as a car: it chases the player like a police car, and where a
// police car would drop its officer the car stands up as the robot and turns on him.
#include "game/traffic/autopilot.h"

namespace Game::Traffic {

class TransformerAutopilot : public Autopilot {
public:
    void DropPassangers() override;
    void DropedCopKillEvent() override { DriverWasKilled = true; }
    void ChangeDropedCopKillEvent() override;
    /// The robot that came out of the car, while it stands.
    engine::SceneObject* Transformer() const { return transformer.TryGet(); }

private:
    engine::Ref<engine::SceneObject> transformer;
};

}  // namespace Game::Traffic
