#pragma once
// The keeper of the player's main vehicle, on the city's garage.
namespace engine {
class SceneObject;
}

namespace Content::Catalogue {

/// On the garage built by the city's vehicles: the manager that places the vehicle chosen in the shop.
void AddGarageManager(engine::SceneObject& garage);

}  // namespace Content::Catalogue
