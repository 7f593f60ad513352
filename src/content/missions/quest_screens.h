#pragma once
namespace engine {
class SceneObject;
}

namespace Content::Missions {

/// The countdown, the quest list and its button, the reward panel and the conversation panel.
void BuildQuestScreens(engine::SceneObject& canvasGame);

}  // namespace Content::Missions
