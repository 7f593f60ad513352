#include "game/traffic/traffic_driver.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/scene_object.h"
#include "game/camera/camera_manager.h"
#include "game/core/game_layers.h"
#include "game/core/point_sound_manager.h"
#include "game/core/pool_manager.h"
#include "game/core/sector_manager.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_controller.h"
#include "game/vehicles/vehicle_specific.h"

namespace Game::Traffic {

using engine::Vec3;

namespace {

constexpr float kKmhToMs = 0.2777778f;
constexpr float kSameHeading = 1e-10f;  ///< squared difference of two forward vectors

float SignOf(float v) { return v < 0 ? -1.0f : 1.0f; }

constexpr float kCornerTurn = 0.35f;  ///< sine of the smallest turn, about 20 degrees, that takes a corner point
constexpr float kCornerReach = 20;    ///< m past the old lane's end the two lanes may cross
/// m before the lanes cross where a turn round the near kerb starts: any earlier and the bonnet sweeps over the
/// corner of the sidewalk into the post that stands there.
constexpr float kNearKerbTurnLead = 0.5f;

/// Where the old lane's line meets the new one's, seen from above, when the way turns there; `nearKerb` when the turn
/// is to the right, round the kerb of the corner.
bool CornerOf(const LaneEnds& from, const LaneEnds& to, Vec3& corner, bool& nearKerb) {
    const Vec3 a = engine::Flat(from.End - from.Start), b = engine::Flat(to.End - to.Start);
    if (glm::length(a) < 1e-3f || glm::length(b) < 1e-3f) return false;
    const Vec3 u = glm::normalize(a), v = glm::normalize(b);
    const float cross = u.x * v.z - u.z * v.x;
    if (std::fabs(cross) < kCornerTurn) return false;  // straight on, or turning back at a dead end
    const Vec3 w = engine::Flat(to.Start - from.End);
    const float s = (w.x * v.z - w.z * v.x) / cross;  // along the old lane from its end
    if (s < 0 || s > kCornerReach) return false;
    corner = from.End + u * s;
    corner.y = to.Start.y;
    nearKerb = cross < 0;
    return true;
}

/// Moves `value` towards `goal` by a share of the gap that grows with time, never past it.
float Approach(float value, float goal, float rate, float dt) {
    return value + (goal - value) * std::min(dt * rate, 1.0f);
}

}  // namespace

void TrafficDriver::OnCreate() {
    if (PseudoObstacleLayerNumber == -1) PseudoObstacleLayerNumber = GameLayers::TrafficPseudoObstacles;
    slowUpdateProc = GlobalComponent::SlowUpdateProc([this] { SlowUpdate(); }, TickPeriod);
}

void TrafficDriver::Init(engine::Rigidbody& body, const engine::SceneObject& seat, const RoadPoint& from,
                         const RoadPoint& to, int lane) {
    fromPoint = &from;
    toPoint = &to;
    line = lane;
    isControlled = true;
    initPoint = from.Point;
    stayTimeout = 0;
    initTime = engine::Time::LevelTime();
    RootBody = body;
    Owner().SetPose(seat.Position() + engine::Axis::Up * SeatLift, seat.Rotation());

    trigger = Owner().Get<engine::BoxCollider>();
    if (auto* box = trigger.TryGet()) {
        const Vec3 size = box->Size();
        box->SetCenter({0, size.y * 0.51f, size.z * 0.51f});
    }
    const TrafficManager& manager = TrafficManager::Instance();
    const LaneEnds ends = manager.CalcTargetPoint(from, to, lane);
    startLine = ends.Start;
    target = ends.End;
    turning = false;
    stuckTimer = backOutTimer = 0;

    drivableVehicle = body.Owner().Get<Vehicle::DrivableVehicle>();
    steeringWheels = body.Owner().GetInChildren<Vehicle::SteeringWheels>(true);
    wheels.clear();
    for (auto* wheel : body.Owner().GetAllInChildren<engine::WheelCollider>(true)) wheels.emplace_back(wheel);
    if (auto* vehicle = drivableVehicle.TryGet()) {
        vehicle->ChangeSubstrate(false);  // a parked car rests on its block; a driven one on its wheels
        vehicle->ConstraintsSetup(true);
        maxSpeed = vehicle->MaxSpeed;
        if (const auto* specific = vehicle->SpecificPrefab()) {
            pullForce = specific->PullForce;
            engineTorque = specific->EngineTorque;
            rotateForce = specific->RotateForce;
            brakeTorque = specific->BrakeTorque;
            steerMaxAngle = specific->SteerMaxAngle;
        }
    }
    const int share = TrafficManager::Dice().Range(20, 40);
    cruiseVel = std::min(maxSpeed * static_cast<float>(share) * 0.01f, SpeedLimit);
    roadBlocked = false;
    klaxonTimeout = KlaxonTimeoutMin;
    accelerationImitation = 1;
    StartRoutine(CalculateSpeedForwardVehicles(CalculateStartSpeedTime));
    SetWheels(0, 0);

    auto* source = EngineAudioSource.TryGet();
    const auto* car =
        drivableVehicle ? dynamic_cast<const Vehicle::CarSpecific*>(drivableVehicle->SpecificPrefab()) : nullptr;
    if (source && car && !car->EngineSounds.empty()) {
        source->SetClip(car->EngineSounds.front());
        source->Play();
    }
}

void TrafficDriver::DeInit() {
    if (auto* source = EngineAudioSource.TryGet()) {
        source->Stop();
        source->SetClip(nullptr);
    }
    isControlled = false;
    // Back on its block, unless someone else now drives it.
    if (auto* vehicle = drivableVehicle.TryGet(); vehicle && !vehicle->Controller()) vehicle->ChangeSubstrate(true);
    RootBody = nullptr;
    drivableVehicle = nullptr;
    lastVehicle = nullptr;
    pseudoObsacleObject = nullptr;
    fromPoint = toPoint = nullptr;
}

void TrafficDriver::DisableControll() {
    isControlled = false;
    SetWheels(0, brakeTorque);
}

void TrafficDriver::DestroyVehicle() {
    auto* vehicle = drivableVehicle.TryGet();
    auto* manager = TrafficManager::TryInstance();
    if (vehicle && manager) manager->TrafficVehicleOutOfRange(*vehicle);
}

void TrafficDriver::SetWheels(float motor, float brake) {
    for (auto& wheel : wheels)
        if (auto* w = wheel.TryGet()) {
            w->SetMotorTorque(motor);
            w->SetBrakeTorque(brake);
        }
}

bool TrafficDriver::Blocks(const engine::Collider& other) const {
    // A red's box holds the lanes that come into the junction along it. A car turning through the junction from
    // the cross street swings over the box's corner and stood there, in everyone's way, until that light changed.
    if (other.Owner().Layer() == PseudoObstacleLayerNumber && !HeadsAlong(other.Owner())) return false;
    if (!ignore4RoadBlock.Contains(other.Owner().Layer())) return true;
    // A car's parts sit on layers that also hold other things: what belongs to a car blocks the road.
    return other.Owner().GetInParent<Vehicle::DrivableVehicle>() != nullptr;
}

bool TrafficDriver::HeadsAlong(const engine::SceneObject& box) const {
    const auto* body = RootBody.TryGet();
    const Vec3 heading = engine::Flat((body ? body->Owner() : Owner()).Forward());
    return glm::dot(heading, engine::Flat(box.Forward())) > kAlongABox * glm::length(heading);
}

bool TrafficDriver::TakenOver() const {
    const auto* vehicle = drivableVehicle.TryGet();
    return vehicle && vehicle->IsTakenOver();
}

engine::Routine TrafficDriver::CalculateSpeedForwardVehicles(float seconds) {
    calculateStartSpeed = true;
    bool settled = false;
    while (seconds > 0 && !settled) {
        co_await engine::FrameEnd();
        auto* body = RootBody.TryGet();
        if (!body) break;
        auto* leader = lastVehicle.TryGet();
        const Vec3 forward = body->Owner().Forward();
        if (leader && leader != drivableVehicle.TryGet()) {
            const Vec3 gap = leader->Owner().Forward() - forward;
            if (glm::dot(gap, gap) < kSameHeading) {
                if (auto* leaderBody = leader->MainRigidbody()) body->SetVelocity(leaderBody->Velocity());
                settled = true;
                continue;
            }
        }
        if (pseudoObsacleObject) {
            body->SetVelocity(Vec3{0});
            settled = true;
            continue;
        }
        seconds -= engine::Time::DeltaTime();
    }
    if (!settled)
        if (auto* body = RootBody.TryGet()) {
            const Vec3 lane = target - startLine;
            const float length = glm::length(lane);
            if (length > 1e-5f) body->SetVelocity(lane / length * (cruiseVel / 3.6f));
        }
    calculateStartSpeed = false;
}

void TrafficDriver::FrameStep() {
    const float dt = engine::Time::DeltaTime();
    slowUpdateProc.Proceed(dt);
    if (!isControlled || !RootBody) return;
    if (TakenOver()) {
        // The player has the wheel now: this driver leaves the car.
        isControlled = false;
        if (auto* pool = GlobalComponent::PoolManager::TryInstance()) pool->ReturnToPool(&Owner());
        return;
    }
    auto* vehicle = drivableVehicle.TryGet();
    if (vehicle && !vehicle->OnGround) return;
    Klaxon(dt);
    if (stayTimeout < 0) {
        stayTimeout = 0;
        roadBlocked = false;
    } else if (stayTimeout > 0) {
        stayTimeout -= dt;
    }
    // Otherwise a ring of cars waiting for each other waits for good.
    if (roadBlocked && GoesFirstInAStandOff()) roadBlocked = false;
    Drive(dt);
}

bool TrafficDriver::StartedBefore(const TrafficDriver& other) const {
    if (initTime != other.initTime) return initTime < other.initTime;
    if (initPoint.x != other.initPoint.x) return initPoint.x < other.initPoint.x;
    return initPoint.z < other.initPoint.z;
}

bool TrafficDriver::GoesFirstInAStandOff() const {
    constexpr int kLongestRing = 6;
    const TrafficDriver* at = this;
    const TrafficDriver* first = this;
    for (int i = 0; i < kLongestRing; ++i) {
        const auto* blockedBy = at->roadBlocked ? at->blocker.TryGet() : nullptr;
        const auto* car = blockedBy ? blockedBy->GetInParent<Vehicle::DrivableVehicle>(true) : nullptr;
        const auto* next = car ? car->Owner().GetInChildren<TrafficDriver>(true) : nullptr;
        if (!next || !next->isControlled || next->drivableVehicle.TryGet() != car) return false;
        if (next == this) return first == this;
        if (next->StartedBefore(*first)) first = next;
        at = next;
    }
    return false;
}

void TrafficDriver::Drive(float dt) {
    auto* body = RootBody.TryGet();
    if (!body || !fromPoint || !toPoint) return;
    const TrafficManager* manager = TrafficManager::TryInstance();
    if (!manager) return;
    engine::SceneObject& car = body->Owner();
    const Vec3 position = car.Position();

    if (glm::length(target - position) < ArrivalDistance) {
        const LaneEnds previous{startLine, target};
        TrafficManager::GetNextRoute(fromPoint, toPoint, line);
        const LaneEnds ends = manager->CalcTargetPoint(*fromPoint, *toPoint, line);
        startLine = ends.Start;
        target = ends.End;
        turning = CornerOf(previous, ends, turnPoint, turnNearKerb);
        turnAlong = engine::Normalized(engine::Flat(previous.End - previous.Start));
    }
    // The turn starts where the car comes that near the crossing of the lanes, along its old one.
    if (turning &&
        glm::dot(engine::Flat(turnPoint - position), turnAlong) < (turnNearKerb ? kNearKerbTurnLead : ArrivalDistance))
        turning = false;

    const Vec3 lane = target - startLine;
    const float laneLength = glm::length(lane);
    const Vec3 l = laneLength > 1e-5f ? lane / laneLength : Vec3{0};
    const Vec3 toTarget = target - position;
    const Vec3 heading = turning ? turnPoint - position : toTarget;
    Vec3 d = glm::length(heading) > 1e-5f ? glm::normalize(heading) : Vec3{0};
    const Vec3 forward = car.Forward();
    // The speed reads the way to the lane's end even while the nose heads for the corner first: read from the
    // corner, a car sped up into the turn and swung wide over the kerb.
    float m = glm::dot(engine::Normalized(toTarget), forward);

    const float offLane = laneLength > 1e-5f ? glm::length(glm::cross(lane, toTarget)) / laneLength : 0;
    if (!turning && offLane > manager->RoadLineSize * LineFollowAccuracy) {
        const Vec3 n{-l.z, 0, l.x};
        const Vec3 steered = d + n * ReturnToLineSpeed * glm::dot(n, d);
        d = glm::length(steered) > 1e-5f ? glm::normalize(steered) : Vec3{0};
        m *= 0.5f;
    }

    speed = glm::dot(body->Velocity(), forward);
    const float cruise = CalcCurrentCruiseVel();
    const float v = std::max(std::fabs(m), MinSpeedValue) * cruise;
    float t = std::fabs(v - speed) <= SpeedAccuracy ? 0.0f : (v > speed ? 1.0f : -1.0f);
    const bool backingOut = BacksOut(t, dt);
    if (backingOut) t = -1;
    const bool braking = !backingOut && ((t >= 0 && speed < 0) || (t < 0 && speed >= 0));

    if (cruise != 0)
        accelerationImitation = Approach(accelerationImitation, 1, AccelerationImitationRate, dt);
    else
        accelerationImitation = 0;
    onBrakeForceMultiplier =
        braking ? Approach(onBrakeForceMultiplier, OnBrakeForceMultiplier, OnBrakeForceRate, dt) : 0.0f;
    ProceedEnginePitchSound(dt);

    const float push = braking ? onBrakeForceMultiplier : accelerationImitation;
    body->AddRelativeForce(Vec3{0, 0, t * static_cast<float>(pullForce) * dt * push});
    const float wheelCount = wheels.empty() ? 1.0f : static_cast<float>(wheels.size());
    const float motor = accelerationImitation * dt * t * static_cast<float>(engineTorque) / wheelCount;
    for (auto& wheel : wheels)
        if (auto* w = wheel.TryGet()) w->SetMotorTorque(motor);

    Vec3 local = car.InverseTransformDirection(d);
    steer = glm::length(local) > 1e-5f ? glm::normalize(local).x : 0;
    // Backing out, the car first pulls straight back: turning at once pressed a nose that ran into the post on the
    // inside of a turn against it, and the car stood there. Then it turns its nose towards its way, so the torque
    // keeps the forward sign.
    if (backingOut && backOutTimer > BackOutTime - BackOutStraightTime) steer = 0;
    const float turnSign = backingOut ? 1.0f : SignOf(speed);
    body->AddRelativeTorque(Vec3{0, turnSign * steer * static_cast<float>(rotateForce) * dt, 0});

    auto* vehicle = drivableVehicle.TryGet();
    if (auto* steering = steeringWheels.TryGet()) {
        const float a = 1 - std::fabs(speed) / (1.2f * maxSpeed / 3.6f);
        const float angle = (backingOut ? -steer : steer) * static_cast<float>(steerMaxAngle) * a;
        if (vehicle) vehicle->SteerStabilization(angle);
        for (auto& wheel : steering->Wheels)
            if (auto* w = wheel.TryGet()) w->SetSteerAngle(angle);
    }
    if (vehicle) vehicle->ApplyStabilization(dt * StabilizationForce);
}

bool TrafficDriver::BacksOut(float pushing, float dt) {
    if (backOutTimer > 0) {
        backOutTimer -= dt;
        return true;
    }
    const bool pushingInVain = pushing > 0 && !roadBlocked && std::fabs(speed) < StuckSpeed;
    stuckTimer = pushingInVain ? stuckTimer + dt : 0.0f;
    if (stuckTimer < StuckTime) return false;
    stuckTimer = 0;
    backOutTimer = BackOutTime;
    return true;
}

float TrafficDriver::CalcCurrentCruiseVel() const {
    if (roadBlocked) return 0;
    float cruise = cruiseVel;
    if (toPoint && RootBody && glm::length(toPoint->Point - RootBody->Owner().Position()) < SpeedLimitDistance)
        cruise = std::min(cruise, toPoint->SpeedLimit);
    return cruise * kKmhToMs;
}

void TrafficDriver::Klaxon(float dt) {
    if (!roadBlocked) {
        klaxonTimeout = KlaxonTimeoutMin;
        return;
    }
    klaxonTimeout -= dt;
    if (klaxonTimeout >= 0) return;
    if (auto* sounds = PointSoundManager::Instance()) sounds->PlaySoundAtPoint(Owner().Position(), TypeOfSound::Klaxon);
    m_honked.Raise();
    klaxonTimeout = TrafficManager::Dice().Range(KlaxonTimeoutMin, KlaxonTimeoutMax);
}

void TrafficDriver::ProceedEnginePitchSound(float dt) {
    auto* source = EngineAudioSource.TryGet();
    if (!source) return;
    const float goal = engine::Clamp(accelerationImitation + MinPitch, MinPitch, MaxPitch);
    source->Pitch += std::min(std::max(dt, 0.0f), 1.0f) * (goal - source->Pitch);
}

void TrafficDriver::OnTriggerStay(engine::Collider& other) {
    // The box rides on its own car, whose parts are not in its way.
    if (auto* vehicle = drivableVehicle.TryGet();
        vehicle && other.Owner().GetInParent<Vehicle::DrivableVehicle>() == vehicle)
        return;
    if (isControlled) {
        stayTimeout = StayTimeout;
        roadBlocked = Blocks(other);
        if (roadBlocked) blocker = &other.Owner();
        if (calculateStartSpeed) {
            lastVehicle = other.Owner().GetInParent<Vehicle::DrivableVehicle>();
            pseudoObsacleObject = other.Owner().Layer() == PseudoObstacleLayerNumber ? &other.Owner() : nullptr;
        }
    } else {
        lastVehicle = other.Owner().GetInParent<Vehicle::DrivableVehicle>();
        pseudoObsacleObject = nullptr;
    }
}

void TrafficDriver::OnTriggerExit(engine::Collider& other) {
    if (auto* vehicle = drivableVehicle.TryGet();
        vehicle && other.Owner().GetInParent<Vehicle::DrivableVehicle>() == vehicle)
        return;
    lastVehicle = nullptr;
    if (other.Owner().Layer() == PseudoObstacleLayerNumber) pseudoObsacleObject = nullptr;
    roadBlocked = false;
}

void TrafficDriver::SlowUpdate() {
    if (auto* box = trigger.TryGet()) {
        const float length = std::max(std::fabs(speed) * CollideTriggerSpeedCoef, MinTriggerSize);
        Vec3 size = box->Size();
        size.z = length;
        box->SetSize(size);
        Vec3 center = box->Center();
        center.z = length / 2;
        box->SetCenter(center);
    }
    auto* body = RootBody.TryGet();
    if (!isControlled || !body) return;
    const auto* sectors = GlobalComponent::SectorManager::TryInstance();
    const auto* camera = Character::CameraManager::Instance();
    if (!sectors) return;
    const Vec3 position = body->Owner().Position();
    const bool outside = !sectors->IsInActiveSector(position);
    const bool settled = engine::Time::LevelTime() - initTime > DespawnGrace || !sectors->IsInActiveSector(initPoint);
    const bool seen = camera && camera->IsInCameraFrustrum(position);
    if (outside && settled && !seen) DestroyVehicle();
}

}  // namespace Game::Traffic
