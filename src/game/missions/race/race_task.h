#pragma once
// The quest side of a street race: the task that offers the race, sets it up and completes or fails its quest
// by the outcome, and the adapter that shows the offer and puts a refused race back on the map.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "game/missions/qwest.h"
#include "game/missions/race/racer.h"

namespace Game::GlobalComponent::Qwest {

class RaceTask : public BaseTask {
public:
    static constexpr float OutOfCarSeconds = 30;  ///< s to get back in the race car

    int RaceNumber = 0;

    ~RaceTask() override { Unsubscribe(); }
    void TaskStart() override;
    void Cancel() override;
    void Finished() override;
    void PlayerDeadEvent(DethType type) override;
    void GetIntoVehicleEvent(DrivableVehicle* vehicle) override;
    void GetOutVehicleEvent(DrivableVehicle* vehicle) override;

    void CheckForComplete(Racing::RaceState state);
    void CheckForLose(int opponentPlace, int playerPlace);
    /// The search condition: the player's race car.
    static bool CheckCondition(DrivableVehicle& vehicle);
    Racing::RaceState LastState() const { return raceState; }
    int PlayerPlace() const { return playerPlace; }
    engine::SceneObject* SearchObject() const { return searchGo.TryGet(); }

private:
    void Unsubscribe();
    void DropSearch();

    Racing::RaceState raceState = Racing::RaceState::BeforeStart;
    engine::Ref<engine::SceneObject> searchGo;
    int playerPlace = 0;
    bool subscribed = false;
};

}  // namespace Game::GlobalComponent::Qwest

namespace Game::Racing {

class QuestToRaceAdapter : public engine::Component {
public:
    static constexpr float OfferDelay = 0.1f;  ///< s after the task starts

    std::string displayText = "Are you sure you want to start the race?";
    float delayTime = 10;  ///< s before a refused race is offered again

    /// Raises "QuestToRaceAdapter is not initialized" when none has registered.
    static QuestToRaceAdapter& Instance();
    static QuestToRaceAdapter* TryInstance();

    void InitQuest(int raceNumber, GlobalComponent::Qwest::Qwest* qwest);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Routine StartUniversalYesNoPanel(int raceNumber, GlobalComponent::Qwest::Qwest* qwest);
    engine::Routine Timer(float sec, GlobalComponent::Qwest::Qwest* qwest);
};

}  // namespace Game::Racing
