#pragma once
// The robot's car form and what the robot carries to turn into it.
#include "engine/scene/template.h"

namespace engine {
class SceneObject;
}

namespace Content::Vehicles {

/// The pooled car the player's robot turns into: a low white-and-red coupe in the robot's plating.
const engine::Template& RobotCarTemplate();

/// Gives a built robot player its transformer: the folding model, the growing box and the car form.
void AddTransformer(engine::SceneObject& robotRoot);

}  // namespace Content::Vehicles
