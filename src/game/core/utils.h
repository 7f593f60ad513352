#pragma once
// Small helpers on scene hierarchies.
namespace engine {
class SceneObject;
}

namespace Game::GlobalComponent {

class Utils {
public:
    /// Copies local placements from one hierarchy onto another; children match by index and name, else by name.
    static void CopyTransforms(const engine::SceneObject& reference, engine::SceneObject& target);
};

}  // namespace Game::GlobalComponent
