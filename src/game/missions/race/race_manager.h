#pragma once
// The street race of the game scene: sets up the race a quest asks for, spawns the field and the player's car on
// the grid, counts down, follows the player round the checkpoints and ends the race at his finish or when the
// quest gives up.
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"
#include "game/missions/race/racer.h"

namespace engine {
class SceneObject;
}
namespace Game::GlobalComponent {
class ControlableObjectRespawner;
class CutsceneManager;
}  // namespace Game::GlobalComponent
namespace Game::Vehicle {
class DrivableVehicle;
class VehicleController;
}  // namespace Game::Vehicle

namespace Game {

class Race;

class RaceManager : public engine::Component {
public:
    using RaceState = Racing::RaceState;

    static constexpr float CheckDistance = 30.0f;  ///< m: closer than this reaches a checkpoint
    static constexpr float SetUpDelay = 0.5f;      ///< s after the yes before the cutscene
    static constexpr float AfterCutscene = 1.0f;   ///< s
    static constexpr float OnTheLine = 6.0f;       ///< s seated and held before the countdown

    engine::Template nextPointHighlighterPrefab;
    engine::Ref<GlobalComponent::ControlableObjectRespawner> garage;
    engine::Template defaultRaceCar;  ///< the player's car when the scene has no garage
    std::vector<engine::Ref<Race>> races;
    engine::Ref<GlobalComponent::CutsceneManager> enterCutsceneManager;
    engine::Ref<GlobalComponent::CutsceneManager> exitCutsceneManager;

    /// Every state change; emptied when the manager is destroyed.
    static Racing::RaceStateChanged OnRaceStateChanged;

    /// Raises "RaceManager is not initialized" when none has registered.
    static RaceManager& Instance();
    static RaceManager* TryInstance();

    void InitRace(int raceNumber);
    void DeInit();
    void Finish();
    void QuitRace();
    void SetRaceState(RaceState raceState);
    void AddAutopilotsForRacers();
    int GetLaps() const { return laps; }
    int GetCurrentLap() const { return lapIndex; }
    Race* GetCurrentRace() const { return currentRace.TryGet(); }
    RaceState GetRaceState() const { return currentRaceState; }
    engine::Vec3 GetDriverVehicleSpawnPosition() const;
    Vehicle::DrivableVehicle* PlayerVehicle() const { return playerDrivableVehicle.TryGet(); }
    const std::vector<engine::Vec3>& VehicleSpawnPositions() const { return vehicleSpawnPositions; }
    const std::vector<Racing::RacerRef>& Racers() const { return racers; }
    int CheckpointIndex() const { return checkpointIndex; }
    engine::SceneObject* NextPointHighlighter() const { return nextPointHighlighter.TryGet(); }
    void EnterToCutscene();
    void ExitFromCutscene();
    void Callback();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void PhysicsStep() override;

private:
    void SpawnRacers();
    engine::Routine PlayerSetUp();
    engine::Routine StartRace();
    engine::Template RaceCarTemplate() const;
    Vehicle::VehicleController* CarController() const;
    void SetRadio(bool on) const;
    void TrackPlayer();
    void MoveHighlighter();
    engine::SceneObject* CheckPoint(int index) const;

    RaceState currentRaceState = RaceState::BeforeStart;
    engine::Ref<engine::SceneObject> nextPointHighlighter;
    engine::Ref<Vehicle::DrivableVehicle> playerDrivableVehicle;
    engine::Ref<Race> currentRace;
    std::vector<Racing::RacerRef> racers;
    bool isAutopiloted = false;
    std::vector<engine::Vec3> vehicleSpawnPositions;
    std::vector<engine::Ref<engine::SceneObject>> checkPoints;
    int checkpointIndex = 0;
    float distanceToPoint = 0;
    int laps = 1;
    int lapIndex = 0;
    Racing::RacerRef playerRacer;
};

}  // namespace Game
