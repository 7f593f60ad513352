#pragma once
// A spawn point that keeps one pooled object alive at its place: an NPC, a pickup or a collectible. A lost
// object comes back after a set time, the next time the respawner is enabled (its sector comes back).
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/core/stash_manager.h"

namespace Game::GlobalComponent {

enum class RespawnedObjectType : int32_t { None = -1, Entity = 0, Pickup = 1, CollectionItem = 2 };

class ObjectRespawner : public engine::Component, public IStashable {
public:
    engine::Template ObjectPrefab;
    RespawnedObjectType ObjectType = RespawnedObjectType::Entity;
    float RespawnTime = 60;  ///< s of game time after a counted loss
    bool SpawnGuardNpc = false;
    bool SpawnManiacNpc = false;
    bool isTaken = false;  ///< a collectible already collected
    bool DebugVal = false;

    void SetCollectionRespawner() { ObjectType = RespawnedObjectType::CollectionItem; }
    void SetIsTaken(bool taken) { isTaken = taken; }
    engine::SceneObject* ControlledObject() const { return m_controlledObject.TryGet(); }

protected:
    void OnCreate() override { Setup(); }
    void OnEnable() override { EnableStep(); }
    /// The spawn of every enable; a boss respawner runs it once its quest reaches the task.
    void EnableStep();
    void Setup();
    /// Whether the loss of the object restarts the delay: a killed entity, a taken pickup.
    virtual bool LossCounts(engine::SceneObject& copy);

    engine::Ref<engine::SceneObject> m_controlledObject;
    double m_lostControllTime = 0;

private:
    void OnReturned(engine::SceneObject& copy);
    /// Hands a spawned NPC the controller of its duty.
    void SetUpNpc(engine::SceneObject& copy) const;
    bool m_awaked = false;
};

/// A respawner whose template game code swaps at run time (the garage's vehicle spot).
class ControlableObjectRespawner : public ObjectRespawner {
public:
    /// A none type keeps the type; with instantReturn the live object goes back to its pool at once.
    void SetNewObject(const engine::Template& prefab, RespawnedObjectType type, bool instantReturn);
    engine::SceneObject* GetControlledObject() const { return ControlledObject(); }
};

}  // namespace Game::GlobalComponent
