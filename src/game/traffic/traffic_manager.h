#pragma once
// The scene's traffic: the road and sidewalk points of the level bucketed by sector, the lane operations over
// them, and the spawner that twice a second puts at most one car and one pedestrian at a point of an active
// sector outside the circle round the viewer, within the caps.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/math.h"
#include "engine/math/random.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/template.h"
#include "game/core/dictionary.h"
#include "game/core/slow_update_proc.h"
#include "game/missions/race/racer.h"
#include "game/traffic/prefab_distribution.h"
#include "game/traffic/road_point.h"

namespace engine {
class Collider;
class Rigidbody;
class SceneObject;
}  // namespace engine
namespace Game {
class BaseNPC;
}
namespace Game::Vehicle {
class DrivableVehicle;
}

namespace Game::Traffic {

class TrafficDriver;
class CivilianWeightObject;

/// A lane's two ends.
struct LaneEnds {
    engine::Vec3 Start{0};
    engine::Vec3 End{0};
};

class TrafficManager : public engine::Component {
public:
    using SpawnAtPoint = int (TrafficManager::*)(RoadPoint& point);
    using SectorBuckets = Dictionary<int, std::vector<RoadPoint*>>;

    static constexpr float LinePointUpShift = 0.5f;  ///< m road lanes ride above their points
    static constexpr float NodesMaxDistance = 50;    ///< m, the longest link the export leaves whole
    static constexpr float StartDelay = 10;          ///< s after the level starts
    static constexpr float SpawnPeriod = 0.5f;       ///< s between spawn ticks
    static constexpr float PedestrianClearance = 2;  ///< m a pedestrian's lane start must be free
    static constexpr int PoolSize = 5;               ///< copies made ahead of every template

    // The points come from these lists when asked, else from the road-map texts of the level.
    bool useRoadPointsList = false;
    RoadPointList roadPointsList;
    bool usePedestrainPointsList = false;
    RoadPointList PedestrainPointsList;
    std::string SerializedMapForVehicle;
    std::string SerializedMapForPedestrian;

    engine::LayerMask CollisionDetectionLayes;  ///< what a spawn position must be free of
    float RoadLineSize = 3;                     ///< m, one road lane
    float SideWalkLineSize = 0.3f;              ///< m, one sidewalk lane

    engine::Template TrafficDriverPrefab;
    engine::Template AutopilotPrefab;             ///< the police car's driver
    engine::Template RacerAutopilotPrefab;        ///< a race entrant's driver; the police one when unset
    engine::Template TransformerAutopilotPrefab;  ///< the driver of a robot riding as a car
    std::vector<engine::Template> VehiclesPrefab;
    std::vector<engine::Template> CopVehiclesPrefab;
    std::vector<engine::Template> TransformerVehiclesPrefab;  ///< cars with a robot's car form (`CarTransformer`)
    std::vector<engine::Template> OnlyPlayerVehicles;
    /// Who sits at the wheel of each vehicle template; without it the cars drive with an empty seat.
    engine::Ref<Traffic::VehicleDriversWeight> VehicleDriversWeight;

    int MaxCountVehicles = 10;
    int MaxCountPedestrians = 10;
    bool DebugShowLines = false;
    engine::Ref<engine::SceneObject> CiviliansWeightPoints;
    float CopsSpawnCooldown = 1;  ///< s
    int CopsPerStar = 1;
    /// s after the transformer cap was last reached before the next one comes; below 1 none comes outside a
    /// fast-spawn area.
    float TransformerSpawnCooldown = 0;
    int TransformersMaxCountOnHighLevel = 3;  ///< a multiple of 3: the cap from level 17 on

    /// Raises "TrafficManager is not initialized" when none is registered.
    static TrafficManager& Instance();
    static TrafficManager* TryInstance();
    /// The cars and the passers-by draw from a stream of their own, seeded from the game's seed when the manager
    /// is made: a building or a prop more in the city then does not reshuffle the traffic.
    static engine::Random& Dice();

    /// The deferred start: reads the texts, builds the mixes, makes the pools.
    void AwakeDeferred();
    bool Awaked() const { return awaked; }

    static void AddPoints(const RoadPointList& points, SectorBuckets& buckets, std::vector<RoadPoint*>& list);

