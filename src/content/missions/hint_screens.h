#pragma once
namespace engine {
class SceneObject;
}

namespace Content::Missions {

/// The hints overlay on the game canvas and the first hints: running with the stick and jumping.
void BuildHintScreens(engine::SceneObject& canvasGame);

}  // namespace Content::Missions
