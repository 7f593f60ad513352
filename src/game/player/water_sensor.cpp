/*
 * Tracks whether a body is in water, how high the surface is, and what lies below it. Trigger
 * events maintain a count of water volumes, and each physics step turns that count into the
 * InWater flag. The surface sensor adds a downward ray on top, while the character sensor uses the
 * height alone to decide on drowning.
 */
#include "game/player/water_sensor.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"
#include "game/core/radio_and_water.h"
#include "game/core/start_up.h"
#include "game/player/hit_entity.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"

namespace Game {

// ---------------------------------------------------------------- water volumes

bool WaterSensor::IsWater(const engine::Collider& c) { return c.Owner().Layer() == GameLayers::Water; }

void WaterSensor::Reset() {
    waterTriggersCount = 0;
    lastEnteredTrigger = nullptr;
    currSurfaceStatePack.SetTypePack(false, false, false);
    waterHeight = defaultSurfaceHeight;
}

void WaterSensor::OnEnable() {
    if (DebugLog && GlobalComponent::GameManager::ShowDebugs) engine::Log::Debug("Сенсор воды проснулся.");
}

void WaterSensor::OnTriggerEnter(engine::Collider& other) {
    // A second enter from the volume entered last is ignored, so it is not counted twice.
    if (!IsWater(other) || lastEnteredTrigger.TryGet() == &other) return;
    waterHeight = other.Owner().Position().y;
    lastEnteredTrigger = other;
    ++waterTriggersCount;
    if (DebugLog) engine::Log::Debug("Вошел в триггер: {} {}", waterTriggersCount, other.Owner().Name());
}

void WaterSensor::OnTriggerExit(engine::Collider& other) {
    if (!IsWater(other)) return;
    if (lastEnteredTrigger.TryGet() == &other) lastEnteredTrigger = nullptr;
    // Reset may zero the count while the body is still inside a volume, and the exit that follows
    // must not take it below zero.
    if (waterTriggersCount > 0) --waterTriggersCount;
    if (DebugLog && GlobalComponent::GameManager::ShowDebugs)
        engine::Log::Debug("Вышел из триггера: {}", waterTriggersCount);
}

// ---------------------------------------------------------------- ray below

void SurfaceSensor::CheckSurface() {
    // The base check goes first because the loop below reads InWater.
    WaterSensor::CheckSurface();
    const engine::Vec3 origin = Owner().Position() + TransformPositionOffset;
    engine::Physics::RaycastAll(origin, engine::Vec3{0, -1, 0}, m_hits, CheckingRayLenght, SurfaceLayerMask);
    auto& pack = currSurfaceStatePack;
    // Only the flags are cleared. With no hit, both heights keep their last values, so read them
    // together with the flags.
    pack.AboveGround = false;
    pack.AboveWater = false;
    bool firstWater = true, firstGround = true;
    const engine::Rigidbody* ownBody = Owner().GetInParent<engine::Rigidbody>(true);
    for (const auto& hit : m_hits) {
        const auto* c = hit.collider.TryGet();
        if (!c || (ownBody && c->AttachedRigidbody() == ownBody)) continue;  // our own body
        if (IsWater(*c)) {
            pack.AboveWater = true;
            // In water the height set by the trigger stands, and the ray does not replace it.
            if (!pack.InWater) {
                // The highest hit wins in whatever order hits come: 2.0 and 3.5 give 3.5. The
                // first hit overwrites, so a higher surface from an earlier step does not linger.
                waterHeight = firstWater ? hit.point.y : std::max(waterHeight, hit.point.y);
                firstWater = false;
            }
        } else {
            // This test comes after the water test, so water volumes that are triggers still count
            // while other triggers are not taken for ground.
            if (c->IsTrigger()) continue;
            pack.AboveGround = true;
            groundHeight = firstGround ? hit.point.y : std::max(groundHeight, hit.point.y);
            firstGround = false;
        }
    }
    if (pack.InWater) pack.AboveWater = false;
}

void PlayerSurfaceSensor::PhysicsStep() {
    CheckSurface();
    auto* manager = PlayerInteractionsManager::Instance.TryGet();
    if (manager && manager->inVehicle) {
        if (auto* p = player.TryGet()) p->CheckDrowning();
    }
    if (AboveWater() || InWater()) {
        if (auto* underwater = UnderwaterEffect::Instance()) underwater->SetDepth(waterHeight);
    }
}

// ---------------------------------------------------------------- bodies that drown

void CharacterWaterSensor::Init(HitEntity& hitEntity) {
    CheckSurface();
    currentHitEntity = hitEntity;
}

void CharacterWaterSensor::PhysicsStep() {
    CheckSurface();
    m_tickLeft -= engine::Time::FixedDeltaTime();
    if (m_tickLeft <= 0) {
        // Adding the period instead of assigning it carries the overshoot into the next wait, so
        // the average rate holds. The timer starts at 0, so the first step ticks at once.
        m_tickLeft += slowUpdateTime;
        Tick();
    }
}

void CharacterWaterSensor::Tick() {
    auto* entity = currentHitEntity.TryGet();
    if (!entity) return;
    const float bodyY = entity->Owner().Position().y;
    // With the surface at 10 and a depth of 1.6, a body at 8 drowns (10 >= 9.6) and is given the
    // height 8.4. A body at 9 does not (10 < 10.6).
    if (waterHeight >= bodyY + DepthForDrowning)
        entity->Drowning(waterHeight - DepthForDrowning, 1);
    else
        entity->IsInWater = false;
}

}  // namespace Game
