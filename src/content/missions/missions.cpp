#include "content/missions/missions.h"

#include "content/missions/hint_screens.h"
#include "content/missions/quest_crews.h"
#include "content/missions/quest_doors.h"
#include "content/missions/quest_maker_sample.h"
#include "content/missions/quest_places.h"
#include "content/missions/quest_screens.h"
#include "content/missions/street_races.h"
#include "content/screens/cutscene_panel.h"
#include "engine/scene/scene_object.h"
#include "game/missions/game_event_manager.h"

namespace Content::Missions {

void BuildMissions(engine::Scene& scene, engine::SceneObject& canvasGame) {
    // Under the quest screens: the reward of a race comes up over its result table.
    BuildRaceScreens(canvasGame);
    BuildQuestScreens(canvasGame);
    BuildHintScreens(canvasGame);
    Screens::BuildCutscenePanel(canvasGame);  // the race's fades play on it
    PlaceQuestMakerSample(BuildQuestManager(scene).Owner());
    PlaceQuestCrews(scene);
    BuildStreetRaces(scene);
    BuildQuestDoors(scene);
}

}  // namespace Content::Missions
