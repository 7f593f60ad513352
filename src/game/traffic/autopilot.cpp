#include "game/traffic/autopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_layers.h"
#include "game/core/pool_manager.h"
#include "game/missions/race/race_screens.h"
#include "game/npc/base_npc.h"
#include "game/npc/base_status_npc.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/dummy_driver.h"
#include "game/vehicles/vehicle_controller.h"
#include "game/vehicles/vehicle_specific.h"

namespace Game::Traffic {

using engine::Vec3;

namespace {

constexpr float kKmh = 3.6f;  ///< km/h per m/s

float SignOf(float v) { return v < 0 ? -1.0f : 1.0f; }

constexpr float kSharpTurn = 0.7f;  ///< cosine of the route's turn beyond which the car slows for it

/// The x of a direction in the car's frame, after making that local vector a unit one.
float LocalSteer(const engine::SceneObject& car, const Vec3& direction) {
    const Vec3 local = car.InverseTransformDirection(direction);
    return glm::length(local) > 1e-5f ? glm::normalize(local).x : 0.0f;
}

float Horizontal(const Vec3& a, const Vec3& b) { return glm::length(engine::Flat(b - a)); }

constexpr float kTurnCornerReach = 20;  ///< m from a lane's end within which its turn's corner is taken

/// Where the lines of the lane a car leaves and of the one it takes cross, when they do near both ends.
std::optional<Vec3> TurnCorner(const Vec3& inFrom, const Vec3& inTo, const Vec3& outFrom, const Vec3& outTo) {
    const engine::Vec2 a{inTo.x, inTo.z}, b{outFrom.x, outFrom.z};
    const engine::Vec2 u = engine::Vec2{inTo.x - inFrom.x, inTo.z - inFrom.z};
    const engine::Vec2 v = engine::Vec2{outTo.x - outFrom.x, outTo.z - outFrom.z};
    if (glm::length(u) < 1e-3f || glm::length(v) < 1e-3f) return std::nullopt;
    const engine::Vec2 du = glm::normalize(u), dv = glm::normalize(v);
    if (glm::dot(du, dv) > kSharpTurn) return std::nullopt;  // on ahead, or a bend the chord follows
    const float cross = du.x * dv.y - du.y * dv.x;
    if (cross > -1e-3f) return std::nullopt;  // a left turn's chord runs wide of its corner
    const engine::Vec2 ab = b - a;
    const float along = (ab.x * dv.y - ab.y * dv.x) / cross, back = (ab.x * du.y - ab.y * du.x) / cross;
    if (along < 0 || along > kTurnCornerReach || back > 0 || back < -kTurnCornerReach) return std::nullopt;
    // Halfway from the chord's middle to where the lanes cross: clear of the kerb, and turning soon enough.
    const engine::Vec2 c = ((a + du * along) + (a + b) * 0.5f) * 0.5f;
    return Vec3{c.x, (inTo.y + outFrom.y) / 2, c.y};
}

/// A lane route, leg by leg its lane's start and end, with the corner of each turn between them: straight from
/// the end of one lane to the start of the next cut across the kerb of a right turn's corner and into the tree
/// standing there.
std::vector<Vec3> WithTurnCorners(const std::vector<Vec3>& route) {
    std::vector<Vec3> out;
    for (size_t i = 0; i < route.size(); ++i) {
        out.push_back(route[i]);
        if (i % 2 == 1 && i + 2 < route.size())
            if (auto corner = TurnCorner(route[i - 1], route[i], route[i + 1], route[i + 2])) out.push_back(*corner);
    }
    return out;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------- sensors

void CollisionTrigger::OnCreate() { autopilot = Owner().GetInParent<Autopilot>(true); }

void CollisionTrigger::FrameStep() {
    if (!autopilot) autopilot = Owner().GetInParent<Autopilot>(true);
}

void CollisionTrigger::OnTriggerStay(engine::Collider& other) {
    if (auto* a = autopilot.TryGet()) a->OnSensorStay(other, SensorType);
}

void Autopilot::OnCreate() {
    const int water = engine::NavMesh::GetAreaFromName(WaterAreaName);
    waterMask = water >= 0 ? 1 << water : 0;
    engineAudioSource = Owner().Get<engine::AudioSource>();
    slowUpdateProc = GlobalComponent::SlowUpdateProc([this] { UpdateSensors(); }, TickPeriod);
    if (auto* holder = Triggers.TryGet())
        for (auto* trigger : holder->GetAllInChildren<CollisionTrigger>(true))
            sensors[size_t(trigger->SensorType)] = trigger->Owner().Get<engine::BoxCollider>();
}

void Autopilot::InitSensors() {
    const auto* specific = drivableVehicle ? drivableVehicle->SpecificPrefab() : nullptr;
    const float w = specific ? specific->MaxWidth : 2;
    const float h = specific ? specific->MaxHeight : 1.5f;
    auto set = [&](Sensor kind, float width, float x) {
        auto* box = sensors[size_t(kind)].TryGet();
        if (!box) return;
        if (width > 0) SetSizeX(*box, width);
        box->SetSize({box->Size().x, h, box->Size().z});
        const Vec3 at = box->Owner().LocalPosition();
        box->Owner().SetLocalPosition({at.x, h / 2, at.z});
        SetLocalX(*box, x);
    };
    const float front = w * 0.5f;
    const float side = w * 0.25f;
    set(Sensor::Front, front, 0);
    set(Sensor::Right, side, (front + side) / 2);
    set(Sensor::Left, side, -(front + side) / 2);
    const auto* blocking = sensors[size_t(Sensor::LeftBlocking)].TryGet();
    const float blockingX = (w + (blocking ? blocking->Size().x : 0)) / 2;
    set(Sensor::RightBlocking, 0, blockingX);
    set(Sensor::LeftBlocking, 0, -blockingX);
    UpdateSensors();
}

void Autopilot::SetSizeX(engine::BoxCollider& box, float width) { box.SetSize({width, box.Size().y, box.Size().z}); }

void Autopilot::SetLocalX(engine::Component& part, float x) {
    const Vec3 at = part.Owner().LocalPosition();
    part.Owner().SetLocalPosition({x, at.y, at.z});
}

void Autopilot::UpdateSensors() {
    const float v = std::min(std::fabs(speed), MaxSensorVelocity) * SensorSizeVelocityFactor;
    for (size_t i = 0; i < sensors.size(); ++i)
        if (auto* box = sensors[i].TryGet()) {
            Vec3 size = box->Size();
            size.z = v * SensorsExpanders[i] + SensorsShift[i];
            box->SetSize(size);
            box->SetCenter({0, 0, size.z / 2});
        }
}

void Autopilot::OnSensorStay(engine::Collider& other, Sensor kind) {
    // A chase runs the red lights.
    if (other.Owner().Layer() == GameLayers::TrafficPseudoObstacles) return;
    auto* own = rootBody.TryGet();
    // A race or a tour follows its driving line, which keeps off kerbs and walls; a chase has only its sensors.
    // A car pushed off the line onto the pavement still steers round the posts standing there.
    if (tactic != Tactic::Chase && !other.AttachedRigidbody() &&
        other.Owner().Layer() != GameLayers::SimpleStaticObject)
        return;
    // The blocking boxes keep a car from turning into the one alongside. Reaching metres ahead, they caught the
    // tree on a corner's pavement as the car turned in, held its wheel straight and ran it wide onto the kerb and
    // among the trees there; what stands still is for the front and side boxes.
    if ((kind == Sensor::RightBlocking || kind == Sensor::LeftBlocking) && !other.AttachedRigidbody()) return;
    if (auto* body = other.AttachedRigidbody(); body && own) {
        if (body == own) return;
        const float closing = glm::dot(body->Velocity() - own->Velocity(), own->Owner().Forward());
        const float distance = glm::length(body->Owner().Position() - own->Owner().Position());
        if (closing > FeltDistance(*body) - distance) return;
    }
    SensorFlag(kind) = true;
}

float Autopilot::FeltDistance(const engine::Rigidbody& other) const {
    // A limousine's back stands 5.5 m from the centre of a saloon touching it: at a car length the saloon never
    // felt one waiting at a junction, and pushed into it at full throttle until it backed out onto the median.
    const auto* car = other.Owner().Get<Vehicle::DrivableVehicle>();
    const auto* theirs = car ? car->SpecificPrefab() : nullptr;
    const auto* ours = drivableVehicle ? drivableVehicle->SpecificPrefab() : nullptr;
    if (!theirs || !ours) return FeltReach;
    return std::max(FeltReach, (theirs->MaxLength + ours->MaxLength) / 2 + FeltGap);
}

bool& Autopilot::SensorFlag(Sensor kind) {
    switch (kind) {
        case Sensor::Right:
            return rightS;
        case Sensor::Left:
            return leftS;
        case Sensor::RightBlocking:
            return rightBlockS;
        case Sensor::LeftBlocking:
            return leftBlockS;
        case Sensor::Front:
            break;
    }
    return frontS;
}

// ---------------------------------------------------------------------------------------------------- start and stop

void Autopilot::Init(Tactic kind, engine::Rigidbody& body) {
    tactic = kind;
    rootBody = body;
    drivableVehicle = body.Owner().Get<Vehicle::DrivableVehicle>();
    steeringWheels = body.Owner().GetInChildren<Vehicle::SteeringWheels>(true);
    wheels.clear();
    for (auto* wheel : body.Owner().GetAllInChildren<engine::WheelCollider>(true)) wheels.emplace_back(wheel);
    maxSpeed = drivableVehicle ? drivableVehicle->MaxSpeed : 100;
    if (auto* vehicle = drivableVehicle.TryGet()) vehicle->ChangeSubstrate(false);
    const auto* car =
        drivableVehicle ? dynamic_cast<const Vehicle::CarSpecific*>(drivableVehicle->SpecificPrefab()) : nullptr;
    if (auto* source = engineAudioSource.TryGet(); source && car && !car->EngineSounds.empty()) {
        source->SetClip(car->EngineSounds.front());
        source->Play();
    }
    SetWheels(0, 0);
    InitSensors();
    if (auto* agent = Agent.TryGet()) {
        agent->Owner().SetActive(true);
        agent->Owner().SetLocalPosition(Vec3{0});
    }
    DriverExit = DriverWasKilled = false;
    slotHandedToOfficer = false;
    stackTimer = 0;
    isStacked = false;
    stackSteerSign = lastStackSign = 0;
    lastStackAt = Vec3{1e9f};
    exitBlockTime = 0;
    lastTimeSetDestination = -1000;
    isWorking = true;
}

void Autopilot::InitChase(engine::Rigidbody& body) {
    Init(Tactic::Chase, body);
    cruiseVel = maxSpeed;
    body.SetVelocity(body.Owner().Forward() * (std::min(cruiseVel, SpeedLimit) / kKmh));
}

void Autopilot::InitRace(std::vector<engine::SceneObject*> points, Racing::RacerRef entrant, int lapCount) {
    auto* vehicle = entrant ? entrant->GetDrivableVehicle() : nullptr;
    auto* body = vehicle ? vehicle->MainRigidbody() : nullptr;
    if (!body) return;
    Init(Tactic::Race, *body);
    waypoints.clear();
    for (auto* p : points) waypoints.emplace_back(p);
    laps = lapCount;
    lapIndex = 0;
    waypointIndex = 0;
    if (waypoints.size() > 1)
        if (auto* first = waypoints.front().TryGet()) SetDestination(first->Position(), 0);
    racer = std::move(entrant);
    cruiseVel = maxSpeed;
    BuildDrivingLine();
    if (auto* standings = Racing::RacePositionController::Instance()) standings->AddItem(racer, false);
}

void Autopilot::InitWaypointTour(std::vector<engine::SceneObject*> points, engine::Rigidbody& body) {
    Init(Tactic::WaypointTour, body);
    waypoints.clear();
    for (auto* p : points) waypoints.emplace_back(p);
    waypointIndex = 0;
    if (waypoints.size() > 1) {
        float nearest = std::numeric_limits<float>::infinity();
        for (size_t i = 0; i < waypoints.size(); ++i)
            if (const auto* w = waypoints[i].TryGet()) {
                const float d = glm::distance(w->Position(), body.Owner().Position());
                if (d < nearest) {
                    nearest = d;
                    waypointIndex = static_cast<int>(i);
                }
            }
        if (auto* first = waypoints[size_t(waypointIndex)].TryGet()) SetDestination(first->Position(), 0);
    }
    const int share = TrafficManager::Dice().Range(TourShareMin, TourShareMax + 1);
    cruiseVel = std::min(maxSpeed * static_cast<float>(share) * 0.01f, SpeedLimit);
    BuildDrivingLine();
}

void Autopilot::DeInit() {
    isWorking = false;
    waypoints.clear();
    racer = nullptr;
    if (auto* agent = Agent.TryGet()) {
        agent->ResetPath();
        agent->Owner().SetActive(false);
        agent->Owner().SetLocalPosition(Vec3{0});
    }
    speed = stackTimer = exitBlockTime = 0;
    stackSteerSign = 0;
    isStacked = false;
    if (auto* source = engineAudioSource.TryGet()) {
        source->Stop();
        source->SetClip(nullptr);
    }
    for (auto& wheel : wheels)
        if (auto* w = wheel.TryGet()) {
            w->SetBrakeTorque(0);
            w->SetMotorTorque(0);
            w->SetSteerAngle(0);
        }
    ChangeDropedCopKillEvent();
    if (auto* vehicle = drivableVehicle.TryGet(); vehicle && !vehicle->Controller()) vehicle->ChangeSubstrate(true);
    wheels.clear();
    rootBody = nullptr;
    drivableVehicle = nullptr;
    steeringWheels = nullptr;
    instanceDriver = nullptr;
    DriverExit = DriverWasKilled = false;
}

void Autopilot::SetWheels(float motor, float brake) {
    for (auto& wheel : wheels)
        if (auto* w = wheel.TryGet()) {
            w->SetMotorTorque(motor);
            w->SetBrakeTorque(brake);
        }
}

// ---------------------------------------------------------------------------------------------------- steps

void Autopilot::FrameStep() {
    if (isWorking) KeepNavigatorPlace();
}

void Autopilot::KeepNavigatorPlace() {
    if (auto* agent = Agent.TryGet()) agent->Owner().SetLocalPosition(Vec3{0});
}

bool Autopilot::TakenOver() const {
    const auto* vehicle = drivableVehicle.TryGet();
    return vehicle && vehicle->IsTakenOver();
}

void Autopilot::PhysicsStep() {
    if (!isWorking) return;
    auto* body = rootBody.TryGet();
    auto* vehicle = drivableVehicle.TryGet();
    if (!body || !vehicle) return;
    if (TakenOver()) {
        // The player took the wheel: the car is his now, and its police slot is free for the next car.
        isWorking = false;
        SetWheels(0, 0);
        if (auto* pool = GlobalComponent::PoolManager::TryInstance()) pool->ReturnToPool(&Owner());
        return;
    }
    if (vehicle->DeepInWater) return Drowning();
    const float dt = engine::Time::DeltaTime();
    slowUpdateProc.ProceedOnFixedUpdate();
    speed = glm::dot(body->Velocity(), body->Owner().Forward());
    if (std::fabs(speed) * kKmh < StackVelocity && !isStacked) {
        stackTimer += dt;
        if (stackTimer > StackTimeToAction) {
            isStacked = true;
            // The wheel is chosen from the steer of this stuck spell, not kept from the end of the last one.
            stackSteerSign = 0;
        }
    }
    if (tactic == Tactic::Chase) ChaseFixedUpdate(dt);
    if (tactic == Tactic::Race) RaceFixedUpdate(dt);
    if (tactic == Tactic::WaypointTour) WaypointTourFixedUpdate(dt);
    if (auto* v = drivableVehicle.TryGet()) v->ApplyStabilization(dt * StabilizationForce);
    DropSensorsStatus();
}

engine::Rigidbody* Autopilot::ChaseTarget() const {
    auto* interactions = PlayerInteractionsManager::Instance.TryGet();
    if (!interactions) return nullptr;
    if (interactions->IsDrivingAVehicle())
        if (auto* car = interactions->LastDrivableVehicle.TryGet()) return car->MainRigidbody();
    auto* player = interactions->Player.TryGet();
    return player ? player->Owner().Get<engine::Rigidbody>() : nullptr;
}

void Autopilot::ChaseFixedUpdate(float dt) {
    engine::Rigidbody* target = ChaseTarget();
    engine::Rigidbody& body = *rootBody;
    engine::SceneObject& car = body.Owner();
    float throttle = 0, steer = 0;
    if (!target) {
        ThrottleFixedUpdate(0, dt);
        return;
    }
    const engine::SceneObject& chased = target->Owner();
    const float h = Horizontal(car.Position(), chased.Position());
    if (h < MaxDistanceToDrop && glm::length(target->Velocity()) < MaxTargetVelocityToDrop / kKmh) {
        steer = LocalSteer(car, chased.Forward());
        ProceedSensors(0, throttle, steer);
        if (speed < DropSlowSpeed && exitBlockTime <= 0) {
            exitBlockTime = ExitBlockedCheckFreq;
            if (TryDrop()) {
                isWorking = false;
                DropPassangers();
                return;
            }
        }
    } else {
        const Vec3 point = chased.Position() + chased.Forward() * TargetForwardShift;
        Vec3 d = point - car.Position();
        if (h > NavigatorToUseDistance) d = RoadHeading(point);
        steer = LocalSteer(car, d);
        // Still swinging round onto the new street: at full speed out of a turn it ran wide onto the pavement.
        const bool turning = turnAhead || std::fabs(steer) > TurningSteer;
        float cruise = turning ? std::min(cruiseVel, TurnSpeed) : cruiseVel;
        if (glm::dot(d, car.Forward()) < 0) {
            steer = SignOf(steer);
            cruise *= 0.1f;
        }
        const float desiredSpeed = Horizontal(car.Position(), point) < CheckChaseDistance ? 0 : cruise;
        ProceedSensors(desiredSpeed, throttle, steer);
        ProceedStack(throttle, steer);
    }
    ThrottleFixedUpdate(throttle, dt);
    SteeringFixedUpdate(steer, dt);
    if (exitBlockTime > 0) exitBlockTime -= dt;
}

void Autopilot::RaceFixedUpdate(float dt) {
    const auto* waypoint = waypoints.empty() ? nullptr : waypoints[size_t(waypointIndex)].TryGet();
    if (!waypoint || !racer) {
        ThrottleFixedUpdate(0, dt);
        return;
    }
    engine::SceneObject& car = rootBody->Owner();
    const float d = glm::distance(car.Position(), waypoint->Position());
    racer->SetLap(lapIndex);
    racer->SetDistanceToPoint(d);
    racer->SetWaypointIndex(waypointIndex);
    if (d < CheckDistance) {
        waypointIndex = (waypointIndex + 1) % static_cast<int>(waypoints.size());
        if (waypointIndex == 0 && ++lapIndex == laps) return Finish();
        waypoint = waypoints[size_t(waypointIndex)].TryGet();
        if (!waypoint) return;
        SetDestination(waypoint->Position(), DestinationInterval);
    }
    FollowLine(waypoint->Position(), cruiseVel, dt);
}

void Autopilot::WaypointTourFixedUpdate(float dt) {
    const auto* waypoint = waypoints.empty() ? nullptr : waypoints[size_t(waypointIndex)].TryGet();
    if (!waypoint) return;
    if (glm::distance(rootBody->Owner().Position(), waypoint->Position()) < CheckDistance) {
        waypointIndex = (waypointIndex + 1) % static_cast<int>(waypoints.size());
        waypoint = waypoints[size_t(waypointIndex)].TryGet();
        if (!waypoint) return;
        SetDestination(waypoint->Position(), DestinationInterval);
    }
    FollowLine(waypoint->Position(), cruiseVel, dt);
}

void Autopilot::BuildDrivingLine() {
    const auto* traffic = TrafficManager::TryInstance();
    std::vector<Vec3> corners;
    const size_t n = waypoints.size();
    for (size_t i = 0; i < n; ++i) {
        const auto* from = waypoints[(i + n - 1) % n].TryGet();
        const auto* to = waypoints[i].TryGet();
        if (!from || !to) continue;
        std::vector<Vec3> leg;
        if (traffic) leg = traffic->LaneRoute(from->Position(), to->Position(), 1);
        // A waypoint off the roads is driven to straight.
        if (leg.empty() || Horizontal(leg.front(), from->Position()) > OffRoadLeg ||
            Horizontal(leg.back(), to->Position()) > OffRoadLeg)
            leg = {to->Position()};
        corners.insert(corners.end(), leg.begin(), leg.end());
    }
    drivingLine.Build(corners, maxSpeed / kKmh);
}

void Autopilot::FollowLine(const Vec3& waypoint, float cruise, float dt) {
    engine::SceneObject& car = rootBody->Owner();
    Vec3 direction = waypoint - car.Position();
    float allowed = cruise;
    if (!drivingLine.Empty()) {
        const float v = std::fabs(speed);
        const bool offLine = drivingLine.Track(car.Position()) > OffLine;
        // Off the road the way back is short and slow: the corner ahead lies behind kerbs and posts.
        const float lookAhead =
            offLine ? LookAheadMin / 2 : std::clamp(LookAheadMin + v * LookAheadTime, LookAheadMin, LookAheadMax);
        direction = drivingLine.PointAhead(lookAhead) - car.Position();
        allowed = std::min(cruise, drivingLine.SpeedAhead(v * ReactionTime) * kKmh);
        if (offLine) allowed = std::min(allowed, BackToLineSpeed);
    }
    float steer = LocalSteer(car, direction);
    if (glm::dot(direction, car.Forward()) < 0) {
        // Facing away: round on full lock, slowly but not so slowly that it counts as stuck.
        steer = SignOf(steer);
        allowed = cruise * 0.1f;
    }
    // Side by side into a turn: the car that may not turn lifts and takes the corner behind the other.
    if ((steer < -YieldSteer && leftBlockS) || (steer > YieldSteer && rightBlockS))
        allowed = std::min(allowed, std::max(std::fabs(speed) * kKmh * YieldShare, YieldSpeed));
    cruise = allowed;
    float throttle = 0;
    ProceedSensors(cruise, throttle, steer);
    ProceedStack(throttle, steer);
    ThrottleFixedUpdate(throttle, dt);
    SteeringFixedUpdate(steer, dt);
}

void Autopilot::Finish() {
    auto* vehicle = drivableVehicle.TryGet();
    if (vehicle && racer && vehicle->Owner().CompareTag("Racer"))
        if (auto* screens = Racing::UiRaceManager::TryInstance()) screens->AddItemToResultTable(*racer, false);
    isWorking = false;
    SetWheels(0, 0);
    if (!vehicle) return;
    vehicle->Owner().SetTag("Untagged");
    if (auto* manager = TrafficManager::TryInstance()) manager->AddTrafficDriverForVehicle(*vehicle);
}

void Autopilot::ProceedSensors(float desiredSpeed, float& throttle, float& steer) const {
    throttle = 0;
    if (isStacked) return;
    if (frontS) desiredSpeed = speed * kKmh * 0.95f;
    if (rightBlockS) steer = engine::Clamp(steer, -1.0f, 0.0f);
    if (leftBlockS) steer = engine::Clamp(steer, 0.0f, 1.0f);
    if (leftS && !rightBlockS)
        steer += 0.5f;
    else if (rightS && !leftBlockS)
        steer -= 0.5f;
    throttle = engine::Clamp((desiredSpeed - speed * kKmh) / SpeedAccuracy, -1.0f, 1.0f);
    steer = engine::Clamp(steer, -1.0f, 1.0f);
}

void Autopilot::ProceedStack(float& throttle, float& steer) {
    if (!isStacked) return;
    const float dt = engine::Time::DeltaTime();
    if (stackTimer > 0) {
        stackTimer -= dt;
        if (stackSteerSign == 0) {
            stackSteerSign = -static_cast<int>(SignOf(steer));
            TurnOtherWayIfStuckAgain();
        }
    } else {
        isStacked = false;
        stackSteerSign = 0;
    }
    const bool lastStretch = stackTimer - std::floor(stackTimer / 2) <= OneWayTime;
    throttle = lastStretch ? 1.0f : -1.0f;
    steer = static_cast<float>(lastStretch ? -stackSteerSign : stackSteerSign);
}

void Autopilot::TurnOtherWayIfStuckAgain() {
    const Vec3 at = rootBody->Owner().Position();
    // The last back-out began here and left the car where it was (against a post, say): this one turns the other way.
    if (stackSteerSign == lastStackSign && Horizontal(at, lastStackAt) < SameStuckPlace)
        stackSteerSign = -stackSteerSign;
    lastStackAt = at;
    lastStackSign = stackSteerSign;
}

void Autopilot::ThrottleFixedUpdate(float throttle, float dt) {
    auto* body = rootBody.TryGet();
    if (!body) return;
    const bool opposing = (throttle >= 0 && speed < 0) || (throttle < 0 && speed >= 0);
    body->AddRelativeForce(Vec3{0, 0, throttle * PullForce * dt * (opposing ? OnBrakeForceMultiplier : 1.0f)});
    const float count = wheels.empty() ? 1.0f : static_cast<float>(wheels.size());
    for (auto& wheel : wheels)
        if (auto* w = wheel.TryGet()) {
            w->SetMotorTorque(dt * throttle * EngineTorque / count);
            w->SetBrakeTorque(0);
        }
}

void Autopilot::SteeringFixedUpdate(float steer, float dt) {
    auto* body = rootBody.TryGet();
    if (!body) return;
    body->AddRelativeTorque(Vec3{0, SignOf(speed) * steer * RotateForce * dt, 0});
    if (auto* steering = steeringWheels.TryGet()) {
        const float angle = steer * SteerMaxAngle * (1 - std::fabs(speed) / (1.2f * maxSpeed / kKmh));
        for (auto& wheel : steering->Wheels)
            if (auto* w = wheel.TryGet()) w->SetSteerAngle(angle);
    }
}

bool Autopilot::SetDestination(const Vec3& point, float minimumInterval) {
    const float now = static_cast<float>(engine::Time::GameTime());
    if (now - lastTimeSetDestination < minimumInterval) return false;
    if (auto* agent = Agent.TryGet()) agent->SetDestination(point);
    lastTimeSetDestination = now;
    return true;
}

bool Autopilot::PointPassed(const std::vector<Vec3>& points, size_t index, const Vec3& at, const Vec3& target,
                            float reached) {
    const Vec3 point = points[index];
    const float away = Horizontal(at, point);
    if (away < reached) return true;
    // A fresh route starts at the road point nearest the car, often just behind it: turning back for it would
    // stop the car in the street. Beyond it on the way to the next one, and nearer that one than it is, it counts
    // as passed: a car right of the centre line lies beyond a junction's point on the way out long before it
    // reaches the junction, and without the second test it took the turn there at full speed.
    const Vec3 after = index + 1 < points.size() ? points[index + 1] : target;
    return away < RoutePassedReach && glm::dot(engine::Flat(after - point), engine::Flat(at - point)) > 0 &&
           Horizontal(at, after) < Horizontal(point, after);
}

Vec3 Autopilot::RoadHeading(const Vec3& target) {
    if (SetDestination(target, DestinationInterval))
        if (const auto* traffic = TrafficManager::TryInstance(); traffic && rootBody) {
            const Vec3 from = rootBody->Owner().Position();
            roadRoute.clear();
            for (const RoadPoint* p : traffic->RoadRoute(from, target)) roadRoute.push_back(p->Point);
            laneRoute = WithTurnCorners(traffic->LaneRoute(from, target, 1));
            roadRouteAt = laneRouteAt = 0;
        }
    const Vec3 at = rootBody->Owner().Position();
    // Past the points already reached; from the last one the target itself is ahead.
    while (roadRouteAt < roadRoute.size() && PointPassed(roadRoute, roadRouteAt, at, target, RoutePointReached))
        ++roadRouteAt;
    while (laneRouteAt < laneRoute.size() && PointPassed(laneRoute, laneRouteAt, at, target, LanePointReached))
        ++laneRouteAt;
    turnAhead = false;
    if (roadRouteAt + 1 < roadRoute.size() ||
        (roadRouteAt < roadRoute.size() && Horizontal(at, target) > Horizontal(roadRoute[roadRouteAt], target))) {
        turnAhead = SharpTurnWithinBraking(at, target);
        // The centre line runs down an avenue's median among its palms: the car keeps to its lane, and cuts a
        // junction from the lane it leaves to the lane it takes, as traffic does.
        return (laneRouteAt < laneRoute.size() ? laneRoute[laneRouteAt] : roadRoute[roadRouteAt]) - at;
    }
    return target - at;
}

bool Autopilot::SharpTurnWithinBraking(const Vec3& at, const Vec3& target) const {
    // A fast car starts braking far enough out to be down to the turning speed at the corner. The corner may lie
    // beyond the next route point: a long street's points stand 25 m apart, and a car that came in at full speed
    // looked only at the straight one before the turn and went on into the buildings past it.
    const float turnSpeed = TurnSpeed / kKmh;
    const float braking = std::max(speed * speed - turnSpeed * turnSpeed, 0.0f) / (2 * TurnBraking);
    const float reach = std::max(TurnSlowDistance, braking + TurnSlowDistance / 2);
    Vec3 from = at;
    float along = 0;
    for (size_t i = roadRouteAt; i < roadRoute.size(); ++i) {
        const Vec3 corner = roadRoute[i];
        along += Horizontal(from, corner);
        if (along >= reach) return false;
        const Vec3 after = i + 1 < roadRoute.size() ? roadRoute[i + 1] : target;
        const Vec3 in = engine::Flat(corner - from), out = engine::Flat(after - corner);
        if (glm::length(in) > 1e-3f && glm::length(out) > 1e-3f &&
            glm::dot(glm::normalize(in), glm::normalize(out)) < kSharpTurn)
            return true;
        from = corner;
    }
    return false;
}

void Autopilot::Drowning() {
    isWorking = false;
    if (auto* body = rootBody.TryGet()) body->SetVelocity(Vec3{0});
    SetWheels(0, BrakeTorque);
    if (auto* agent = Agent.TryGet()) agent->IsStopped = true;
}

// ---------------------------------------------------------------------------------------------------- the drop

bool Autopilot::TryDrop() {
    auto* vehicle = drivableVehicle.TryGet();
    if (!vehicle || vehicle->DeepInWater) return false;
    Vec3 offset{0};
    if (vehicle->IsDoorBlockedOffset(DropPassengersBlockingLayer, nullptr, offset, true)) return false;
    auto* agent = Agent.TryGet();
    if (!agent || !agent->HasPath()) return true;  // no path to check: the ground by the car will do
    engine::NavHit hit;
    const bool stopped = agent->SamplePathPosition(engine::NavMesh::AllAreas, DropPathCheck, hit);
    return !stopped || !(hit.mask & waterMask);
}

void Autopilot::StopHere() {
    isWorking = false;
    if (auto* body = rootBody.TryGet()) body->SetVelocity(Vec3{0});
    SetWheels(0, BrakeTorque);
    if (auto* agent = Agent.TryGet()) agent->IsStopped = true;
}

void Autopilot::DropPassangers() {
    DriverExit = true;
    StopHere();
    auto* vehicle = drivableVehicle.TryGet();
    auto* pool = GlobalComponent::PoolManager::TryInstance();
    auto* manager = TrafficManager::TryInstance();
    if (!vehicle || !pool || vehicle->Owner().CompareTag("Racer")) return;
    // The officer at the wheel gets out himself; a police car without one, or whose officer found no body to get
    // out in, sends a fresh officer. A finished race car's driver only falls out.
    if (auto* seated = vehicle->Owner().GetInChildren<Vehicle::DummyDriver>(true); seated && seated->HaveDriver()) {
        DropSeatedOfficer(*vehicle, *seated);
        if (instanceDriver || DriverWasKilled) return;
    }
    if (!HoldsPoliceSlot() || !OfficerPrefab) return;

    const Vec3 exit = vehicle->GetExitPosition(true);
    engine::SceneObject& officer = pool->GetFromPool(OfficerPrefab, exit, vehicle->Owner().Rotation());
    auto* status = officer.GetInChildren<HitEntity>();
    instanceDriver = status;
    if (status) {
        status->Faction = Faction::Police;
        status->DiedEvent.Add(*this, &Autopilot::DropedCopKillEvent);
    }
    // He holds the car's police slot while he is in the world, and gives it back when his body leaves.
    slotHandedToOfficer = true;
    pool->AddBeforeReturnEvent(&officer, *this, &Autopilot::OnOfficerReturn);
    if (auto* npc = officer.Get<BaseNPC>()) {
        if (manager) manager->TakePedestrianSlot(npc);
        for (const auto& link : npc->Controllers)
            if (link.ControllerType == BaseNPC::NPCControllerType::Smart) {
                npc->ChangeController(BaseNPC::NPCControllerType::Smart);
                break;
            }
    }
    vehicle->OpenVehicleDoor(Vehicle::VehicleDoor::LeftDoor, false);
}

void Autopilot::DropSeatedOfficer(Vehicle::DrivableVehicle& vehicle, Vehicle::DummyDriver& seated) {
    auto* manager = TrafficManager::TryInstance();
    auto* pool = GlobalComponent::PoolManager::TryInstance();
    DriverWasKilled = seated.DriverDead;
    // A dead officer's slot is free at once; a living one holds it while he is in the world. Only a police car
    // holds a slot: the driver of a race car that drives on as traffic took none.
    const bool police = HoldsPoliceSlot();
    if (police && DriverWasKilled) {
        slotHandedToOfficer = true;
        if (manager) manager->FreeCopVehicleSlot();
    }
    auto* interactions = PlayerInteractionsManager::Instance.TryGet();
    seated.InitOutOfVehicle(false, interactions ? interactions->Player.TryGet() : nullptr, false);
    vehicle.OpenVehicleDoor(Vehicle::VehicleDoor::LeftDoor, false);
    HitEntity* officer = seated.InitedStatusNPC();
    instanceDriver = officer;
    if (!officer || !pool) return;
    officer->DiedEvent.Add(*this, &Autopilot::DropedCopKillEvent);
    if (police && !DriverWasKilled) {
        slotHandedToOfficer = true;
        pool->AddBeforeReturnEvent(&officer->Owner(), *this, [this, officer](engine::SceneObject&) {
            if (auto* traffic = TrafficManager::TryInstance()) traffic->FreeCopVehicleSlot();
            if (instanceDriver.TryGet() == officer) {
                ChangeDropedCopKillEvent();
                instanceDriver = nullptr;
            }
        });
    }
    // Still climbing out when the car goes back: he goes back with it.
    engine::Ref<engine::SceneObject> body(&officer->Owner());
    engine::Ref<engine::SceneObject> car(&vehicle.Owner());
    pool->AddBeforeReturnEvent(&vehicle.Owner(), *this, [body, car](engine::SceneObject&) {
        auto* o = body.TryGet();
        auto* pools = GlobalComponent::PoolManager::TryInstance();
        if (o && pools && car && o->IsChildOf(*car)) pools->ReturnToPool(o);
    });
}

void Autopilot::OnOfficerReturn(engine::SceneObject& officer) {
    // Each officer gives back the one slot he held, also after this autopilot has gone on to another car.
    if (auto* manager = TrafficManager::TryInstance()) {
        manager->FreeCopVehicleSlot();
        manager->FreePedestrianSlot();
    }
    if (officer.GetInChildren<HitEntity>(true) == instanceDriver.TryGet()) {
        ChangeDropedCopKillEvent();
        instanceDriver = nullptr;
    }
}

void Autopilot::ChangeDropedCopKillEvent() {
    if (auto* officer = instanceDriver.TryGet()) officer->DiedEvent.Remove(*this, &Autopilot::DropedCopKillEvent);
}

}  // namespace Game::Traffic
