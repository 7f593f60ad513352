#pragma once
// The city's hidden collectible sets. Every respawner under one container keeps an element in place; the manager
// remembers which were taken, stores the flags, counts each set and raises the set's event when it is complete.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace Game::GlobalComponent {

class ObjectRespawner;

class CollectionPickUpsManager : public engine::Component {
public:
    static constexpr const char* StoreKey = "Collections";

    enum class CollectionTypes : int32_t { Biceps = 0, Rope = 1, Hook = 2 };
    static constexpr CollectionTypes AllTypes[] = {CollectionTypes::Biceps, CollectionTypes::Rope,
                                                   CollectionTypes::Hook};
    /// "Biceps", "Rope" or "Hook": the name the set's event carries.
    static const char* CollectionName(CollectionTypes type);

    using OnElementTaken = engine::Event<CollectionTypes>;

    struct Reward {
        using RewardAction = std::function<void()>;
        CollectionTypes collectionType = CollectionTypes::Biceps;
        int count = 0;  ///< taken elements at which the action runs
        RewardAction Action;
    };

    bool restart = false;  ///< wipe the stored progress at start
    engine::Ref<engine::SceneObject> collectionsContainer;
    std::vector<engine::Ref<ObjectRespawner>> collectionRespauners;
    std::vector<bool> collectinBools;
    std::map<const engine::SceneObject*, engine::Ref<ObjectRespawner>> pickUpRespawnerDict;
    std::map<const ObjectRespawner*, engine::Ref<engine::SceneObject>> respawnerPickUpDict;
    std::map<CollectionTypes, int> totalAmmount;
    std::map<CollectionTypes, int> countAmmount;
    engine::Event<> OnManagerInitAction;
    OnElementTaken OnElementTakenEvent;
    std::vector<Reward> RewardList;

    /// The scene's manager, looked up once and remembered; null when the scene has none.
    static CollectionPickUpsManager* Instance();

    bool Initialized() const { return initialized; }
    int Total(CollectionTypes type) const;
    int Taken(CollectionTypes type) const;

    void OnPickupCreate(ObjectRespawner& respawner, engine::SceneObject* placed);
    void ElementWasTaken(engine::SceneObject& taken);
    void RefreshAmmount();
    void SaveCollections();
    void LoadCollections();
    void ResetCollections();
    void AddRevard();

protected:
    void OnCreate() override;
    void OnStart() override { StartUp(); }
    void OnDestroy() override;

private:
    void StartUp();
    bool initialized = false;
};

}  // namespace Game::GlobalComponent
