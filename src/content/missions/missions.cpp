#include "content/missions/missions.h"

#include "content/missions/hint_screens.h"
#include "content/missions/quest_crews.h"
#include "content/missions/quest_places.h"
#include "content/missions/quest_screens.h"
#include "content/missions/street_races.h"

namespace Content::Missions {

void BuildMissions(engine::Scene& scene, engine::SceneObject& canvasGame) {
    // Under the quest screens: the reward of a race comes up over its result table.
    BuildRaceScreens(canvasGame);
    BuildQuestScreens(canvasGame);
    BuildHintScreens(canvasGame);
    BuildCutscenePanel(canvasGame);
    BuildQuestManager(scene);
    PlaceQuestCrews(scene);
    BuildStreetRaces(scene);
}

}  // namespace Content::Missions
