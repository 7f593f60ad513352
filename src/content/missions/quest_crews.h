#pragma once
#include <vector>

#include "engine/math/math.h"

namespace engine {
class Scene;
}

namespace Content::Missions {

/// The people the jobs send the player after: Blacktown's dealers, the mafia's villa and its boss, the base's
/// guards and the crews on the three beaches. Call after the core objects, whose pools they use.
void PlaceQuestCrews(engine::Scene& scene);
/// Where each crew stands, the middle of its ring.
std::vector<engine::Vec3> QuestCrewCentres();

}  // namespace Content::Missions
