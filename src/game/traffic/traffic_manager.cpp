/*
 * Keeps the active sectors supplied with vehicles and walkers. The road and sidewalk graphs are
 * sorted into buckets by sector, and a slow update then asks SpawnTraffic for at most one vehicle
 * and one walker at a time. It looks for a point away from the centre and hands it to a spawn
 * method, which takes the objects from the pool. Hooks on the pooled objects undo the bookkeeping
 * when they go back, so the counters and the lists of spawned objects stay right only while each
 * way in has its matching hook.
 */
#include "game/traffic/traffic_manager.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/camera/camera_manager.h"
#include "game/combat/factions.h"
#include "game/core/hazards.h"
#include "game/core/pool_manager.h"
#include "game/core/quality_manager.h"
#include "game/core/sector_manager.h"
#include "game/npc/base_npc.h"
#include "game/npc/base_status_npc.h"
#include "game/npc/driver_status.h"
#include "game/npc/simple_humanoid_controller.h"
#include "game/npc/smart_humanoid_controller.h"
#include "game/player/player.h"
#include "game/player/player_info_manager.h"
#include "game/player/player_interactions_manager.h"
#include "game/player/player_manager.h"
#include "game/player/water_sensor.h"
#include "game/traffic/autopilot.h"
#include "game/traffic/road_map_text.h"
#include "game/traffic/traffic_driver.h"
#include "game/traffic/transformer_autopilot.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/dummy_driver.h"
#include "game/vehicles/robot/car_transformer.h"
#include "game/vehicles/vehicle_specific.h"
#include "game/vehicles/vehicle_status.h"

