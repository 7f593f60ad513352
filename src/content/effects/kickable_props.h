#pragma once
// Loose props in the park: crates, a bin and oil drums that stand still until a kick or a crash
// frees them.
namespace engine {
class Scene;
}

namespace Content::Effects {

void PlaceKickableProps(engine::Scene& scene);

}  // namespace Content::Effects
