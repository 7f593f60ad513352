#pragma once
// The game-event bus and the quest manager: it places quests on the map, starts, fails, cancels and resolves them,
// keeps the marked quest and the one timed quest, and hands every event to the current task of each active quest.
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/missions/i_event.h"
#include "game/missions/qwest.h"

namespace Game {
class Achievement;
class MarkForMiniMap;
}  // namespace Game

namespace Game::GlobalComponent::Qwest {

class GameEventManager : public engine::Component {
public:
    /// The bus: every raiser calls these; they reach the current tasks of the eligible active quests.
    class GameEvent : public IEvent {
    public:
        explicit GameEvent(GameEventManager& manager) : m_manager(manager) {}
        void PlayerDeadEvent(DethType type) override;
        void NpcKilledEvent(const engine::Vec3& position, Faction npcFaction, HitEntity* victim,
                            HitEntity* killer) override;
        void PickedQwestItemEvent(const engine::Vec3& position, QwestPickupType pickupType,
                                  BaseTask* relatedTask) override;
        void PointReachedEvent(const engine::Vec3& position, BaseTask* task) override;
        void PointReachedByVehicleEvent(const engine::Vec3& position, BaseTask* task,
                                        DrivableVehicle* vehicle) override;
        void GetIntoVehicleEvent(DrivableVehicle* vehicle) override;
        void GetOutVehicleEvent(DrivableVehicle* vehicle) override;
        void PickUpCollectionEvent(const std::string& collectionName) override;
        void GetLevelEvent(int level) override;
        void GetShopEvent() override;
        void VehicleDrawingEvent(DrivableVehicle* vehicle) override;

        using QwestAction = std::function<void(Qwest&)>;
        using AchievementAction = std::function<void(Achievement&)>;

    private:
        void ByPass(const QwestAction& action);
        void ByByPass(const AchievementAction& action);
        /// A quest action that runs `hook` on the quest's current task.
        static QwestAction OnTask(const std::function<void(BaseTask&)>& hook);
        GameEventManager& m_manager;
    };

    using Catalogue = std::function<std::vector<std::unique_ptr<Qwest>>()>;

    engine::Ref<Game::MarkForMiniMap> MMMark;
    engine::Ref<engine::SceneObject> MapMarksListTransform;
    std::vector<engine::Template> questPickUps;  ///< the quest items that collect tasks drop, one per kind
    engine::Template QwestStartPrefab;
    engine::Template QwestPointPrefab;
    engine::Template QwestVehiclePointPrefab;
    engine::Ref<engine::SceneObject> DirectionArrow;  ///< the floating arrow, shown with the quest mark
    /// The quests to offer; the built-in catalogue unless a scene sets its own.
    Catalogue QwestCatalogue;

    Qwest* MarkedQwest = nullptr;
    Qwest* CurrentTimeQwest = nullptr;
    bool MassacreTaskActive = false;
    std::vector<Qwest*> ActiveQwests;
    std::vector<Qwest*> availableQwests;
    std::vector<std::unique_ptr<Qwest>> allQwests;
    bool AchievmentsReset = false;                 ///< store fresh achievement records at start
    std::vector<Achievement*> activeAchievements;  ///< not yet done: the bus delivers to these
    std::vector<Achievement*> allAchievements;

    /// Raises "GameEventManager is not initialized" when none has registered.
    static GameEventManager& Instance();
    static GameEventManager* TryInstance();
    IEvent& Event() { return m_event; }

    bool TaskSelectionAvailable() const { return !MassacreTaskActive; }
    bool TimeQwestActive() const { return CurrentTimeQwest != nullptr; }
    void StartQwest(Qwest& qwest);
    void QwestFailed(Qwest& qwest);
    void QwestCancel(Qwest& qwest);
    void ResetQwestCancel(Qwest& qwest) { PlaceQuestOnMap(qwest); }
    void QwestResolved(Qwest& qwest);
    void RefreshQwestArrow();
    void SetMarkedQwest(Qwest* qwest);
    bool IsActive(const Qwest& qwest) const;
    bool IsAvailable(const Qwest& qwest) const;
    /// Every achievement's record, then the collectible flags: on pause, quit, leaving to the menu, the pause panel.
    void SaveAchievements();
    void LoadAchievements();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void FrameStep() override;

private:
    void PlaceQuestOnMap(Qwest& qwest);
    void GenerateQwestStartPoint(Qwest& qwest);
    void ToggleQwestMark(Qwest& qwest, bool on);
    void MarkFirstActiveIfMarked(const Qwest& qwest);
    void EndTimeQwest(const Qwest& qwest);
    void CollectAchievements();
    void OnExitInMenu() { SaveAchievements(); }
    void OnPausePanelOpen() { SaveAchievements(); }
    void OnApplicationPause(bool paused);

    GameEvent m_event{*this};
};

}  // namespace Game::GlobalComponent::Qwest