namespace Game::Traffic {

using engine::SceneObject;
using engine::Vec3;
using GlobalComponent::PoolManager;
using GlobalComponent::SectorManager;
using Vehicle::DrivableVehicle;

namespace {

engine::Ref<TrafficManager> g_instance;

constexpr uint64_t kDiceStream = 0x7261ff1c;   ///< told apart from the game's shared stream
constexpr float kStarsPerValue = 0.5f;         ///< wanted stars per point of police hostility
constexpr float kCopsWantedValue = -2;         ///< police value at or below which police cars come
constexpr int kTransformerMidLevel = 9;        ///< from this level two thirds of the transformer cap come
constexpr int kTransformerTopLevel = 16;       ///< past this level all of it
constexpr float kFastTransformerCooldown = 1;  ///< s in a fast-spawn area; a shorter authored cool-down means none

float Now() { return static_cast<float>(engine::Time::GameTime()); }

// Drops references whose object is gone along with the one asked for.
template <class T>
void Forget(std::vector<engine::Ref<T>>& list, const SceneObject& object) {
    std::erase_if(list, [&](const engine::Ref<T>& r) {
        const T* t = r.TryGet();
        return !t || &t->Owner() == &object;
    });
}

/// A chase car enters at speed along its lane: heading away from the viewer at the edge of the live sectors, it
/// would leave them within a second and be taken away before it ever turned for the player.
bool HeadsTowards(const LaneEnds& lane, const Vec3& viewer) {
    return glm::dot(engine::Flat(lane.End - lane.Start), engine::Flat(viewer - lane.Start)) > 0;
}

// Points on top of each other or straight above one another give no heading, and normalising that
// would fail, so the identity is returned.
engine::Quat Facing(const Vec3& from, const Vec3& to) {
    const Vec3 ahead = engine::Flat(to - from);
    return glm::length(ahead) > 1e-5f ? engine::LookRotation(glm::normalize(ahead)) : engine::kIdentity;
}

}  // namespace

TrafficManager& TrafficManager::Instance() {
    if (auto* m = g_instance.TryGet()) return *m;
    throw std::runtime_error("TrafficManager is not initialized");
}

TrafficManager* TrafficManager::TryInstance() { return g_instance.TryGet(); }

// One generator serves the routing, lane choice and spawning here, so an extra draw anywhere
// shifts the results of all later ones.
engine::Random& TrafficManager::Dice() {
    static engine::Random dice;
    return dice;
}

void TrafficManager::OnCreate() {
    // The first manager stays the instance; a later one does not push it out.
    if (!g_instance) g_instance = this;
    if (auto* game = engine::Engine::TryCurrent()) Dice().Seed(game->Seed() ^ kDiceStream);
    // The lanes are there from the start, for the passers-by placed before the traffic wakes.
    LoadGraphs();
    Invoke([this] { AwakeDeferred(); }, StartDelay);
    // Looks the manager up at each call instead of capturing `this`, so a call after its end does
    // nothing. A negative number leaves that cap alone: (-1, 20) changes only the walkers.
    QualityManager::TrafficCapsSink() = [](int vehicles, int pedestrians) {
        auto* manager = TryInstance();
        if (!manager) return;
        if (vehicles >= 0) manager->MaxCountVehicles = vehicles;
        if (pedestrians >= 0) manager->MaxCountPedestrians = pedestrians;
    };
}

void TrafficManager::OnDestroy() {
    // Only the manager that is the instance clears the sink, so the end of a second one does not
    // cut off the first.
    if (g_instance.TryGet() == this) {
        g_instance = {};
        QualityManager::TrafficCapsSink() = nullptr;
    }
}

void TrafficManager::PhysicsStep() {
    // Before AwakeDeferred has run, slowUpdateProc has no update to call.
    if (awaked) slowUpdateProc.ProceedOnFixedUpdate();
}

// ---------------------------------------------------------------------------------------------------- start

void TrafficManager::AddPoints(const RoadPointList& points, SectorBuckets& buckets, std::vector<RoadPoint*>& list) {
    const auto* sectors = SectorManager::TryInstance();
    for (const auto& p : points.Points()) {
        list.push_back(p.get());
        // The key -1 without a sector manager has to match the one FindClosestPedestrianPoint
        // looks up.
        buckets[sectors ? sectors->GetSector(p->Point) : -1].push_back(p.get());
    }
}

void TrafficManager::LoadGraph(const std::string& text, const char* missing, RoadPointList& storage,
                               SectorBuckets& buckets, std::vector<RoadPoint*>& list) {
    if (text.empty()) {
        engine::Log::Error("{}", missing);
        return;
    }
    std::string why;
    auto read = RoadMapText::Read(text, &why);
    if (!read) {
        // A damaged text is as good as none: the level goes on without that traffic.
        engine::Log::Error("{} ({})", missing, why);
        return;
    }
    // The text is moved into its lasting storage first, because the buckets and the list keep bare
    // pointers to points that the storage owns.
    storage = std::move(*read);
    AddPoints(storage, buckets, list);
}

void TrafficManager::LoadGraphs() {
    // Called both at creation and at the delayed start; a second pass would enter each point
    // twice. The flag is set before loading, so a failed load is not tried again.
    if (graphsLoaded) return;
    graphsLoaded = true;
    if (useRoadPointsList)
        AddPoints(roadPointsList, sectorToRoadPoints, listRoadPoints);
    else
        LoadGraph(SerializedMapForVehicle, "Missing SerializedMapForVehicle", roadStorage, sectorToRoadPoints,
                  listRoadPoints);
    if (usePedestrainPointsList)
        AddPoints(PedestrainPointsList, sectorToSidewalkPoints, listPointsSidewalk);
    else
        LoadGraph(SerializedMapForPedestrian, "Missing SerializedMapForPedestrian", sidewalkStorage,
                  sectorToSidewalkPoints, listPointsSidewalk);
}

// The order matters. The graphs and markers have to be in place before InitDistribution reads
// them, and `awaked` comes last because it lets PhysicsStep start the updates.
void TrafficManager::AwakeDeferred() {
    if (awaked) return;
    if (!g_instance) g_instance = this;
    LoadGraphs();
    slowUpdateProc = GlobalComponent::SlowUpdateProc([this] { SlowUpdate(); }, SpawnPeriod);
    civilianWeightObjects.clear();
    if (auto* markers = CiviliansWeightPoints.TryGet())
        for (auto* marker : markers->GetAllInChildren<CivilianWeightObject>(true))
            civilianWeightObjects.emplace_back(marker);
    InitDistribution();
    PreInitPrefabs();
    // Keeps the authored cool-down, since UpdateTransformerSpawnRate overwrites
    // TransformerSpawnCooldown from the first slow update on.
    deffTransformerSpawnTime = TransformerSpawnCooldown;
    SetTransformersMaxCount(TransformersMaxCountOnHighLevel);
    awaked = true;
}

// Registers whatever the traffic may later take from the pool, including the robots that the
// transformer cars name. Without a pool it does nothing.
void TrafficManager::PreInitPrefabs() {
    auto* pool = PoolManager::TryInstance();
    if (!pool) return;
    for (const engine::Template* t : {&TrafficDriverPrefab, &AutopilotPrefab, &TransformerAutopilotPrefab})
        if (*t) pool->InitPoolingPrefab(*t, PoolSize);
    for (const auto* list : {&VehiclesPrefab, &CopVehiclesPrefab, &TransformerVehiclesPrefab, &OnlyPlayerVehicles})
        for (const engine::Template& t : *list) pool->InitPoolingPrefab(t, PoolSize);
    for (const engine::Template& t : TransformerVehiclesPrefab)
        if (const auto* form = t.Proto<Vehicle::CarTransformer>(); form && form->NPCRobotPrefab)
            pool->InitPoolingPrefab(form->NPCRobotPrefab, PoolSize);
    for (const auto& marker : civilianWeightObjects)
        if (auto* m = marker.TryGet())
            for (const auto& chance : m->Distribution.Chances) pool->InitPoolingPrefab(chance.Prefab, PoolSize);
}

// Gives sectors their mix of walkers in two passes. Each marker first fills its own sector and the
// ones around it; sectors with sidewalk points that are still without a mix then get one blended
// from the nearest markers. The table is cleared first, so it can be built anew.
void TrafficManager::InitDistribution() {
    sectorToPedestrianDestribution.Clear();
    const auto* sectors = SectorManager::TryInstance();
    if (!sectors) return;
    auto* pool = PoolManager::TryInstance();
    for (const auto& ref : civilianWeightObjects) {
        const CivilianWeightObject* marker = ref.TryGet();
        if (!marker) continue;
        const int s = sectors->GetSector(marker->Owner().Position());
        // Keeps a mix that is already there, whether it came from an earlier marker in this sector
        // or from one next door.
        if (!sectorToPedestrianDestribution.ContainsKey(s)) sectorToPedestrianDestribution.Set(s, marker->Distribution);
        for (const auto& chance : marker->Distribution.Chances) {
            if (!chance.Prefab || !chance.Prefab.Proto<BaseNPC>())
                engine::Log::Error("Marker '{}': '{}' is not suitable, it has no NPC", marker->Owner().Name(),
                                   chance.Prefab ? chance.Prefab.Name() : std::string("none"));
            else if (pool)
                pool->InitPoolingPrefab(chance.Prefab, GlobalComponent::PoolManager::kDefaultInitialCount);
        }
        // Neighbours without sidewalk points are left out, as no walker starts there. A neighbour
        // that already has a mix gets it averaged with this marker's, so the order of the markers
        // counts where several overlap.
        for (int around : sectors->GetAroundSectors(s)) {
            const auto* bucket = sectorToSidewalkPoints.Find(around);
            if (!bucket || bucket->empty()) continue;
            if (const PrefabDistribution* current = sectorToPedestrianDestribution.Find(around))
                sectorToPedestrianDestribution.Set(
                    around, PrefabDistribution::AverageDistribution({current, &marker->Distribution}));
            else
                sectorToPedestrianDestribution.Set(around, marker->Distribution);
        }
    }
    for (const auto& [s1, bucket] : sectorToSidewalkPoints) {
        // Sectors served by the first pass keep their mix.
        if (bucket.empty() || sectorToPedestrianDestribution.ContainsKey(s1)) continue;
        std::vector<float> distances;
        std::vector<std::pair<const PrefabDistribution*, float>> pairs;
        for (const auto& ref : civilianWeightObjects)
            if (const CivilianWeightObject* marker = ref.TryGet()) {
                const float d = sectors->DistanceInSectors(s1, sectors->GetSector(marker->Owner().Position()));
                distances.push_back(d);
                pairs.emplace_back(&marker->Distribution, d);
            }
        // The third smallest distance is the limit: distances of 1, 2, 4 and 7 keep the first
        // three. Markers tied at the limit all stay, and with one or two markers nothing is cut.
        float limit = std::numeric_limits<float>::infinity();
        if (distances.size() > 2) {
            std::sort(distances.begin(), distances.end());
            limit = distances[2];
        }
        std::erase_if(pairs, [&](const auto& p) { return p.second > limit; });
        PrefabDistribution mix = PrefabDistribution::AverageDistanceDistribution(pairs);
        if (DebugShowLines) engine::Log::Info("Sector #{}\n{}", s1, mix.GetStatusForLog());
        sectorToPedestrianDestribution.Set(s1, std::move(mix));
    }
}

// ---------------------------------------------------------------------------------------------------- spawning

void TrafficManager::SlowUpdate() {
    // A negative count would open more places than the cap holds: with a cap of 20, a count of -2
    // would let 22 walkers in.
    currentPedestrianCount = std::max(currentPedestrianCount, 0);
    // The counter grows by what SpawnTraffic reports, so the spawn methods return 1 for a success
    // and must not count it themselves.
    if (MaxCountVehicles - currentVehicleCount > 0)
        currentVehicleCount += SpawnTraffic(1, sectorToRoadPoints, &TrafficManager::SpawnVehicleAtPoint);
    if (MaxCountPedestrians - currentPedestrianCount > 0)
        currentPedestrianCount += SpawnTraffic(1, sectorToSidewalkPoints, &TrafficManager::SpawnPedestrtianAtPoint);
    UpdateTransformerSpawnRate();
}

// With a cap of 9, players below level 9 meet up to 3 transformers, levels 9 to 16 up to 6, and
// higher levels all 9.
int TrafficManager::TransformersMaxCount() const {
    const int level = PlayerInfoManager::Level();
    if (level < kTransformerMidLevel) return TransformersMaxCountOnHighLevel / 3;
    if (level <= kTransformerTopLevel) return 2 * TransformersMaxCountOnHighLevel / 3;
    return TransformersMaxCountOnHighLevel;
}

void TrafficManager::SetTransformersMaxCount(int value) {
    // Rounds down to a multiple of three so that the thirds in TransformersMaxCount come out
    // whole: 7 becomes 6, and 2 becomes 0.
    TransformersMaxCountOnHighLevel = std::max(value, 0) / 3 * 3;
}

void TrafficManager::ResetTransformersSpawnTime() { lastTransformerSpawnTime = Now(); }

// Run on each slow update, so the authored cool-down returns as soon as the player leaves the
// area.
void TrafficManager::UpdateTransformerSpawnRate() {
    TransformerSpawnCooldown = FastSpawnArea::PlayerInArea() ? kFastTransformerCooldown : deffTransformerSpawnTime;
}

// Decides what the next vehicle is to be. A transformer goes first when its turn has come and
// there is room under its cap; otherwise police come if wanted, and civilians are the fallback.
TrafficManager::SpawnKind TrafficManager::NextSpawnKind() {
    const bool transformerTurn =
        FastSpawnArea::PlayerInArea() || (deffTransformerSpawnTime >= kFastTransformerCooldown &&
                                          Now() - lastTransformerSpawnTime > TransformerSpawnCooldown);
    if (transformerTurn && TransformerAutopilotPrefab) {
        const bool belowCap = currentTransformersCount < TransformersMaxCount();
        // Asked even when a transformer is about to win, because CheckCopsSpawn also refreshes the
        // star count and the police cap.
        const bool police = CheckCopsSpawn() && AutopilotPrefab;
        if (belowCap) return SpawnKind::Transformer;
        return police ? SpawnKind::Police : SpawnKind::Civilian;
    }
    return CheckCopsSpawn() && AutopilotPrefab ? SpawnKind::Police : SpawnKind::Civilian;
}

// Tries the points of the active sectors until `count` objects have been made, and returns how
// many were. Both loops start at a random place and wrap round, so each point gets at most one
// try: with 5 sectors and a start at 3 the order is 3, 4, 0, 1, 2.
int TrafficManager::SpawnTraffic(int count, SectorBuckets& buckets, SpawnAtPoint spawn) {
    if (count == 0 || !isAllowedSpawnTraffic) return 0;
    const auto* sectors = SectorManager::TryInstance();
    if (!sectors) return 0;
    currentActiveSectors.clear();
    sectors->GetAllActiveSectorsNonAlloc(currentActiveSectors);
    const Vec3 center = sectors->DynamicWorldCenter();
    const float clear = sectors->DynamicSectorSize();
    auto& random = Dice();
    const int sectorCount = static_cast<int>(currentActiveSectors.size());
    int sum = 0;
    const int firstSector = random.Range(0, sectorCount);
    for (int i = 0; i < sectorCount; ++i) {
        auto* bucket = buckets.Find(currentActiveSectors[size_t((firstSector + i) % sectorCount)]);
        if (!bucket || bucket->empty()) continue;
        const int size = static_cast<int>(bucket->size());
        const int first = random.Range(0, size);
        for (int j = 0; j < size; ++j) {
            RoadPoint& point = *(*bucket)[size_t((first + j) % size)];
            // Points within one sector size of the centre are skipped, so nothing appears close
            // by.
            if (glm::length(point.Point - center) <= clear) continue;
            sum += (this->*spawn)(point);
            if (sum >= count) return sum;
        }
    }
    return sum;
}

// Returns a lane from 1 to `count`, or 0 when none is free. With 3 lanes and a first draw of 2 it
// tries 3, 1, 2. It stops at the first success, so whatever the test stored last belongs to the
// lane returned; the spawn methods rely on this for `ends`.
int TrafficManager::FreeLane(int count, const std::function<bool(int)>& free) {
    if (count < 1) return 0;
    const int first = Dice().Range(0, count);
    for (int i = 0; i < count; ++i) {
        const int lane = (first + i) % count + 1;
        if (free(lane)) return lane;
    }
    return 0;
}

bool TrafficManager::SphereFree(const Vec3& at, float radius) const {
    return engine::Physics::OverlapSphere(at, radius, arrayForOverlapSphereNonAlloc, CollisionDetectionLayes) == 0;
}

// Works out the star count and police cap as it answers. A relation of -4 gives 2 stars, and with
// CopsPerStar at 2 that allows 4 cars. The stars use the absolute value, so it is the test against
// kCopsWantedValue that keeps police away from a player they like.
bool TrafficManager::CheckCopsSpawn() {
    auto* factions = FactionsManager::TryInstance();
    const float v = factions ? factions->GetPlayerRelationsValue(Faction::Police) : 0;
    currStarsCount = static_cast<int>(std::fabs(v) * kStarsPerValue);
    maxCopsVehicle = CopsPerStar * currStarsCount;
    const float now = static_cast<float>(engine::Time::GameTime());
    return v <= kCopsWantedValue && now - lastCopsSpawnTime >= CopsSpawnCooldown &&
           currentCopsVehicleCount < maxCopsVehicle;
}

// Puts one vehicle with its driver on a free lane leaving `point` and returns 1, or 0 when
// anything is missing. All tests that need no object come before the pool is touched, so an early
// way out leaves nothing to undo.
int TrafficManager::SpawnVehicleAtPoint(RoadPoint& point) {
    if (point.RoadLinks.empty()) return 0;
    RoadPoint* destination = BestDestinationPoint(point);
    if (!destination) return 0;
    auto* pool = PoolManager::TryInstance();
    if (!pool) return 0;
    const SpawnKind kind = NextSpawnKind();
    const bool police = kind == SpawnKind::Police;
    const auto& kinds = police                           ? CopVehiclesPrefab
                        : kind == SpawnKind::Transformer ? TransformerVehiclesPrefab
                                                         : VehiclesPrefab;
    // Only the civilian driver is tested here; NextSpawnKind has already made sure of the prefabs
    // for the other two kinds.
    if (kinds.empty() || (kind == SpawnKind::Civilian && !TrafficDriverPrefab)) return 0;
    const engine::Template& vehicleTemplate = kinds[size_t(Dice().Range(0, static_cast<int>(kinds.size())))];
    const auto* proto = vehicleTemplate.Proto<DrivableVehicle>();
    const auto* specific = proto ? proto->SpecificPrefab() : nullptr;
    // The vehicle's full length serves as the radius of the clear space, with 3 m where the
    // template gives none.
    const float radius = specific ? specific->MaxLength : 3.0f;

    const bool chase = kind != SpawnKind::Civilian;
    const auto* sectors = SectorManager::TryInstance();
    const Vec3 viewer = sectors ? sectors->DynamicWorldCenter() : point.Point;
    LaneEnds ends;
    // A car started outside the active sectors goes back to its pool at its first slow update: a robot or a police
    // car would spend its cool-down on nothing.
    const int lane = FreeLane(SegmentLanes(point, *destination), [&](int n) {
        // Writes to `ends` outside the lambda, which after FreeLane holds the start and end of the
        // chosen lane.
        ends = CalcTargetPoint(point, *destination, n);
        return (!sectors || sectors->IsInActiveSector(ends.Start)) && (!chase || HeadsTowards(ends, viewer)) &&
               SphereFree(ends.Start, radius);
    });
    if (lane == 0) return 0;

    SceneObject& object = pool->GetFromPool(vehicleTemplate, ends.Start, engine::kIdentity);
    object.SetParent(&Owner());
    object.SetRotation(engine::kIdentity);
    auto* vehicle = object.Get<DrivableVehicle>();
    auto* body = vehicle ? vehicle->MainRigidbody() : nullptr;
    const SceneObject* seat = vehicle ? vehicle->VehiclePoints.TrafficDriverPosition.TryGet() : nullptr;
    // Given back before any hook is attached, so no counter is lowered for a vehicle that was
    // never counted.
    if (!vehicle || !body || !seat) {
        pool->ReturnToPool(&object);
        return 0;
    }
    spawnedVehicle.emplace_back(vehicle);
    // OnVehicleReturn takes off the 1 that this method reports to SpawnTraffic. Both hooks are on
    // before a driver gets in, so a later return cleans up whatever is aboard by then.
    pool->AddBeforeReturnEvent(&object, *this, &TrafficManager::OnVehicleReturn);
    pool->AddBeforeReturnEvent(&object, *this, &TrafficManager::ReleaseDriverOf);
    object.SetRotation(Facing(ends.Start, ends.End));

    const Vec3 seatAt = seat->Position() + engine::Axis::Up * TrafficDriver::SeatLift;
    if (police) {
        auto& autopilot = pool->GetFromPool<Autopilot>(AutopilotPrefab, seatAt, seat->Rotation());
        ++currentCopsVehicleCount;
        // The hook sits on the autopilot and not on the car, so the police slot follows the
        // autopilot whichever way it goes back.
        pool->AddBeforeReturnEvent(&autopilot.Owner(), *this, &TrafficManager::OnCopAutopilotReturn);
        autopilot.Owner().SetParent(&object);
        if (auto* status = vehicle->GetVehicleStatus()) status->Faction = Faction::Police;
        autopilot.InitChase(*body);
        // The cool-down starts when the cap is reached, not with each car. With a cap of 4 the
        // cars may follow one another, and the wait begins after the fourth.
        if (currentCopsVehicleCount >= maxCopsVehicle) lastCopsSpawnTime = static_cast<float>(engine::Time::GameTime());
    } else if (kind == SpawnKind::Transformer) {
        // Leaves before SeatDriver, so no figure is put at the wheel of a transformer.
        StartTransformer(*vehicle, *body, *seat);
        return 1;
    } else {
        auto& driver = pool->GetFromPool<TrafficDriver>(TrafficDriverPrefab, seatAt, seat->Rotation());
        pool->AddBeforeReturnEvent(&driver.Owner(), driver, [](SceneObject& o) {
            if (auto* d = o.Get<TrafficDriver>()) d->DeInit();
        });
        driver.Owner().SetParent(&object);
        // Set before SeatDriver, which may replace it with the faction of the figure at the wheel.
        if (auto* status = vehicle->GetVehicleStatus()) status->Faction = Faction::Civilian;
        driver.Init(*body, *seat, point, *destination, lane);
    }
    SeatDriver(*vehicle, vehicleTemplate);
    return 1;
}

// Puts a visible figure at the wheel, chosen by the vehicle's template. The figure is optional:
// without a weight table, a pool or a matching driver the vehicle goes on as it is.
void TrafficManager::SeatDriver(DrivableVehicle& vehicle, const engine::Template& vehicleTemplate) {
    const auto* drivers = VehicleDriversWeight.TryGet();
    auto* pool = PoolManager::TryInstance();
    if (!drivers || !pool) return;
    const engine::Template seated = drivers->GetVehicleDriver(vehicleTemplate);
    if (!seated) return;
    auto& dummy = pool->GetFromPool<Vehicle::DummyDriver>(seated);
    dummy.Owner().SetParent(&vehicle.Owner(), false);
    dummy.Owner().SetLocalPose(Vec3{0}, engine::kIdentity);
    // Still at the wheel when the car goes back, he goes back with it; one who got out is his own.
    pool->AddBeforeReturnEvent(&vehicle.Owner(), *this,
                               [seated = engine::Ref<SceneObject>(&dummy.Owner())](SceneObject& car) {
                                   auto* pools = PoolManager::TryInstance();
                                   if (auto* o = seated.TryGet(); o && pools && o->IsChildOf(car))
                                       pools->ReturnToPool(o);
                               });
    dummy.InitDriver(vehicle);
    // The figure's own faction wins over the one the spawner gave the vehicle.
    if (auto* status = vehicle.GetVehicleStatus(); status && dummy.DriverStatus)
        status->Faction = dummy.DriverStatus->Faction;
}

// Lowers the count without asking, so it has to be attached exactly once to each vehicle that was
// counted.
void TrafficManager::OnVehicleReturn(SceneObject& vehicle) {
    Forget(spawnedVehicle, vehicle);
    --currentVehicleCount;
}

// Runs just before a vehicle goes back, while its riders still hang below it. Driver, autopilot
// and figure go back one by one, which also sets off their own hooks, such as the one that frees a
// police slot.
void TrafficManager::ReleaseDriverOf(SceneObject& object) {
    auto* vehicle = object.Get<DrivableVehicle>();
    // A vehicle that still has a current driver keeps its faction.
    if (vehicle && !vehicle->CurrentDriver)
        if (auto* status = vehicle->GetVehicleStatus()) status->Faction = Faction::NoneFaction;
    auto* pool = PoolManager::TryInstance();
    if (!pool) return;
    if (auto* driver = object.GetInChildren<TrafficDriver>(true)) pool->ReturnToPool(*driver);
    if (auto* autopilot = object.GetInChildren<Autopilot>(true)) pool->ReturnToPool(*autopilot);
    if (auto* seated = object.GetInChildren<Vehicle::DummyDriver>(true)) pool->ReturnToPool(*seated);
}

void TrafficManager::OnCopAutopilotReturn(SceneObject& object) {
    auto* autopilot = object.Get<Autopilot>();
    if (!autopilot) return;
    // A slot handed to an officer on foot is his to give back; every other car gives its own back here.
    if (!autopilot->SlotHandedToOfficer()) FreeCopVehicleSlot();
    autopilot->DeInit();
}

// Puts one walker on a free sidewalk lane and returns 1, or 0 when there is no room or no mix for
// the sector. SpawnTraffic adds the result to the count, and OnNpcReturn takes it off again.
int TrafficManager::SpawnPedestrtianAtPoint(RoadPoint& point) {
    if (point.RoadLinks.empty()) return 0;
    RoadPoint* destination = BestDestinationPoint(point);
    auto* pool = PoolManager::TryInstance();
    const auto* sectors = SectorManager::TryInstance();
    if (!destination || !pool || !sectors) return 0;
    LaneEnds ends;
    // Takes the lane count from the starting point itself, where vehicles ask SegmentLanes.
    const int lane = FreeLane(point.LineCount, [&](int n) {
        ends = CalcTargetSidewalkPoint(point, *destination, n);
        return SphereFree(ends.Start, PedestrianClearance);
    });
    if (lane == 0) return 0;
    const PrefabDistribution* mix = sectorToPedestrianDestribution.Find(sectors->GetSector(point.Point));
    const engine::Template* pick = mix ? mix->GetRandomPrefab() : nullptr;
    // The pick is tested before the pool is used, since a sector may have no mix and a mix may
    // yield no prefab.
    if (!pick || !*pick) return 0;

    SceneObject& object = pool->GetFromPool(*pick, ends.Start, engine::kIdentity);
    auto* npc = object.Get<BaseNPC>();
    if (!npc) {
        pool->ReturnToPool(&object);
        return 0;
    }
    spawnedNpcs.emplace_back(npc);
    pool->AddBeforeReturnEvent(&object, *this, &TrafficManager::OnNpcReturn);
    // A walker put away while he swam would otherwise come back on the pavement still counting the sea round him.
    if (auto* sensor = npc->WaterSensor.TryGet()) sensor->Reset();
    object.SetParent(&Owner());
    object.SetRotation(engine::kIdentity);

    auto* factions = FactionsManager::TryInstance();
    const auto* status = npc->StatusNpc.TryGet();
    // Being hostile is not enough: the figure also needs a smart controller to fight with. Without
    // one it walks like the rest.
    const bool hostile =
        factions && status && factions->GetPlayerRelations(status->Faction) == Relations::Hostile && [&] {
            for (const auto& link : npc->Controllers)
                if (link.ControllerType == BaseNPC::NPCControllerType::Smart) return true;
            return false;
        }();
    if (hostile) {
        TurnOnPlayer(*npc);
    } else {
        // Remembered as the state to fall back to; CalmDownCops switches police on foot to this
        // controller.
        npc->QuietControllerType = BaseNPC::NPCControllerType::Pedestrian;
        auto* controller = npc->ChangeController(BaseNPC::NPCControllerType::Pedestrian);
        if (auto* walker = dynamic_cast<PedestrianHumanoidController*>(controller))
            walker->InitPedestrianPath(&point, destination, lane);
    }
    return 1;
}

// A walker of a gang at war with the player comes for him at once, and walks again once he has lost him.
void TrafficManager::TurnOnPlayer(BaseNPC& npc) {
    // A figure whose smart controller is of another class is left with it and gets no target.
    // Without a player the target is skipped, but the way back to walking is still set up.
    auto* brain = dynamic_cast<SmartHumanoidController*>(npc.ChangeController(BaseNPC::NPCControllerType::Smart));
    if (!brain) return;
    if (const auto* players = PlayerManager::Instance.TryGet())
        if (HitEntity* player = players->PlayerAsTarget()) brain->AddTarget(player, false);
    brain->InitBackToDummyLogic();
}

void TrafficManager::OnNpcReturn(SceneObject& npc) {
    Forget(spawnedNpcs, npc);
    --currentPedestrianCount;
}

// Leaves the count alone, unlike OnNpcReturn, as it serves figures whose place was taken through
// TakePedestrianSlot.
void TrafficManager::OnTakenNpcReturn(SceneObject& npc) { Forget(spawnedNpcs, npc); }

// Without a figure the place is counted, but there is nobody to track or to spare when room is
// made.
void TrafficManager::TakePedestrianSlot(BaseNPC* npc) {
    ++currentPedestrianCount;
    if (npc) {
        spawnedNpcs.emplace_back(npc);
        if (auto* pool = PoolManager::TryInstance())
            pool->AddBeforeReturnEvent(&npc->Owner(), *this, &TrafficManager::OnTakenNpcReturn);
    }
    // The cap stands for everyone on foot, not only for those the spawner brought: a driver who gets out over it
    // sends a walker home.
    if (currentPedestrianCount > MaxCountPedestrians) MakeRoomOnFoot(npc);
}

// Sends at most one walker home. If nobody qualifies, the count stays above the cap, and
// SlowUpdate adds no one until it has dropped below it.
void TrafficManager::MakeRoomOnFoot(const BaseNPC* keep) {
    auto* pool = PoolManager::TryInstance();
    const auto* sectors = SectorManager::TryInstance();
    if (!pool || !sectors) return;
    const auto* camera = Character::CameraManager::Instance();
    const Vec3 viewer = sectors->DynamicWorldCenter();
    // Only a quiet walker may go, one nobody sees leave: out of the camera's view, or beyond the circle walkers
    // come in from. Out of view goes first, then the farthest.
    BaseNPC* leaving = nullptr;
    bool leavingSeen = true;
    float leavingFar = 0;
    for (const auto& ref : spawnedNpcs) {
        BaseNPC* npc = ref.TryGet();
        // The figure that has just taken a place is kept, and so is anyone whose controller is not
        // the walking one, such as a figure in a fight.
        if (!npc || npc == keep || npc->CurrentControllerType() != BaseNPC::NPCControllerType::Pedestrian) continue;
        const Vec3 at = npc->Owner().Position();
        const float far = glm::distance(at, viewer);
        // Without a camera everyone counts as out of view, and distance alone decides.
        const bool seen = camera && camera->IsInCameraFrustrum(at);
        if (seen && far <= sectors->DynamicSectorSize()) continue;
        // Being out of view outranks distance: an unseen walker at 20 m goes before a seen one at
        // 200 m. Between two alike, the farther goes.
        if (leaving && (seen > leavingSeen || (seen == leavingSeen && far <= leavingFar))) continue;
        leaving = npc, leavingSeen = seen, leavingFar = far;
    }
    if (leaving) pool->ReturnToPool(*leaving);
}

void TrafficManager::TrafficVehicleOutOfRange(DrivableVehicle& vehicle) { vehicle.DestroyVehicle(); }

void TrafficManager::ChangeTrafficDensity(float value) {
    // One value sets both caps, with the fraction cut off: 12.9 gives 12 vehicles and 12 walkers.
    MaxCountVehicles = static_cast<int>(value);
    MaxCountPedestrians = static_cast<int>(value);
}

// ---------------------------------------------------------------------------------------------------- control

// Getting out, he has let go of the wheel but is still in the car: the vehicle's own check knows every such way.
bool TrafficManager::PlayerSitsIn(const DrivableVehicle& vehicle) const { return vehicle.CarriesPlayer(); }

// Forbidding traffic also clears what is there; allowing it lets the next slow updates fill the
// streets again one by one.
void TrafficManager::AllowSpawnTraffic(bool allow) {
    isAllowedSpawnTraffic = allow;
    if (!allow) ClearTraffic();
}

void TrafficManager::ClearTraffic() {
    auto* pool = PoolManager::TryInstance();
    // Works on copies, because each return runs Forget on the real lists and would upset a loop
    // over them.
    const auto vehicles = spawnedVehicle;
    const auto npcs = spawnedNpcs;
    for (const auto& ref : vehicles)
        if (auto* vehicle = ref.TryGet(); vehicle && !PlayerSitsIn(*vehicle)) {
            // A vehicle with a traffic driver is taken away through that driver, the others
            // directly. The one carrying the player stays.
            if (auto* driver = vehicle->Owner().GetInChildren<TrafficDriver>(true))
                driver->DestroyVehicle();
            else
                vehicle->DestroyVehicle();
        }
    for (const auto& ref : npcs)
        if (auto* npc = ref.TryGet(); npc && pool) pool->ReturnToPool(*npc);
}

// Police on foot drop back to their quiet controller, and vehicles driven by an autopilot go back
// to the pool unless the player sits in one. Both loops run over copies, as a return changes the
// lists.
void TrafficManager::CalmDownCops() {
    for (const auto& ref : std::vector(spawnedNpcs))
        if (auto* npc = ref.TryGet())
            if (const auto* status = npc->StatusNpc.TryGet(); status && status->Faction == Faction::Police)
                npc->ChangeController(npc->QuietControllerType);
    auto* pool = PoolManager::TryInstance();
    if (!pool) return;
    for (const auto& ref : std::vector(spawnedVehicle))
        if (auto* vehicle = ref.TryGet(); vehicle && !PlayerSitsIn(*vehicle))
            if (auto* autopilot = vehicle->Owner().GetInChildren<Autopilot>(true))
                if (auto* parent = autopilot->Owner().Parent()) pool->ReturnToPool(parent);
}

// Makes a vehicle outside the usual spawning, without a look at the caps or at free space. It
// stands unturned at `position`, so the caller has to face it. Null means there was no pool, no
// template or no vehicle on the object.
DrivableVehicle* TrafficManager::SpawnConcreteVehicleForRace(const engine::Template& vehicleTemplate,
                                                             const Vec3& position, const std::string& tag,
                                                             bool withDriver) {
    auto* pool = PoolManager::TryInstance();
    if (!pool || !vehicleTemplate) return nullptr;
    SceneObject& object = pool->GetFromPool(vehicleTemplate, position, engine::kIdentity);
    auto* vehicle = object.Get<DrivableVehicle>();
    if (!vehicle) {
        pool->ReturnToPool(&object);
        return nullptr;
    }
    object.SetTag(tag);
    object.SetParent(&Owner());
    object.SetRotation(engine::kIdentity);
    spawnedVehicle.emplace_back(vehicle);
    // Counted here because the call does not pass through SpawnTraffic; OnVehicleReturn takes it
    // off. Race cars therefore use up places that ordinary traffic would fill.
    ++currentVehicleCount;
    pool->AddBeforeReturnEvent(&object, *this, &TrafficManager::OnVehicleReturn);
    if (withDriver) {
        // A figure at the wheel, from the grid on: the race autopilot drives it but shows no one.
        SeatDriver(*vehicle, vehicleTemplate);
        pool->AddBeforeReturnEvent(&object, *this, &TrafficManager::ReleaseDriverOf);
    }
    return vehicle;
}

// Gives a racer's vehicle an autopilot for the way points and rounds. If the vehicle, its seat,
// the pool or the prefab is missing, the racer is left without one and nothing is reported.
void TrafficManager::AddAutopilotForRacer(const Racing::RacerRef& racer, const std::vector<SceneObject*>& wayPoints,
                                          int rounds) {
    auto* pool = PoolManager::TryInstance();
    auto* vehicle = racer ? racer->GetDrivableVehicle() : nullptr;
    const SceneObject* seat = vehicle ? vehicle->VehiclePoints.TrafficDriverPosition.TryGet() : nullptr;
    if (!pool || !seat || !RacerAutopilot()) return;
    auto& autopilot =
        pool->GetFromPool<Autopilot>(RacerAutopilot(), seat->Position() + engine::Axis::Up * 0.5f, seat->Rotation());
    autopilot.Owner().SetParent(&vehicle->Owner());
    pool->AddBeforeReturnEvent(&autopilot.Owner(), *this, &TrafficManager::OnRaceAutopilotReturn);
    // Attached here as well, because a vehicle made without a figure has no such hook yet, and the
    // autopilot would stay aboard when the vehicle goes back.
    pool->AddBeforeReturnEvent(&vehicle->Owner(), *this, &TrafficManager::ReleaseDriverOf);
    autopilot.InitRace(wayPoints, racer, rounds);
}

void TrafficManager::StartTransformer(DrivableVehicle& vehicle, engine::Rigidbody& body, const SceneObject& seat) {
    auto& pool = PoolManager::Instance();
    const Vec3 seatAt = seat.Position() + engine::Axis::Up * TrafficDriver::SeatLift;
    auto& autopilot = pool.GetFromPool<TransformerAutopilot>(TransformerAutopilotPrefab, seatAt, seat.Rotation());
    auto* status = vehicle.GetVehicleStatus();
    // The car is as tough as the robot riding in it.
    const auto* form = vehicle.Owner().Get<Vehicle::CarTransformer>();
    const auto* robot = form && form->NPCRobotPrefab ? form->NPCRobotPrefab.Proto<HumanoidStatusNPC>() : nullptr;
    // Sets both the maximum and the current health, so the vehicle starts undamaged: a robot with
    // 500 points makes a car with 500 of 500.
    if (status && robot) status->Health.Setup(robot->Health.Max, robot->Health.Max);
    // Raised together with attaching the hook that lowers it, so the two stay paired.
    ++currentTransformersCount;
    pool.AddBeforeReturnEvent(&autopilot.Owner(), *this, &TrafficManager::OnTransformerAutopilotReturn);
    autopilot.Owner().SetParent(&vehicle.Owner());
    if (status) status->Faction = Faction::Transformer;
    autopilot.InitChase(body);
    // As with police, the cool-down starts once the cap for the player's level is full, not with
    // each car.
    if (currentTransformersCount >= TransformersMaxCount()) lastTransformerSpawnTime = Now();
}

void TrafficManager::OnTransformerAutopilotReturn(SceneObject& object) {
    --currentTransformersCount;
    if (auto* autopilot = object.Get<Autopilot>()) autopilot->DeInit();
}

void TrafficManager::OnRaceAutopilotReturn(SceneObject& object) {
    // No counter to lower here: race autopilots take up neither a police nor a transformer place.
    if (auto* autopilot = object.Get<Autopilot>()) autopilot->DeInit();
}

// Gives an existing vehicle a traffic driver without counting or listing the vehicle. The driver
// gets a route that starts at a random road point of the vehicle's sector, in lane 1. Where the
// sector has no road points, nothing happens.
void TrafficManager::AddTrafficDriverForVehicle(DrivableVehicle& vehicle) {
    const auto* sectors = SectorManager::TryInstance();
    auto* pool = PoolManager::TryInstance();
    auto* body = vehicle.MainRigidbody();
    const SceneObject* seat = vehicle.VehiclePoints.TrafficDriverPosition.TryGet();
    if (!sectors || !pool || !body || !seat || !TrafficDriverPrefab) return;
    const auto* bucket = sectorToRoadPoints.Find(sectors->GetSector(vehicle.Owner().Position()));
    if (!bucket || bucket->empty()) return;
    RoadPoint& from = *(*bucket)[size_t(Dice().Range(0, static_cast<int>(bucket->size())))];
    RoadPoint* to = BestDestinationPoint(from);
    if (!to) return;
    auto& driver = pool->GetFromPool<TrafficDriver>(
        TrafficDriverPrefab, seat->Position() + engine::Axis::Up * TrafficDriver::SeatLift, seat->Rotation());
    pool->AddBeforeReturnEvent(&driver.Owner(), driver, [](SceneObject& o) {
        if (auto* d = o.Get<TrafficDriver>()) d->DeInit();
    });
    // Without this hook the driver would stay below the vehicle when it goes back to the pool.
    pool->AddBeforeReturnEvent(&vehicle.Owner(), *this, &TrafficManager::ReleaseDriverOf);
    driver.Owner().SetParent(&vehicle.Owner());
    driver.Init(*body, *seat, from, *to, 1);
}

}  // namespace Game::Traffic
