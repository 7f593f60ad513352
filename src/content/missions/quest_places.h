#pragma once
namespace engine {
class Scene;
}
namespace Game::GlobalComponent::Qwest {
class GameEventManager;
}

namespace Content::Missions {

/// The quest manager with its trigger templates, the start places' map marks and the target's map mark.
Game::GlobalComponent::Qwest::GameEventManager& BuildQuestManager(engine::Scene& scene);

}  // namespace Content::Missions