    // ---- spawning and counting
    void SlowUpdate();
    int SpawnTraffic(int count, SectorBuckets& buckets, SpawnAtPoint spawn);
    int SpawnVehicleAtPoint(RoadPoint& point);
    int SpawnPedestrtianAtPoint(RoadPoint& point);
    bool CheckCopsSpawn();
    void TakePedestrianSlot(BaseNPC* npc);
    void FreePedestrianSlot() { --currentPedestrianCount; }
    void TakeCopVehicleSlot() { ++currentCopsVehicleCount; }
    void FreeCopVehicleSlot() { --currentCopsVehicleCount; }
    void TakeTransformerVehicleSlot() { ++currentTransformersCount; }
    void FreeTransformerVehicleSlot() { --currentTransformersCount; }
    /// The transformer cap for the player's level: a third of the top one below level 9, two thirds to 16.
    int TransformersMaxCount() const;
    /// Stores the top cap rounded down to a multiple of 3.
    void SetTransformersMaxCount(int value);
    /// The next transformer waits a full cool-down from now (the player has just come back to life).
    void ResetTransformersSpawnTime();
    /// No cool-down to speak of while the player is in a fast-spawn area.
    void UpdateTransformerSpawnRate();
    void TrafficVehicleOutOfRange(Vehicle::DrivableVehicle& vehicle);
    void ChangeTrafficDensity(float value);

    void AllowSpawnTraffic(bool allow);
    void ClearTraffic();
    void CalmDownCops();
    /// A car of that template at `position` for a race, counted as traffic, tagged `tag`, with a seated driver when
    /// asked; null without a pool.
    Vehicle::DrivableVehicle* SpawnConcreteVehicleForRace(const engine::Template& vehicle, const engine::Vec3& position,
                                                          const std::string& tag, bool withDriver);
    /// Puts a race autopilot in the racer's car to drive `wayPoints` for `rounds` laps.
    void AddAutopilotForRacer(const Racing::RacerRef& racer, const std::vector<engine::SceneObject*>& wayPoints,
                              int rounds);
    /// A traffic driver for a car left on the road (a race car after its finish); none in a sector without roads.
    void AddTrafficDriverForVehicle(Vehicle::DrivableVehicle& vehicle);

    // ---- lanes and routing
    LaneEnds CalcTargetPoint(const RoadPoint& from, const RoadPoint& to, int lane) const {
        return RoadLaneEnds(from, to, lane, RoadLineSize);
    }
    /// A road lane of that width: pulled back by two lane widths a junction lane, lifted off the points.
    static LaneEnds RoadLaneEnds(const RoadPoint& from, const RoadPoint& to, int lane, float laneWidth);
    LaneEnds CalcTargetSidewalkPoint(const RoadPoint& from, const RoadPoint& to, int lane) const;
    static engine::Vec3 CrossRoadShift(const RoadPoint& point, const engine::Vec3& direction, float shift);
    /// The lane offset direction at a point seen from the opposite point, and the bend factor.
    static std::pair<engine::Vec3, float> LineNormal(const RoadPoint& point, const RoadPoint& opposite);
    static float CalculateSpacerLineWidth(const RoadPoint& first, const RoadPoint& second);
    /// Lanes each way between two points. A junction point counts those of its widest street, so a segment with a
    /// junction at one end has the lanes of its other end: a narrow street's second lane lies over its kerb.
    static int SegmentLanes(const RoadPoint& from, const RoadPoint& to);
    /// On to the next segment at the end of the one from `from` to `to`.
    static void GetNextRoute(const RoadPoint*& from, const RoadPoint*& to, int& lane);
    static RoadPoint* BestDestinationPoint(const RoadPoint& point);
    const RoadPoint* FindClosestPedestrianPoint(const engine::Vec3& position) const;
    /// The shortest way along the road graph from the road point nearest `from` to the one nearest `to`; empty
    /// without road points. The city's walking mesh lets paths through parks and alleys no car fits, so cars on a
    /// chase take the roads.
    std::vector<const RoadPoint*> RoadRoute(const engine::Vec3& from, const engine::Vec3& to) const;
    /// The ends of that lane on every segment of the road route, in order: the way a car drives it, cutting
    /// across each junction from the lane it leaves to the lane it takes.
    std::vector<engine::Vec3> LaneRoute(const engine::Vec3& from, const engine::Vec3& to, int lane) const;

