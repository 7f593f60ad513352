#include "game/missions/direction_arrow.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "game/missions/game_event_manager.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"

namespace Game::GlobalComponent::Qwest {

void DirectionArrow::PhysicsStep() {
    auto* manager = GameEventManager::TryInstance();
    engine::SceneObject* target = manager && manager->MarkedQwest ? manager->MarkedQwest->GetQwestTarget() : nullptr;
    auto* players = PlayerManager::Instance.TryGet();
    auto* player = players ? players->Player.TryGet() : nullptr;
    if (!target || !player) {
        Owner().SetActive(false);
        return;
    }
    const engine::Vec3 swing = Owner().Forward() * (std::cos(animValue) * SwingDistance);
    Owner().SetPosition(player->Owner().Position() + currShift + swing);
    Owner().LookAt(target->Position());
    animValue += AnimSpeed;
    if (animValue > engine::kPi) animValue = -engine::kPi;
}

}  // namespace Game::GlobalComponent::Qwest
