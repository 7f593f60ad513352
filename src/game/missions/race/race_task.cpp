/*
 * Carries a race quest from offer to outcome through events. TaskStart subscribes to the race
 * state and finishing place events and asks QuestToRaceAdapter to show the offer; a yes starts the
 * race through RaceManager, a no cancels the quest for a while. During the race, finishing places
 * arrive in CheckForLose and states in CheckForComplete, which share playerPlace to choose between
 * failure and a reward. Leaving the race car starts a countdown and a search for it, and getting
 * back in ends both.
 */
#include "game/missions/race/race_task.h"

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "game/hud/universal_yes_no_panel.h"
#include "game/missions/game_event_manager.h"
#include "game/missions/qwest_timer_manager.h"
#include "game/missions/race/race.h"
#include "game/missions/race/race_manager.h"
#include "game/missions/race/race_screens.h"
#include "game/missions/search_processing.h"
#include "game/vehicles/drivable_vehicle.h"

namespace Game::GlobalComponent::Qwest {

using Racing::RaceState;

namespace {
constexpr const char* PlayerRacerTag = "PlayerRacer";

bool IsRaceCar(const DrivableVehicle* vehicle) { return vehicle && vehicle->Owner().CompareTag(PlayerRacerTag); }
}  // namespace

void RaceTask::TaskStart() {
    BaseTask::TaskStart();
    // The one task is shared by every race quest: a race won before leaves Finish behind.
    raceState = RaceState::BeforeStart;
    playerPlace = 0;
    // A task started again without having been cancelled or finished is still subscribed; adding
    // the handlers twice could handle each event twice.
    if (!subscribed) {
        RaceManager::OnRaceStateChanged.Add(*this, &RaceTask::CheckForComplete);
        ResultTableInfoPanel::OnRacerFinished.Add(*this, &RaceTask::CheckForLose);
        subscribed = true;
    }
    if (auto* adapter = Racing::QuestToRaceAdapter::TryInstance()) adapter->InitQuest(RaceNumber, CurrentQwest);
}

// Reached from Cancel, Finished and the destructor, so the flag makes repeated calls harmless.
void RaceTask::Unsubscribe() {
    if (!subscribed) return;
    subscribed = false;
    RaceManager::OnRaceStateChanged.Remove(*this, &RaceTask::CheckForComplete);
    ResultTableInfoPanel::OnRacerFinished.Remove(*this, &RaceTask::CheckForLose);
}

void RaceTask::DropSearch() {
    if (auto* o = searchGo.TryGet()) engine::Engine::Current().Destroy(*o);
    searchGo = nullptr;
}

void RaceTask::Cancel() {
    BaseTask::Cancel();
    Unsubscribe();
}

void RaceTask::Finished() {
    BaseTask::Finished();
    // A task that ends before the race reached Finish takes the race down with it; a race that did
    // reach Finish is left alone here.
    if (raceState != RaceState::Finish)
        if (auto* race = RaceManager::TryInstance()) race->DeInit();
    Unsubscribe();
    DropSearch();
    // Off the car when the race ended: its countdown must not fail the quest run after this one.
    if (auto* timer = QwestTimerManager::TryInstance(); timer && CurrentQwest) timer->QwestCanceled(*CurrentQwest);
}

void RaceTask::PlayerDeadEvent(DethType) {
    if (auto* timer = QwestTimerManager::TryInstance()) timer->EndCountdown();
    if (auto* manager = GameEventManager::TryInstance(); manager && CurrentQwest) manager->QwestFailed(*CurrentQwest);
}

// Other vehicles are ignored, so only stepping out of the tagged race car starts the clock.
void RaceTask::GetOutVehicleEvent(DrivableVehicle* vehicle) {
    if (!IsRaceCar(vehicle) || !CurrentQwest) return;
    QwestTimerManager::Instance().StartCountdown(OutOfCarSeconds, *CurrentQwest);
    // Stepping out again replaces the earlier search, so two never run side by side.
    DropSearch();
    auto search = std::make_unique<SearchProcess<DrivableVehicle>>(&RaceTask::CheckCondition);
    search->countMarks = 1;
    if (auto* race = RaceManager::TryInstance(); race && race->GetCurrentRace())
        search->markType = race->GetCurrentRace()->GetMarksType();
    std::vector<std::unique_ptr<ISeachProcess>> searches;
    searches.push_back(std::move(search));
    searchGo = SearchProcessing::Create("RaceTask", std::move(searches));
}

// Getting into some other vehicle changes nothing: the countdown runs on and the search mark
// stays.
void RaceTask::GetIntoVehicleEvent(DrivableVehicle* vehicle) {
    if (!IsRaceCar(vehicle)) return;
    DropSearch();
    if (auto* timer = QwestTimerManager::TryInstance()) timer->EndCountdown();
}

bool RaceTask::CheckCondition(DrivableVehicle& vehicle) { return IsRaceCar(&vehicle); }

void RaceTask::CheckForComplete(RaceState state) {
    // Stored before the early return because Finished reads it to decide whether the race still
    // has to be taken down.
    raceState = state;
    if (state != RaceState::Finish || !CurrentQwest) return;
    auto* race = RaceManager::TryInstance();
    // Places count from 1 and the rewards from 0: with three rewards, place 2 takes entry 1, while
    // place 4, or 0 for no place, takes none.
    const Race* current = race ? race->GetCurrentRace() : nullptr;
    // A place the table pays nothing for keeps the quest's own reward.
    if (current && playerPlace >= 1 && playerPlace <= static_cast<int>(current->GetRewards().size()))
        CurrentQwest->Rewards = current->GetRewards()[static_cast<size_t>(playerPlace - 1)];
    Succeed();
}

// Fails the quest when an opponent takes the last winning place while the player is still driving.
// With a minimum place of 3, (3, 0) fails it, (2, 0) leaves one winning place open, and (3, 3)
// means the player took it himself. The place is stored first, as CheckForComplete needs it for
// the reward.
void RaceTask::CheckForLose(int opponentPlace, int place) {
    playerPlace = place;
    auto* race = RaceManager::TryInstance();
    const Race* current = race ? race->GetCurrentRace() : nullptr;
    if (place > 0 || !current || opponentPlace != current->GetMinPlaceForWin() || !CurrentQwest) return;
    if (auto* manager = GameEventManager::TryInstance()) manager->QwestFailed(*CurrentQwest);
}

}  // namespace Game::GlobalComponent::Qwest

