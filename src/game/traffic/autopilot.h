#pragma once
// The invisible driver of a car that drives to a goal: a police car chasing a wanted player. It pushes the car's
// body with fixed forces, asks a navigation agent on a child object for the way to far targets, eases off for
// what its five sensor boxes touch, backs out when stuck, and drops its officer next to the player once he stands
// still close by.
#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/template.h"
#include "game/core/slow_update_proc.h"
#include "game/missions/race/racer.h"
#include "game/traffic/driving_line.h"

namespace engine {
class AudioSource;
class BoxCollider;
class Collider;
class NavAgent;
class Rigidbody;
class SceneObject;
class WheelCollider;
}  // namespace engine
namespace Game {
class HitEntity;
}
namespace Game::Vehicle {
class DrivableVehicle;
class DummyDriver;
class SteeringWheels;
}  // namespace Game::Vehicle

namespace Game::Traffic {

class Autopilot;

/// A sensor box that reports what stays in it to the autopilot above it.
class CollisionTrigger : public engine::Component {
public:
    enum class Sensor { Front = 0, Right = 1, Left = 2, RightBlocking = 3, LeftBlocking = 4 };

    Sensor SensorType = Sensor::Front;

protected:
    void OnCreate() override;
    void FrameStep() override;
    void OnTriggerStay(engine::Collider& other) override;

private:
    engine::Ref<Autopilot> autopilot;
};

class Autopilot : public engine::Component {
public:
    enum class Tactic { Chase = 0, WaypointTour = 1, Race = 2 };
    using Sensor = CollisionTrigger::Sensor;
    static constexpr int kSensorCount = 5;

    static constexpr const char* WaterAreaName = "Water";
    static constexpr float SteerMaxAngle = 60;    ///< degrees at full steer
    static constexpr float RotateForce = 10000;   ///< steering torque
    static constexpr float PullForce = 300000;    ///< drive force
    static constexpr float EngineTorque = 10000;  ///< wheel motor torque
    static constexpr float BrakeTorque = 10.0f;   ///< N m on the wheels when stopped
    static constexpr float OnBrakeForceMultiplier = 3.0f;
    static constexpr float StabilizationForce = 1000000;     ///< per second
    static constexpr float SpeedLimit = 100.0f;              ///< km/h cap of the entry speed
    static constexpr float SpeedAccuracy = 5.0f;             ///< km/h of error for full throttle
    static constexpr float CheckChaseDistance = 2.0f;        ///< m, horizontal
    static constexpr float NavigatorToUseDistance = 30.0f;   ///< m, horizontal
    static constexpr float TargetForwardShift = 5.0f;        ///< m ahead of the target
    static constexpr float SensorSizeVelocityFactor = 0.6f;  ///< sensor length per m/s
    static constexpr float MaxSensorVelocity = 50.0f;        ///< m/s
    static constexpr float StackVelocity = 3.0f;             ///< km/h below which time counts as stuck
    static constexpr float StackTimeToAction = 3.0f;         ///< s
    static constexpr float OneWayTime = 1.0f;                ///< s forward at the end of a back-out
    static constexpr float SameStuckPlace = 2.0f;            ///< m: stuck again this close, the back-out failed
    static constexpr float MaxTargetVelocityToDrop = 5.0f;   ///< km/h the target may move for a drop
    static constexpr float ExitBlockedCheckFreq = 2.0f;      ///< s between drop attempts
    static constexpr float DropSlowSpeed = 5;                ///< m/s the car must be under to drop
    static constexpr float DropPathCheck = 50;               ///< m of path ahead that must be dry
    static constexpr float DestinationInterval = 1;          ///< s between path requests
    static constexpr float TickPeriod = 0.5f;                ///< s
    static constexpr float RoutePointReached = 8;            ///< m from a road route point to head for the next
    static constexpr float LanePointReached = 3;             ///< m from a lane's end to head for the next
    static constexpr float RoutePassedReach = 20;            ///< m within which a route point behind the car is passed
    static constexpr float TurnSlowDistance = 30;            ///< m before a turn of the route the car slows, at least
    static constexpr float TurnBraking = 6;                  ///< m/s2 a chasing car is counted on to brake at
    static constexpr float TurnSpeed = 18;                   ///< km/h through a turn of the route
    static constexpr float TurningSteer = 0.5f;              ///< steer above which a chasing car is still turning
    static constexpr float CheckDistance = 30;               ///< m from a waypoint that reaches it
    static constexpr float OffRoadLeg = 15;                  ///< m from the roads beyond which a leg runs straight
    static constexpr float LookAheadMin = 4;                 ///< m ahead on the line the car steers for
    static constexpr float LookAheadMax = 15;                ///< m
    static constexpr float LookAheadTime = 0.4f;             ///< s of travel added to the look-ahead
    static constexpr int TourShareMin = 20;                  ///< percent of the top speed a tour drives at, at least
    static constexpr int TourShareMax = 69;                  ///< and at most
    static constexpr float ReactionTime = 0.4f;              ///< s: the speed allowed that far ahead counts now
    static constexpr float OffLine = 3.5f;                   ///< m off the driving line: off the road, back first
    static constexpr float BackToLineSpeed = 25;             ///< km/h
    static constexpr float YieldSteer = 0.2f;                ///< steer a blocked side stops that makes the car yield
    static constexpr float YieldShare = 0.6f;                ///< of its speed a yielding car keeps
    static constexpr float YieldSpeed = 12;                  ///< km/h a yielding car still rolls at
    static constexpr float FeltReach = 5;                    ///< m between centres: a body ahead nearer is felt
    static constexpr float FeltGap = 0.5f;                   ///< m left between two long cars' ends
    static constexpr std::array<float, kSensorCount> SensorsExpanders{2, 1, 1, 1, 1};
    static constexpr std::array<float, kSensorCount> SensorsShift{0, 0, 0, 3, 3};

