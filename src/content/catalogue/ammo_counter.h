#pragma once
// The rounds counter on the sidewalk across the street from the start: a kiosk with a rack of guns, a zone in front
// that offers it, and its screen on the game canvas.
namespace engine {
class SceneObject;
}

namespace Content::Catalogue {

/// Places the counter at the city's "AmmoCounter" place, its rack filled from the catalogue's guns.
void PlaceAmmoCounter(engine::SceneObject& root, engine::SceneObject& canvasGame, engine::SceneObject& catalogue);

}  // namespace Content::Catalogue
