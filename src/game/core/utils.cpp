/*
 * Walks two hierarchies together and copies local position, rotation and scale from one to the
 * other.
 */
#include "game/core/utils.h"

#include "engine/scene/scene_object.h"

namespace Game::GlobalComponent {

void Utils::CopyTransforms(const engine::SceneObject& reference, engine::SceneObject& target) {
    target.SetLocalPose(reference.LocalPosition(), reference.LocalRotation());
    target.SetLocalScale(reference.LocalScale());
    for (int i = 0; i < reference.ChildCount(); ++i) {
        const engine::SceneObject& child = reference.Child(i);
        engine::SceneObject* counterpart = nullptr;
        // Trying the same index first keeps siblings that share a name paired in order; the search
        // by name takes the first match.
        if (i < target.ChildCount() && target.Child(i).Name() == child.Name()) {
            counterpart = &target.Child(i);
        } else {
            for (auto* c : target.Children())
                if (c->Name() == child.Name()) {
                    counterpart = c;
                    break;
                }
        }
        // A child without a counterpart is skipped along with everything below it.
        if (counterpart) CopyTransforms(child, *counterpart);
    }
}

}  // namespace Game::GlobalComponent
