#pragma once
// What the brains need to know of one NPC's body: its bones, its weapons and how it behaves in a fight.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine {
class Collider;
}

namespace Game {

/// How the combat brain behaves. Cowards also answer every area alarm.
enum class ActionType : int32_t { Coward = 0, Neutral = 1, Agressive = 2 };

class SpecificNPCLinks : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Hips;
    engine::Ref<engine::SceneObject> Head;
    engine::Ref<engine::SceneObject> LeftHand;
    engine::Ref<engine::SceneObject> RightHand;
    std::vector<engine::Ref<engine::Collider>> ModelColliders;
    engine::Template UsingWeapons;  ///< the weapon set, a template whose root carries WeaponForSmartHumanoidNPC
    ActionType SmartActionType = ActionType::Coward;
    float SmartSprintTime = 2;  ///< s a fleeing NPC sprints
};

}  // namespace Game
