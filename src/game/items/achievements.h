#pragma once
// Long-term goals that listen to the game-event bus. Each keeps a small progress record in the save store; on
// completion it shows the HUD notice, plays a sound, pays its reward and opens the reward panel.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/items/collections.h"
#include "game/missions/i_event.h"
#include "game/missions/qwest.h"
#include "game/player/player_die_manager.h"  // the death kinds
#include "game/vehicles/vehicle_type.h"

namespace engine::ui {
class Sprite;
}

namespace Game {

class Achievement : public engine::Component, public GlobalComponent::Qwest::IEvent {
public:
    using DethType = GlobalComponent::Qwest::DethType;
    using UniversalReward = GlobalComponent::Qwest::UniversalReward;
    static constexpr const char* UnlockedTitle = "Achievment unlocked";

    struct SaveLoadAchievmentStruct {
        static constexpr const char* JsonTypeName = "Achievement+SaveLoadAchievmentStruct";
        bool isDone = false;
        int32_t achiveCounter = 0;
        int32_t achiveTarget = 0;  ///< 0: the lists show no progress bar

        template <class V>
        void JsonFields(V& v) {
            v("isDone", isDone);
            v("achiveCounter", achiveCounter);
            v("achiveTarget", achiveTarget);
        }
    };

    std::string achievementName = "NoNameAchievment";
    std::string achievementDiscription = "NoNameAchievment";
    std::shared_ptr<engine::ui::Sprite> achievementPicture;
    SaveLoadAchievmentStruct achiveParams;
    UniversalReward Rewards;

    virtual void Init();
    virtual void SaveAchiev();
    virtual void LoadAchiev();
    virtual void AchievComplite();

    bool IsDone() const { return achiveParams.isDone; }

protected:
    /// Adds one and completes at the target.
    void CountUp();
    /// Reads the record; false when it was unreadable and has been reset and stored again.
    bool LoadRecord();
};

class DieAchievment : public Achievement {
public:
    static constexpr int ACHIEVTARGERT = 20;
    void Init() override;
    void PlayerDeadEvent(DethType type) override;
};

class KillAchievement : public Achievement {
public:
    static constexpr int ACHIEVTARGERT = 50;
    void Init() override;
    void NpcKilledEvent(const engine::Vec3& position, Faction npcFaction, HitEntity* victim,
                        HitEntity* killer) override;
};

class GetStoreAchievement : public Achievement {
public:
    static constexpr int ACHIEVTARGERT = 10;
    void Init() override;
    void GetShopEvent() override;
};

class GetLevellAchievement : public Achievement {
public:
    static constexpr int ACHIEVTARGERT = 20;
    void Init() override;
    void GetLevelEvent(int level) override;
};

class TaxiDriverAchievement : public Achievement {
public:
    static constexpr float StartTime = 600;  ///< s behind the wheel of a taxi
    float timeLeft = StartTime;              ///< s
    bool isTimerOn = false;

    void Init() override;
    void SaveAchiev() override;
    void LoadAchiev() override;
    void GetIntoVehicleEvent(Vehicle::DrivableVehicle* vehicle) override;
    void GetOutVehicleEvent(Vehicle::DrivableVehicle* vehicle) override;
    void PlayerDeadEvent(DethType type) override;

protected:
    void LateFrameStep() override;
    void OnDestroy() override { isTimerOn = false; }
};

class CarThiefAchievement : public Achievement {
public:
    std::vector<Vehicle::VehicleList> carsYouNeed;
    std::vector<Vehicle::VehicleList> vehicleList;  ///< the configured models, kept for a fresh start

    void Init() override;
    void SaveAchiev() override;
    void LoadAchiev() override;
    void GetIntoVehicleEvent(Vehicle::DrivableVehicle* vehicle) override;
};

class SuicideAchievment : public Achievement {
public:
    std::vector<DethType> deathYouNeed;
    std::vector<DethType> DeathList;  ///< the configured kinds, kept for a fresh start

    void Init() override;
    void SaveAchiev() override;
    void LoadAchiev() override;
    void PlayerDeadEvent(DethType type) override;
};

class DrownTankAchievement : public Achievement {
public:
    void VehicleDrawingEvent(Vehicle::DrivableVehicle* vehicle) override;
};

/// Completes when its collectible set does; its progress follows the collection manager.
class CollectionAchievement : public Achievement {
public:
    using CollectionTypes = GlobalComponent::CollectionPickUpsManager::CollectionTypes;
    CollectionTypes collectionType = CollectionTypes::Biceps;

    void Init() override;
    void PickUpCollectionEvent(const std::string& collectionName) override;

private:
    void OnCollectionsReady();
    void OnElementTaken(CollectionTypes type);
    bool m_subscribed = false;
};

class GetBrekkoCollectionAchievement : public CollectionAchievement {
public:
    GetBrekkoCollectionAchievement() { collectionType = CollectionTypes::Biceps; }
};
class GetSkyvaultCollectionAchievement : public CollectionAchievement {
public:
    GetSkyvaultCollectionAchievement() { collectionType = CollectionTypes::Rope; }
};
class GetVelmoraCollectionAchievement : public CollectionAchievement {
public:
    GetVelmoraCollectionAchievement() { collectionType = CollectionTypes::Hook; }
};

}  // namespace Game
