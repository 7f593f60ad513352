#pragma once
namespace engine {
class Scene;
}

namespace Content::Missions {

/// The people the jobs send the player after: Blacktown's dealers, the mafia's villa and its boss, the base's
/// guards and the crews on the three beaches. Call after the core objects, whose pools they use.
void PlaceQuestCrews(engine::Scene& scene);

}  // namespace Content::Missions
