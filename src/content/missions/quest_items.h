#pragma once
// The items collect tasks drop off a faction's dead, and the cars the timed jobs start with.
#include <vector>

#include "engine/scene/template.h"

namespace engine {
class SceneObject;
}

namespace Content::Missions {

/// One template per quest item kind the catalogue asks for.
std::vector<engine::Template> QuestItemTemplates();

/// Cars kept parked beside the givers whose jobs run on the clock, and the bike the dealer sends for.
void ParkQuestVehicles(engine::SceneObject& root);

}  // namespace Content::Missions
