#pragma once
// Marks a car template as a robot's car form; the NPC robot named here comes out of it, and the car is as tough as
// that robot.
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace Game::Vehicle {

class CarTransformer : public engine::Component {
public:
    engine::Template NPCRobotPrefab;  ///< carries HumanoidStatusNPC and Transformer

protected:
    void OnStart() override;
};

}  // namespace Game::Vehicle