namespace Game::Racing {

namespace {
engine::Ref<QuestToRaceAdapter> instance;
}

QuestToRaceAdapter& QuestToRaceAdapter::Instance() {
    if (!instance) throw std::runtime_error("QuestToRaceAdapter is not initialized");
    return *instance;
}

QuestToRaceAdapter* QuestToRaceAdapter::TryInstance() { return instance.TryGet(); }

void QuestToRaceAdapter::OnCreate() { instance = this; }

void QuestToRaceAdapter::OnDestroy() {
    if (instance.TryGet() == this) instance = nullptr;
}

void QuestToRaceAdapter::InitQuest(int raceNumber, GlobalComponent::Qwest::Qwest* qwest) {
    StartRoutine(StartUniversalYesNoPanel(raceNumber, qwest));
}

// Without a panel the offer is dropped and neither answer runs. The race manager is looked up when
// the player says yes, not when the offer appears.
engine::Routine QuestToRaceAdapter::StartUniversalYesNoPanel(int raceNumber, GlobalComponent::Qwest::Qwest* qwest) {
    co_await engine::Seconds(OfferDelay);
    auto* panel = UI::UniversalYesNoPanel::Instance();
    if (!panel) co_return;
    panel->DisplayOffer(
        std::nullopt, displayText,
        [raceNumber] {
            if (auto* race = RaceManager::TryInstance()) race->InitRace(raceNumber);
        },
        [this, qwest] { StartRoutine(Timer(delayTime, qwest)); }, false);
}

// Cancels the refused quest at once and lifts the cancellation after `sec`, 10 s by default. The
// quest is held by plain pointer across the wait, so it must outlive it; the manager is looked up
// afresh afterwards.
engine::Routine QuestToRaceAdapter::Timer(float sec, GlobalComponent::Qwest::Qwest* qwest) {
    auto* manager = GlobalComponent::Qwest::GameEventManager::TryInstance();
    if (!manager || !qwest) co_return;
    manager->QwestCancel(*qwest);
    co_await engine::Seconds(sec);
    if (auto* now = GlobalComponent::Qwest::GameEventManager::TryInstance()) now->ResetQwestCancel(*qwest);
}

}  // namespace Game::Racing
