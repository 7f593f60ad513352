#pragma once
// The arena's own scene, loaded additively for a run: the pit's floor, walls, stands and lights, its navigation
// mesh and the lid over it.
#include <vector>

#include "engine/math/math.h"

namespace engine {
class Scene;
}

namespace Content::Arena {

void BuildArenaScene(engine::Scene& scene);
/// The points enemies come in at, facing the centre.
std::vector<std::pair<engine::Vec3, engine::Quat>> SpawnPoints();

}  // namespace Content::Arena
