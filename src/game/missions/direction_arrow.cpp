/*
 * Keeps an arrow near the player pointing at the marked mission's target. Each physics step finds
 * target and player, asks Place for the anchor that suits the player's state, adds a swing along
 * the arrow's forward axis and turns the arrow to the target. Without a target or a player the
 * arrow is switched off.
 */
#include "game/missions/direction_arrow.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/missions/game_event_manager.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/player/player_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_specific.h"

namespace Game::GlobalComponent::Qwest {

void DirectionArrow::OnStart() {
    auto* players = PlayerManager::Instance.TryGet();
    auto* player = players ? players->Player.TryGet() : nullptr;
    RefreshShift(player ? player->NPCShootVectorOffset() : engine::Vec3{0});
}

void DirectionArrow::PhysicsStep() {
    auto* manager = GameEventManager::TryInstance();
    engine::SceneObject* target = manager && manager->MarkedQwest ? manager->MarkedQwest->GetQwestTarget() : nullptr;
    auto* players = PlayerManager::Instance.TryGet();
    auto* player = players ? players->Player.TryGet() : nullptr;
    if (!target || !player) {
        Owner().SetActive(false);
        return;
    }
    // Uses the direction set by the previous step's LookAt. With SwingDistance 0.5 the shift runs
    // from 0.5 at animValue 0 through 0 at half pi to -0.5 at pi.
    const engine::Vec3 swing = Owner().Forward() * (std::cos(animValue) * SwingDistance);
    Owner().SetPosition(Place(*player, swing));
    // Aimed after the move, because the direction depends on the new position.
    Owner().LookAt(target->Position());
    animValue += AnimSpeed;
    // The cosine is equal at pi and -pi, so wrapping causes no visible jump. AnimSpeed is added
    // per physics step, not per second.
    if (animValue > engine::kPi) animValue = -engine::kPi;
}

// Over the vehicle he drives (his own object stays where he got in), after his body while he lies as a ragdoll,
// else over his head.
engine::Vec3 DirectionArrow::Place(Player& player, const engine::Vec3& swing) const {
    auto* interactions = PlayerInteractionsManager::Instance.TryGet();
    if (auto* vehicle =
            interactions && interactions->IsDrivingAVehicle() ? interactions->LastDrivableVehicle.TryGet() : nullptr) {
        const auto* specific = vehicle->SpecificPrefab();
        const engine::Vec3 offset = specific ? specific->ArrowPosOffset : Shift;
        // The offset is in the vehicle's own space, so it turns with the vehicle, while the swing
        // is added in world space.
        return vehicle->Owner().TransformPoint(offset) + swing;
    }
    if (auto* hips = player.GetRagdollHips()) {
        const float follow = engine::Time::FixedDeltaTime() * RagdollFollowRate;
        // Moves part of the way each step, which damps the body's jerks: a 0.02 s step and a rate
        // of 5 cover 0.1 of the gap.
        return engine::Lerp(Owner().Position(), hips->Position() + Shift + swing, follow);
    }
    return player.Owner().Position() + currShift + swing;
}

}  // namespace Game::GlobalComponent::Qwest
