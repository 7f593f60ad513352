#include "content/missions/missions.h"

#include "content/missions/hint_screens.h"
#include "content/missions/quest_crews.h"
#include "content/missions/quest_places.h"
#include "content/missions/quest_screens.h"

namespace Content::Missions {

void BuildMissions(engine::Scene& scene, engine::SceneObject& canvasGame) {
    BuildQuestScreens(canvasGame);
    BuildHintScreens(canvasGame);
    BuildQuestManager(scene);
    PlaceQuestCrews(scene);
}

}  // namespace Content::Missions
