/*
 * Runs a street race from the grid to the result. InitRace resets the progress and lays out the
 * grid, SpawnRacers places the computer cars, and the routine PlayerSetUp seats the player and
 * hands over to StartRace, which counts down and lets the cars go. From then on PhysicsStep
 * follows the player through the checkpoints until TrackPlayer calls Finish, which pauses the
 * game. DeInit closes a race in whatever state it is. State changes go through SetRaceState, so
 * listeners of OnRaceStateChanged hear of each one.
 */
#include "game/missions/race/race_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/core/gameplay_utils.h"
#include "game/core/object_respawner.h"
#include "game/core/radio_and_water.h"
#include "game/missions/cutscene_manager.h"
#include "game/missions/race/race.h"
#include "game/missions/race/race_screens.h"
#include "game/missions/race/race_utils.h"
#include "game/missions/race/start_grid.h"
#include "game/player/player_interactions_manager.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_controller.h"
#include "game/vehicles/vehicle_specific.h"

namespace Game {

using Racing::RacePositionController;
using Racing::RaceUtils;

namespace {

constexpr const char* RacerTag = "Racer";
constexpr const char* PlayerRacerTag = "PlayerRacer";
constexpr const char* NoTag = "Untagged";
constexpr const char* PlayerName = "Player";

engine::Ref<RaceManager> instance;

Traffic::TrafficManager* TrafficService() { return Traffic::TrafficManager::TryInstance(); }

void AllowTraffic(bool allow) {
    if (auto* traffic = TrafficService()) traffic->AllowSpawnTraffic(allow);
}

}  // namespace

Racing::RaceStateChanged RaceManager::OnRaceStateChanged;

RaceManager& RaceManager::Instance() {
    if (!instance) throw std::runtime_error("RaceManager is not initialized");
    return *instance;
}

RaceManager* RaceManager::TryInstance() { return instance.TryGet(); }

void RaceManager::OnCreate() { instance = this; }

void RaceManager::OnDestroy() {
    // The event is static and outlives this object, so its listeners are dropped here.
    OnRaceStateChanged.Clear();
    if (instance.TryGet() == this) instance = nullptr;
}

// ---------------------------------------------------------------------------------------------------- set-up

void RaceManager::InitRace(int raceNumber) {
    if (races.empty()) return;
    // A number out of range picks the nearest race: with three races, 7 gives the last and -1 the
    // first.
    currentRace = races[static_cast<size_t>(std::clamp(raceNumber, 0, static_cast<int>(races.size()) - 1))];
    Race* race = currentRace.TryGet();
    if (!race) return;
    // At least one lap, because TrackPlayer compares the lap count after raising it: the first
    // finished lap gives 1, which would not match 0.
    laps = std::max(race->GetLapsCount(), 1);
    lapIndex = 0;
    checkPoints.clear();
    for (auto* point : race->GetCheckPoints()) checkPoints.emplace_back(point);
    checkpointIndex = 0;
    distanceToPoint = 0;
    if (auto* standings = RacePositionController::Instance()) standings->Clear();
    // Holds empty entries until SpawnRacers fills them, one for each entrant.
    racers.assign(race->GetRacers().size(), nullptr);
    isAutopiloted = false;
    playerRacer = nullptr;

    // One slot more than the computer field, for the player. The grid must return at least this
    // many positions, since SpawnRacers indexes them without a check.
    const int slots = static_cast<int>(racers.size()) + 1;
    vehicleSpawnPositions =
        race->GetGrid() ? race->GetGrid()->CalculateGrid(slots) : Racing::OneLineGrid{}.CalculateGrid(slots);
    const auto* start = race->GetStartPoint();
    RaceUtils::CalculateGridAdvanced(vehicleSpawnPositions, start ? start->Rotation() : engine::kIdentity);
    const int place = std::clamp(race->GetPlayerPlaceOnStartGrid(), 1, slots);
    race->SetPlayerPlaceOnStartGrid(place);
    // The player takes the last element of the list, so his chosen slot is swapped there. With
    // five rivals and place 2, index 1 trades with index 5: the player starts second and the rival
    // at index 1 gets the sixth slot.
    RaceUtils::SwapElements(vehicleSpawnPositions, static_cast<size_t>(place - 1), vehicleSpawnPositions.size() - 1);
    SpawnRacers();
}

void RaceManager::SpawnRacers() {
    // Keeps new traffic from being let in while the grid is set up; StartRace or DeInit allows it
    // again.
    AllowTraffic(false);
    Race& race = *currentRace;
    const auto* start = race.GetStartPoint();
    // Grid positions are offsets from this origin. Without a start point the manager's own
    // position stands in.
    const engine::Vec3 origin = start ? start->Position() : Owner().Position();
    const engine::Quat facing = start ? start->Rotation() : engine::kIdentity;
    auto* traffic = TrafficService();
    for (size_t i = 0; i < racers.size(); ++i) {
        const auto& entrant = race.GetRacers()[i];
        auto* vehicle = traffic && entrant.vehiclePrefab
                            ? traffic->SpawnConcreteVehicleForRace(entrant.vehiclePrefab,
                                                                   origin + vehicleSpawnPositions[i], RacerTag, true)
                            : nullptr;
        // A car that could not be spawned still gets its entry, with a null vehicle, so indexes
        // keep matching the entrants. Later loops check the vehicle before using it.
        racers[i] = std::make_shared<Racing::Racer>(vehicle, entrant.driverName);
        if (vehicle) vehicle->Owner().SetRotation(facing);
    }
    StartRoutine(PlayerSetUp());
}

engine::Template RaceManager::RaceCarTemplate() const {
    // The garage's car comes first, then that of a respawner found in the scene, then the default.
    // A spot with no prefab is passed over, and the result can still be empty, which PlayerSetUp
    // checks.
    if (auto* spot = garage.TryGet(); spot && spot->ObjectPrefab) return spot->ObjectPrefab;
    if (auto* spot = engine::Engine::Current().FindObjectOfType<GlobalComponent::ControlableObjectRespawner>(true);
        spot && spot->ObjectPrefab)
        return spot->ObjectPrefab;
    return defaultRaceCar;
}

engine::Vec3 RaceManager::GetDriverVehicleSpawnPosition() const {
    const Race* race = currentRace.TryGet();
    const auto* start = race ? race->GetStartPoint() : nullptr;
    const engine::Vec3 origin = start ? start->Position() : Owner().Position();
    // The last position is the player's, after the swap in InitRace.
    return vehicleSpawnPositions.empty() ? origin : origin + vehicleSpawnPositions.back();
}

engine::Routine RaceManager::PlayerSetUp() {
    co_await engine::Seconds(SetUpDelay);
    // The routine does not wait for the cutscene to report its end; the fixed delay below decides
    // when the car appears.
    EnterToCutscene();
    co_await engine::Seconds(AfterCutscene);

    auto* traffic = TrafficService();
    const engine::Template car = RaceCarTemplate();
    auto* vehicle = traffic && car ? traffic->SpawnConcreteVehicleForRace(car, GetDriverVehicleSpawnPosition(),
                                                                          PlayerRacerTag, false)
                                   : nullptr;
    // Without a car StartRace is not reached, so this set-up does not allow traffic again; DeInit
    // does.
    if (!vehicle) {
        engine::Log::Error("RaceManager: no race car to put the player in");
        co_return;
    }
    playerDrivableVehicle = vehicle;
    if (const auto* start = currentRace->GetStartPoint()) vehicle->Owner().SetRotation(start->Rotation());
    auto* interactions = PlayerInteractionsManager::Instance.TryGet();
    if (interactions) {
        // A player on foot is first moved to the car's exit position, so he gets in from beside
        // it.
        if (auto* player = interactions->Player.TryGet(); player && !interactions->inVehicle)
            interactions->TeleportPlayerToPosition(vehicle->GetExitPosition(false), vehicle->Owner().Rotation());
        // Set before GetIntoVehicle, so the car to enter is already the current one when that call
        // runs.
        interactions->LastDrivableVehicle = vehicle;
        interactions->GetIntoVehicle();
    }
    // Named: a lambda with copied captures inside a co_await expression is destroyed twice by this compiler.
    const auto seated = [ref = playerDrivableVehicle] { return !ref || ref->Controller() != nullptr; };
    // Waits for a controller, which the block below acts on. The wait also ends if the car is
    // destroyed, and the next line then gives up the set-up.
    co_await engine::Until(seated);
    if (!playerDrivableVehicle) co_return;

    // Holds the car on the line until StartRace releases it after the countdown.
    RaceUtils::BlockVehicleControl(CarController(), true);
    co_await engine::Seconds(OnTheLine);
    playerRacer = std::make_shared<Racing::Racer>(vehicle, PlayerName);
    if (auto* standings = RacePositionController::Instance()) standings->AddItem(playerRacer, true);
    StartRoutine(StartRace());
}

engine::Routine RaceManager::StartRace() {
    // Raised before the wait, so listeners learn of the start while the countdown is still ahead.
    SetRaceState(RaceState::Start);
    SetRadio(false);
    const auto* screens = Racing::UiRaceManager::TryInstance();
    // The screens set the length of the wait; without them the race starts with no countdown.
    co_await engine::Seconds(screens ? screens->CountdownLength() : 0.0f);
    SetRadio(true);
    // From here PhysicsStep tracks the player, and the arrow refresh below is passed true.
    SetRaceState(RaceState::Race);
    AllowTraffic(true);
    RaceUtils::BlockVehicleControl(CarController(), false);
    AddAutopilotsForRacers();
    // The marker is made once, at the first checkpoint; MoveHighlighter then carries it from point
    // to point.
    if (nextPointHighlighterPrefab && !checkPoints.empty())
        if (auto* first = CheckPoint(0))
            nextPointHighlighter = &engine::Instantiate(nextPointHighlighterPrefab, first->Position());
    RaceUtils::RefreshCheckPointArrow(CheckPoint(checkpointIndex), currentRaceState == RaceState::Race);
}

void RaceManager::AddAutopilotsForRacers() {
    // Both StartRace and DeInit come here. The flag keeps a racer from getting a second autopilot
    // when a started race is closed.
    if (isAutopiloted) return;
    isAutopiloted = true;
    auto* traffic = TrafficService();
    if (!traffic) return;
    std::vector<engine::SceneObject*> points;
    for (const auto& p : checkPoints)
        if (auto* o = p.TryGet()) points.push_back(o);
    for (const auto& racer : racers)
        if (racer && racer->GetDrivableVehicle()) traffic->AddAutopilotForRacer(racer, points, laps);
}

Vehicle::VehicleController* RaceManager::CarController() const {
    auto* vehicle = playerDrivableVehicle.TryGet();
    return vehicle ? vehicle->Controller() : nullptr;
}

void RaceManager::SetRadio(bool on) const {
    auto* interactions = PlayerInteractionsManager::Instance.TryGet();
    const auto* vehicle = playerDrivableVehicle.TryGet();
    const auto* model = vehicle ? vehicle->SpecificPrefab() : nullptr;
    auto* radio = RadioManager::Instance();
    // The radio is touched just when the player sits in a vehicle and the race car's model has
    // one.
    if (!interactions || !interactions->inVehicle || !model || !model->HasRadio || !radio) return;
    on ? radio->EnableRadio() : radio->DisableRadio();
}

// ---------------------------------------------------------------------------------------------------- cutscenes

void RaceManager::EnterToCutscene() {
    if (auto* cutscene = enterCutsceneManager.TryGet()) {
        // Both callbacks lead to the same next step, so the chain goes on whichever one the
        // cutscene calls. With no cutscene set, that step runs at once.
        cutscene->Init([this] { ExitFromCutscene(); }, [this] { ExitFromCutscene(); });
        return;
    }
    ExitFromCutscene();
}

void RaceManager::ExitFromCutscene() {
    if (auto* cutscene = exitCutsceneManager.TryGet()) {
        cutscene->Init([this] { Callback(); }, [this] { Callback(); });
        return;
    }
    Callback();
}

// The end of the cutscene chain. It just logs, as PlayerSetUp moves on by its own delays.
void RaceManager::Callback() { engine::Log::Info("Callback"); }

// ---------------------------------------------------------------------------------------------------- racing

engine::SceneObject* RaceManager::CheckPoint(int index) const {
    // Out of range gives null, which also covers a race without checkpoints, where index 0 is
    // already too high.
    if (index < 0 || index >= static_cast<int>(checkPoints.size())) return nullptr;
    return checkPoints[static_cast<size_t>(index)].TryGet();
}

void RaceManager::PhysicsStep() {
    if (currentRaceState != RaceState::Race) return;
    auto* vehicle = playerDrivableVehicle.TryGet();
    // QuitRace takes the tag off the car, so a car that has left the race is no longer tracked.
    if (!vehicle || !vehicle->Owner().CompareTag(PlayerRacerTag) || checkPoints.empty()) return;
    TrackPlayer();
}

void RaceManager::TrackPlayer() {
    const auto* point = CheckPoint(checkpointIndex);
    if (!point) return;
    distanceToPoint = glm::distance(playerDrivableVehicle->Owner().Position(), point->Position());
    // The standings get the values for the point being driven to, before the index moves on; the
    // next step reports the new one.
    if (playerRacer) {
        playerRacer->SetLap(lapIndex);
        playerRacer->SetWaypointIndex(checkpointIndex);
        playerRacer->SetDistanceToPoint(distanceToPoint);
    }
    if (distanceToPoint >= CheckDistance) return;
    // Wraps to 0 after the last checkpoint: with four of them, reaching index 3 gives 0 and
    // completes the lap there.
    checkpointIndex = (checkpointIndex + 1) % static_cast<int>(checkPoints.size());
    MoveHighlighter();
    // The lap is raised just on a wrap, because the second test is skipped otherwise. With two
    // laps the first wrap gives 1 and the race goes on; the second gives 2 and ends it.
    if (checkpointIndex == 0 && ++lapIndex == laps) {
        // Entered before Finish, so the player's row is handed over before listeners hear that the
        // race has ended.
        if (auto* screens = Racing::UiRaceManager::TryInstance(); screens && playerRacer)
            screens->AddItemToResultTable(*playerRacer, true);
        Finish();
    }
    // After Finish the state is no longer Race, so this passes false and does not ask for the
    // arrow again.
    RaceUtils::RefreshCheckPointArrow(CheckPoint(checkpointIndex), currentRaceState == RaceState::Race);
}

void RaceManager::MoveHighlighter() {
    auto* marker = nextPointHighlighter.TryGet();
    if (const auto* point = CheckPoint(checkpointIndex); marker && point) marker->SetPosition(point->Position());
}

// ---------------------------------------------------------------------------------------------------- the end

void RaceManager::Finish() {
    // This pause lasts until DeInit, which resumes the game when it finds the state at Finish.
    GameplayUtils::PauseGame();
    // Tags and marker are cleared before the state changes, so listeners of Finish find the race
    // already taken down.
    QuitRace();
    SetRaceState(RaceState::Finish);
    RaceUtils::BlockVehicleControl(CarController(), true);
}

void RaceManager::QuitRace() {
    RaceUtils::RefreshCheckPointArrow(nullptr, false);
    if (auto* marker = nextPointHighlighter.TryGet()) engine::Engine::Current().Destroy(*marker);
    nextPointHighlighter = nullptr;
    // The cars stay in the world and just lose their race tags. The list is kept, because DeInit
    // may still give its racers autopilots.
    for (const auto& racer : racers)
        if (auto* vehicle = racer ? racer->GetDrivableVehicle() : nullptr) vehicle->Owner().SetTag(NoTag);
    if (auto* vehicle = playerDrivableVehicle.TryGet()) vehicle->Owner().SetTag(NoTag);
}

void RaceManager::DeInit() {
    AllowTraffic(true);
    // A finished race has already been through QuitRace and holds the game paused, so it needs
    // just the resume. One left earlier needs the clean-up and has no pause of its own to lift.
    // The state is read here before it is reset below.
    if (currentRaceState == RaceState::Finish)
        GameplayUtils::ResumeGame();
    else
        QuitRace();
    SetRaceState(RaceState::BeforeStart);
    // Frees the car after a finish, or when the race is left during the countdown.
    RaceUtils::BlockVehicleControl(CarController(), false);
    // Stops a set-up or countdown still waiting, which would otherwise go on to spawn the car or
    // start the race after it was closed.
    StopAllRoutines();
    // If the race never started, the rivals still stand on the grid without drivers and get their
    // autopilots now.
    AddAutopilotsForRacers();
}

void RaceManager::SetRaceState(RaceState raceState) {
    // Stored before the event, so a listener that asks the manager sees the same state it was
    // sent.
    currentRaceState = raceState;
    OnRaceStateChanged.Raise(raceState);
}

}  // namespace Game
