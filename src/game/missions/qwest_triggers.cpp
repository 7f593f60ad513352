/*
 * Turns collider entries into quest events: starting a quest, reaching a point, or reaching one in
 * a vehicle. Each trigger first checks that the player or his driven vehicle touched it, then
 * calls the GameEventManager. The start and the plain point remove themselves through ReturnSelf
 * once used, while the vehicle point stays in place.
 */
#include "game/missions/qwest_triggers.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"
#include "game/core/pool_manager.h"
#include "game/missions/game_event_manager.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/player/player_manager.h"
#include "game/vehicles/drivable_vehicle.h"

namespace Game::GlobalComponent::Qwest {

namespace {
void ReturnSelf(engine::Component& part) {
    // A trigger that did not come from the pool is switched off instead, so it stops reacting
    // either way.
    if (auto* pool = PoolManager::TryInstance(); pool && pool->InUse(part.Owner()))
        pool->ReturnToPool(part);
    else
        part.Owner().SetActive(false);
}
}  // namespace

bool IsPlayerCollider(engine::Collider& collider) {
    auto* manager = PlayerManager::Instance.TryGet();
    auto* player = manager ? manager->Player.TryGet() : nullptr;
    // With no current player registered the tag alone decides.
    if (!player) return collider.Owner().CompareTag(Tags::Player);
    // A collider attached to a rigidbody is judged by the body's object, so a hit on a part still
    // finds the player.
    auto* body = collider.AttachedRigidbody();
    engine::SceneObject& object = body ? body->Owner() : collider.Owner();
    return &object == &player->Owner() || collider.Owner().IsChildOf(player->Owner());
}

void QwestStart::OnTriggerEnter(engine::Collider& other) {
    auto* manager = GameEventManager::TryInstance();
    // While a timed quest runs the start place is left standing, so the player can come back to it
    // later.
    if (!manager || manager->TimeQwestActive() || !IsPlayerCollider(other)) return;
    if (Qwest) manager->StartQwest(*Qwest);
    ReturnSelf(*this);
}

void QwestPoint::OnTriggerEnter(engine::Collider& other) {
    if (!IsPlayerCollider(other)) return;
    // Task and position are read before the point goes back, as a pooled object may be reused.
    // Clearing Task keeps the old task from traveling with it.
    BaseTask* task = Task;
    Task = nullptr;
    const engine::Vec3 at = Owner().Position();
    ReturnSelf(*this);
    // Sent last, when the point is already free for a handler that asks the pool for a new one.
    if (auto* manager = GameEventManager::TryInstance()) manager->Event().PointReachedEvent(at, task);
}

void QwestVehiclePoint::SetRadius(float triggerRadius) {
    // Without a sphere collider the call changes nothing.
    if (auto* sphere = Owner().Get<engine::SphereCollider>()) sphere->SetRadius(triggerRadius);
}

void QwestVehiclePoint::OnTriggerEnter(engine::Collider& other) {
    auto* interactions = PlayerInteractionsManager::Instance.TryGet();
    // A player on foot does not count here, even if he touches the point.
    if (!interactions || !interactions->IsDrivingAVehicle()) return;
    auto* vehicle = interactions->LastDrivableVehicle.TryGet();
    // The driven vehicle's own body, whatever part of it touched.
    auto* body = other.AttachedRigidbody();
    engine::SceneObject& touched = body ? body->Owner() : other.Owner();
    if (!vehicle || !touched.IsChildOf(vehicle->Owner())) return;
    if (auto* manager = GameEventManager::TryInstance())
        manager->Event().PointReachedByVehicleEvent(Owner().Position(), Task, vehicle);
}

}  // namespace Game::GlobalComponent::Qwest