    engine::Ref<engine::SceneObject> Triggers;
    engine::Ref<engine::NavAgent> Agent;
    engine::LayerMask DropPassengersBlockingLayer;
    float MaxDistanceToDrop = 20;    ///< m
    engine::Template OfficerPrefab;  ///< who gets out

    void InitChase(engine::Rigidbody& body);
    /// Drives the racer's car round `waypoints` for `laps` laps and enters it in the standings.
    void InitRace(std::vector<engine::SceneObject*> waypoints, Racing::RacerRef racer, int laps);
    /// Drives round `waypoints` for good, from the nearest one, at 20 to 69 percent of the car's top speed.
    void InitWaypointTour(std::vector<engine::SceneObject*> waypoints, engine::Rigidbody& body);
    int WaypointIndex() const { return waypointIndex; }
    float CruiseVel() const { return cruiseVel; }
    void DeInit();
    virtual void DropPassangers();
    virtual void DropedCopKillEvent() { DriverWasKilled = true; }
    virtual void ChangeDropedCopKillEvent();

    void OnSensorStay(engine::Collider& other, Sensor kind);
    void ProceedSensors(float desiredSpeed, float& throttle, float& steer) const;
    void ProceedStack(float& throttle, float& steer);
    /// Stuck where the last back-out began: that one did not help, so this one turns the wheel the other way.
    void TurnOtherWayIfStuckAgain();

