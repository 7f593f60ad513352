#pragma once
// The HUD row that shows each running power-up with its time left.
namespace engine {
class SceneObject;
}

namespace Content::Catalogue {

void BuildPowerUpRow(engine::SceneObject& canvasGame);

}  // namespace Content::Catalogue
