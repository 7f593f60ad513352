#pragma once
// The two walking mechs: the big-foot biped with arm lasers and a shoulder launcher, and the four-legged dazavo
// whose top turns with the camera.
#include "engine/scene/template.h"

namespace engine {
class SceneObject;
}

namespace Content::Vehicles {

const engine::Template& BigfootTemplate();
const engine::Template& DazavoTemplate();
/// A respawner for each mech at its place in the city.
void PlaceMechs(engine::SceneObject& root);

}  // namespace Content::Vehicles
