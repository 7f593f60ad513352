#pragma once
// The player's garage at the plan's garage place: an open-fronted shed with a spot for the chosen vehicle and the
// sensor over its floor.
namespace engine {
class SceneObject;
}

namespace Content::Vehicles {

engine::SceneObject& PlaceGarage(engine::SceneObject& root);

}  // namespace Content::Vehicles
