#pragma once
// Loose props by the old town's square: crates, a bin and oil drums that stand still until a kick or a crash
// frees them.
namespace engine {
class Scene;
}

namespace Content::Effects {

void PlaceKickableProps(engine::Scene& scene);

}  // namespace Content::Effects
