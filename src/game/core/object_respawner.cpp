#include "game/core/object_respawner.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/core/pool_manager.h"
#include "game/items/collections.h"
#include "game/items/pick_up_manager.h"
#include "game/items/pickups.h"
#include "game/npc/base_npc.h"
#include "game/npc/entity_manager.h"
#include "game/npc/smart_humanoid_controller.h"
#include "game/player/hit_entity.h"

namespace Game::GlobalComponent {

void ObjectRespawner::Setup() {
    if (m_awaked) return;
    m_awaked = true;
    // The first child is the placeholder model seen while placing the respawner.
    if (Owner().ChildCount() > 0) engine::Engine::Current().DestroyImmediate(Owner().Child(0));
    m_lostControllTime = engine::Time::GameTime() - RespawnTime;
    if (ObjectPrefab && ObjectPrefab.Proto<PickUps::CollectionPickup>()) {
        SetCollectionRespawner();
        if (DebugVal) engine::Log::Info("isTaken = {}", isTaken);
    }
}

void ObjectRespawner::EnableStep() {
    Setup();
    double now = engine::Time::GameTime();
    if (!m_controlledObject && now >= m_lostControllTime + RespawnTime) {
        if (ObjectType == RespawnedObjectType::CollectionItem && isTaken) return;
        auto& pools = PoolManager::Instance();
        auto& copy = pools.GetFromPool(ObjectPrefab, Owner().Position(), Owner().Rotation());
        m_controlledObject = copy;
        pools.AddBeforeReturnEvent(&copy, *this, &ObjectRespawner::OnReturned);
        if (ObjectType == RespawnedObjectType::CollectionItem)
            if (auto* collections = CollectionPickUpsManager::Instance()) collections->OnPickupCreate(*this, &copy);
        if (ObjectType == RespawnedObjectType::Entity) SetUpNpc(copy);
    }
    if (auto* live = m_controlledObject.TryGet()) {
        live->SetParent(Owner().Parent());
        live->SetActive(true);
    }
    if (DebugVal)
        engine::Log::Info("controlledObject = {} respawner = {}", m_controlledObject ? m_controlledObject->Name() : "",
                          Owner().Name());
}

void ObjectRespawner::SetUpNpc(engine::SceneObject& copy) const {
    auto* npc = copy.Get<BaseNPC>();
    if (!npc) return;
    // A pooled copy may come back with the controller of its last fight: every spawn starts from its own.
    npc->QuietControllerType = BaseNPC::NPCControllerType::Simple;
    const auto kind = SpawnGuardNpc ? BaseNPC::NPCControllerType::Smart : BaseNPC::NPCControllerType::Simple;
    if (auto* brain = dynamic_cast<SmartHumanoidController*>(npc->ChangeController(kind))) {
        // A guard stands at its post and goes for anyone not of his side who comes by; anyone else calms down
        // after a fight.
        if (!SpawnGuardNpc) brain->InitBackToDummyLogic();
        brain->IsManiac = SpawnManiacNpc || SpawnGuardNpc;
    }
}

bool ObjectRespawner::LossCounts(engine::SceneObject& copy) {
    if (ObjectType == RespawnedObjectType::Entity) {
        auto* entity = copy.GetInChildren<HitEntity>(true);
        return entity && EntityManager::Instance().EntityWasKilled(*entity);
    }
    // A pickup retired by its sector check was not taken: it comes back without a delay.
    auto* pickup = copy.Get<PickUps::PickUp>();
    auto* pickups = PickUps::PickUpManager::TryInstance();
    return !pickup || !pickups || pickups->PickupWasTaked(*pickup);
}

void ObjectRespawner::OnReturned(engine::SceneObject& copy) {
    if (LossCounts(copy)) m_lostControllTime = engine::Time::GameTime();
    m_controlledObject = nullptr;
}

void ControlableObjectRespawner::SetNewObject(const engine::Template& prefab, RespawnedObjectType type,
                                              bool instantReturn) {
    if (!prefab) return;
    if (auto* live = m_controlledObject.TryGet(); live && instantReturn) PoolManager::Instance().ReturnToPool(live);
    ObjectPrefab = prefab;
    if (type != RespawnedObjectType::None) ObjectType = type;
    m_lostControllTime = engine::Time::GameTime() - 2 * RespawnTime;
    if (IsActiveAndEnabled()) EnableStep();
}

}  // namespace Game::GlobalComponent