    // ---- what it holds
    const std::vector<RoadPoint*>& RoadPoints() const { return listRoadPoints; }
    /// From here on the point lists are in use and must stay as they are.
    bool GraphsLoaded() const { return graphsLoaded; }
    const std::vector<RoadPoint*>& SidewalkPoints() const { return listPointsSidewalk; }
    const SectorBuckets& SectorToRoadPoints() const { return sectorToRoadPoints; }
    const SectorBuckets& SectorToSidewalkPoints() const { return sectorToSidewalkPoints; }
    const Dictionary<int, PrefabDistribution>& SectorToPedestrianDestribution() const {
        return sectorToPedestrianDestribution;
    }
    const std::vector<engine::Ref<Vehicle::DrivableVehicle>>& SpawnedVehicles() const { return spawnedVehicle; }
    const std::vector<engine::Ref<BaseNPC>>& SpawnedNpcs() const { return spawnedNpcs; }
    int CurrentVehicleCount() const { return currentVehicleCount; }
    int CurrentPedestrianCount() const { return currentPedestrianCount; }
    int CurrentCopsVehicleCount() const { return currentCopsVehicleCount; }
    int CurrentTransformersCount() const { return currentTransformersCount; }
    int MaxCopsVehicle() const { return maxCopsVehicle; }
    int CurrStarsCount() const { return currStarsCount; }
    bool IsAllowedSpawnTraffic() const { return isAllowedSpawnTraffic; }

    // Sector mixes of the pedestrians.
    void InitDistribution();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void PhysicsStep() override;

private:
    static LaneEnds LaneOf(const RoadPoint& from, const RoadPoint& to, int lane, float width, float shift);
    /// The lanes 1..count from a random one, wrapping; the first for which `free` holds, or 0.
    static int FreeLane(int count, const std::function<bool(int lane)>& free);
    bool SphereFree(const engine::Vec3& at, float radius) const;
    void LoadGraph(const std::string& text, const char* missing, RoadPointList& storage, SectorBuckets& buckets,
                   std::vector<RoadPoint*>& list);
    void PreInitPrefabs();
    void LoadGraphs();
    void SeatDriver(Vehicle::DrivableVehicle& vehicle, const engine::Template& vehicleTemplate);
    void OnVehicleReturn(engine::SceneObject& vehicle);
    void TurnOnPlayer(BaseNPC& npc);
    void OnNpcReturn(engine::SceneObject& npc);
    void OnTakenNpcReturn(engine::SceneObject& npc);
    /// Sends one walker out of sight back to its pool, never `keep`.
    void MakeRoomOnFoot(const BaseNPC* keep);
    void ReleaseDriverOf(engine::SceneObject& vehicle);
    void OnCopAutopilotReturn(engine::SceneObject& autopilot);
    void OnRaceAutopilotReturn(engine::SceneObject& autopilot);
    void OnTransformerAutopilotReturn(engine::SceneObject& autopilot);
    /// Which kind of car the next spawn is: a transformer when its turn has come and the cap allows, police while
    /// the player is wanted, else a civilian.
    enum class SpawnKind { Civilian, Police, Transformer };
    SpawnKind NextSpawnKind();
    void StartTransformer(Vehicle::DrivableVehicle& vehicle, engine::Rigidbody& body, const engine::SceneObject& seat);
    const engine::Template& RacerAutopilot() const {
        return RacerAutopilotPrefab ? RacerAutopilotPrefab : AutopilotPrefab;
    }
    bool PlayerSitsIn(const Vehicle::DrivableVehicle& vehicle) const;

    RoadPointList roadStorage, sidewalkStorage;
    SectorBuckets sectorToRoadPoints, sectorToSidewalkPoints;
    std::vector<RoadPoint*> listRoadPoints, listPointsSidewalk;
    Dictionary<int, PrefabDistribution> sectorToPedestrianDestribution;
    std::vector<engine::Ref<CivilianWeightObject>> civilianWeightObjects;

    int currentVehicleCount = 0;
    int currentCopsVehicleCount = 0;
    int currentTransformersCount = 0;
    float lastTransformerSpawnTime = 0;  ///< game time, s
    float deffTransformerSpawnTime = 0;  ///< the authored cool-down
    int currentPedestrianCount = 0;
    int maxCopsVehicle = 0;
    int currStarsCount = 0;
    float lastCopsSpawnTime = 0;  ///< game time, s
    std::vector<engine::Ref<Vehicle::DrivableVehicle>> spawnedVehicle;
    std::vector<engine::Ref<BaseNPC>> spawnedNpcs;
    std::vector<int> currentActiveSectors;
    mutable std::vector<engine::Collider*> arrayForOverlapSphereNonAlloc;  ///< kept, so a spawn test allocates nothing
    GlobalComponent::SlowUpdateProc slowUpdateProc;
    bool awaked = false;
    bool graphsLoaded = false;
    bool isAllowedSpawnTraffic = true;
};

}  // namespace Game::Traffic