    bool DriverExit = false;
    bool DriverWasKilled = false;
    bool IsWorking() const { return isWorking; }
    bool IsStacked() const { return isStacked; }
    float Speed() const { return speed; }
    float StackTimer() const { return stackTimer; }
    Tactic CurrentTactic() const { return tactic; }
    /// A chasing car holds a police slot; a race car, also one driving on after its finish, holds none.
    bool HoldsPoliceSlot() const { return tactic == Tactic::Chase; }
    /// True once an officer on foot holds the police slot of this car.
    bool SlotHandedToOfficer() const { return slotHandedToOfficer; }
    HitEntity* Officer() const { return instanceDriver.TryGet(); }
    Vehicle::DrivableVehicle* Vehicle() const { return drivableVehicle.TryGet(); }

protected:
    void OnCreate() override;
    void FrameStep() override;
    void PhysicsStep() override;
    /// Stops working where it is: the car halts and holds, the agent stops.
    void StopHere();

private:
    void Init(Tactic kind, engine::Rigidbody& body);
    void InitSensors();
    void UpdateSensors();
    void ChaseFixedUpdate(float dt);
    void RaceFixedUpdate(float dt);
    void WaypointTourFixedUpdate(float dt);
    /// The sensor boxes' layout across the car: a box's width, and its place left or right of the centre.
    static void SetSizeX(engine::BoxCollider& box, float width);
    static void SetLocalX(engine::Component& part, float x);
    /// The line round the waypoints along the roads, for the race and the tour.
    void BuildDrivingLine();
    /// Steer and throttle along the driving line towards `waypoint`, at most at `cruise` km/h.
    void FollowLine(const engine::Vec3& waypoint, float cruise, float dt);
    /// Over the line: into the results while still a racer, then on as traffic.
    void Finish();
    void ThrottleFixedUpdate(float throttle, float dt);
    void SteeringFixedUpdate(float steer, float dt);
    /// Asks the agent for the way to `point` unless it was asked less than `minimumInterval` s ago.
    bool SetDestination(const engine::Vec3& point, float minimumInterval);
    /// Where to head for a far target: along the roads, the next route point not yet passed.
    engine::Vec3 RoadHeading(const engine::Vec3& target);
    /// Within `reached` of point `index`, or beyond it on the way to the next.
    static bool PointPassed(const std::vector<engine::Vec3>& points, size_t index, const engine::Vec3& at,
                            const engine::Vec3& target, float reached);
    /// A sharp turn of the road route within the distance the car needs to brake down to the turning speed.
    bool SharpTurnWithinBraking(const engine::Vec3& at, const engine::Vec3& target) const;
    void Drowning();
    void KeepNavigatorPlace();
    void DropSensorsStatus() { frontS = rightS = leftS = rightBlockS = leftBlockS = false; }
    bool& SensorFlag(Sensor kind);
    /// Centre to centre, how near a body ahead that is not closing in is felt: a car length, or for a longer pair
    /// their half lengths and a gap.
    float FeltDistance(const engine::Rigidbody& other) const;
    void SetWheels(float motor, float brake);
    bool TryDrop();
    bool TakenOver() const;
    engine::Rigidbody* ChaseTarget() const;
    void OnOfficerReturn(engine::SceneObject& officer);
    void DropSeatedOfficer(Vehicle::DrivableVehicle& vehicle, Vehicle::DummyDriver& seated);

    Tactic tactic = Tactic::Chase;
    engine::Ref<engine::Rigidbody> rootBody;
    engine::Ref<Vehicle::DrivableVehicle> drivableVehicle;
    std::vector<engine::Ref<engine::WheelCollider>> wheels;
    engine::Ref<Vehicle::SteeringWheels> steeringWheels;
    engine::Ref<engine::AudioSource> engineAudioSource;
    float cruiseVel = 20;  ///< km/h
    float maxSpeed = 100;  ///< km/h of the car
    float speed = 0;       ///< m/s along the car's forward axis
    // What the sensor boxes felt this physics step.
    bool frontS = false;
    bool rightS = false;
    bool leftS = false;
    bool rightBlockS = false;
    bool leftBlockS = false;
    std::array<engine::Ref<engine::BoxCollider>, kSensorCount> sensors;
    float stackTimer = 0;
    bool isStacked = false;
    int stackSteerSign = 0;
    int lastStackSign = 0;           ///< the wheel of the last back-out
    engine::Vec3 lastStackAt{1e9f};  ///< where it began
    bool isWorking = false;
    float exitBlockTime = 0;
    float lastTimeSetDestination = -1000;
    std::vector<engine::Vec3> roadRoute;  ///< the way to the target along the roads, on their centre lines
    size_t roadRouteAt = 0;
    std::vector<engine::Vec3> laneRoute;  ///< the same way in the car's lane: what it steers for
    size_t laneRouteAt = 0;
    bool turnAhead = false;
    int waterMask = 0;
    bool slotHandedToOfficer = false;
    engine::Ref<HitEntity> instanceDriver;
    std::vector<engine::Ref<engine::SceneObject>> waypoints;
    DrivingLine drivingLine;
    Racing::RacerRef racer;
    int waypointIndex = 0;
    int lapIndex = 0;
    int laps = 1;
    GlobalComponent::SlowUpdateProc slowUpdateProc;
};

}  // namespace Game::Traffic
