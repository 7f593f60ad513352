#pragma once
// The robot's car form and what the robot carries to turn into it.
#include "engine/scene/template.h"

namespace engine {
class SceneObject;
}

namespace Content::Vehicles {

/// The pooled car the player's robot turns into: a low white-and-red coupe in the robot's plating.
const engine::Template& RobotCarTemplate();

/// Gives a built robot its transformer: the folding model, the growing box and the car form. A robot of the
/// traffic is no player: it comes out of its car on its own.
void AddTransformer(engine::SceneObject& robotRoot, bool isPlayer = true);

}  // namespace Content::Vehicles
