#pragma once
// The shine that sweeps across a button the player is meant to press: buy, take.
namespace engine {
class SceneObject;
}

namespace Content::Catalogue {

/// A soft bright band crosses the button each time it appears.
void AddShine(engine::SceneObject& button);

}  // namespace Content::Catalogue
