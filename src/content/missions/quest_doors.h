#pragma once
// The doors the quests send the hero to knock on.
namespace engine {
class Scene;
}

namespace Content::Missions {

/// The pizza round's first door: it opens as the hero steps up and a cutscene walks him onto the doorstep.
void BuildQuestDoors(engine::Scene& scene);

}  // namespace Content::Missions
