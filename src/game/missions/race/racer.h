#pragma once
// The entrants of a street race and their standings: each racer keeps the lap, the checkpoint it drives to and
// its distance to it, and the standings sort by those three every frame.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"

namespace Game::Vehicle {
class DrivableVehicle;
}

namespace Game::Racing {

enum class RaceState { BeforeStart = 0, Start = 1, Race = 2, Finish = 3 };

using RaceStateChanged = engine::Event<RaceState>;
/// The place just given and the player's place (0 while he has not finished).
using RacerFinished = engine::Event<int, int>;

class Racer {
public:
    Racer() = default;
    Racer(Vehicle::DrivableVehicle* vehicle, std::string name);

    engine::Template vehiclePrefab;  ///< in an authored race: what to spawn
    engine::Ref<Vehicle::DrivableVehicle> drivableVehicle;
    std::string driverName;
    int lap = 0;
    int waypointIndex = 0;
    float distanceToPoint = 0;  ///< m

    void SetLap(int value) { lap = value; }
    void SetWaypointIndex(int value) { waypointIndex = value; }
    void SetDistanceToPoint(float value) { distanceToPoint = value; }
    Vehicle::DrivableVehicle* GetDrivableVehicle() const { return drivableVehicle.TryGet(); }
    const std::string& GetRacerName() const { return driverName; }
    /// Negative when this racer ranks ahead of `obj`: more laps, then a later checkpoint, then nearer to it.
    int CompareTo(const Racer& obj) const;
};

using RacerRef = std::shared_ptr<Racer>;

class RacePositionController : public engine::Component {
public:
    /// The one in the scene, found on first use and kept; null when there is none.
    static RacePositionController* Instance();

    const RacerRef& AddItem(RacerRef racer, bool isPlayer);
    int GetIndexOfItem(const Racer* racer) const;
    const RacerRef& GetPlayerRacer() const { return playerRacer; }
    const std::vector<RacerRef>& GetRaceTable() const { return raceTable; }
    void Clear();
    /// Standings order; the frame step runs it.
    void Sort();

protected:
    void OnDestroy() override;
    void FrameStep() override { Sort(); }

private:
    std::vector<RacerRef> raceTable;
    RacerRef playerRacer;
};

}  // namespace Game::Racing
