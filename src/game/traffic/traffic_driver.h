#pragma once
// The invisible driver of a civilian car. It pushes the car's body along its lane at a cruise speed, takes the
// next segment at each lane end, stops behind whatever its forward trigger box touches on a layer that blocks the
// road (cars, people, the lights' stop boxes), honks while blocked, and gives the car back once it is out of the
// active sectors and out of sight.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/layers.h"
#include "engine/scene/routine.h"
#include "game/core/slow_update_proc.h"
#include "game/traffic/road_point.h"

namespace engine {
class AudioSource;
class BoxCollider;
class Collider;
class Rigidbody;
class SceneObject;
class WheelCollider;
}  // namespace engine
namespace Game::Vehicle {
class DrivableVehicle;
class SteeringWheels;
}  // namespace Game::Vehicle

namespace Game::Traffic {

class TrafficDriver : public engine::Component {
public:
    static constexpr float StabilizationForce = 1000000;    ///< per second
    static constexpr float ReturnToLineSpeed = 3.0f;        ///< weight of the steer back to the lane
    static constexpr float LineFollowAccuracy = 0.1f;       ///< off-lane tolerance, times the lane width
    static constexpr float SpeedAccuracy = 0.1f;            ///< m/s throttle dead band
    static constexpr float MinSpeedValue = 0.2f;            ///< smallest alignment factor of the speed
    static constexpr float StayTimeout = 0.3f;              ///< s a trigger contact keeps the road blocked
    static constexpr float CollideTriggerSpeedCoef = 1.2f;  ///< trigger length per m/s
    static constexpr float MinTriggerSize = 2.0f;           ///< m
    static constexpr float KlaxonTimeoutMin = 3.0f;         ///< s
    static constexpr float KlaxonTimeoutMax = 15.0f;        ///< s
    static constexpr float SpeedLimitDistance = 30.0f;      ///< m to the next point within which its limit applies
    static constexpr float SpeedLimit = 100.0f;             ///< km/h cruise cap
    static constexpr float OnBrakeForceMultiplier = 3.0f;
    static constexpr float OnBrakeForceRate = 3.0f;           ///< per second
    static constexpr float AccelerationImitationRate = 0.4f;  ///< per second
    static constexpr float MinPitch = 0.35f, MaxPitch = 1.1f;
    static constexpr const char* PseudoObstaclesLayerName = "TrafficPseudoObstacles";
    static constexpr float CalculateStartSpeedTime = 1.0f;  ///< s the start looks for a leader
    static constexpr float ArrivalDistance = 3;             ///< m from the lane end
    static constexpr float SeatLift = 0.5f;                 ///< m above the seat
    static constexpr float TickPeriod = 0.5f;               ///< s
    static constexpr float DespawnGrace = 2;                ///< s after the start before it may despawn
    static constexpr float StuckSpeed = 0.5f;               ///< m/s under which a car pushing on a free road is stuck
    static constexpr float StuckTime = 3;                   ///< s stuck before it backs out
    static constexpr float BackOutTime = 2;                 ///< s it backs out
    static constexpr float BackOutStraightTime = 0.75f;     ///< s of that straight back, before it turns to its way

    static inline int PseudoObstacleLayerNumber = -1;

    engine::LayerMask ignore4RoadBlock = engine::LayerMask::Everything();  ///< layers that do not block the road
    engine::Ref<engine::AudioSource> EngineAudioSource;

    void Init(engine::Rigidbody& body, const engine::SceneObject& seat, const RoadPoint& from, const RoadPoint& to,
              int lane);
    void DeInit();
    void DisableControll();
    void DestroyVehicle();
    /// m/s: the cruise speed, lowered near a point with a limit, 0 while blocked.
    float CalcCurrentCruiseVel() const;

    bool IsControlled() const { return isControlled; }
    bool RoadBlocked() const { return roadBlocked; }
    /// What last blocked the road.
    engine::SceneObject* Blocker() const { return blocker.TryGet(); }
    float CruiseVel() const { return cruiseVel; }
    float KlaxonTimeout() const { return klaxonTimeout; }
    float AccelerationImitation() const { return accelerationImitation; }
    const RoadPoint* FromPoint() const { return fromPoint; }
    const RoadPoint* ToPoint() const { return toPoint; }
    int Line() const { return line; }
    engine::Vec3 Target() const { return target; }
    engine::Vec3 StartLine() const { return startLine; }
    Vehicle::DrivableVehicle* Vehicle() const { return drivableVehicle.TryGet(); }
    /// Called when the horn sounds.
    engine::Event<>& Honked() { return m_honked; }

protected:
    void OnCreate() override;
    void FrameStep() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void Drive(float dt);
    void Klaxon(float dt);
    void ProceedEnginePitchSound(float dt);
    void SlowUpdate();
    void SetWheels(float motor, float brake);
    /// True while the car backs out of a place it ran into; counts the time it pushed without moving.
    bool BacksOut(float pushing, float dt);
    /// The player (or anyone but this driver) took the wheel.
    bool TakenOver() const;
    bool Blocks(const engine::Collider& other) const;
    /// Whether the car heads the way a stop box faces, into its junction.
    bool HeadsAlong(const engine::SceneObject& box) const;
    static constexpr float kAlongABox = 0.5f;  ///< cosine of the widest angle, 60 degrees
    /// Waiting in a ring of cars that each wait for the next (two turning across each other in a junction): true
    /// for the one of the ring that goes first, the one that started driving earliest.
    bool GoesFirstInAStandOff() const;
    bool StartedBefore(const TrafficDriver& other) const;
    engine::Routine CalculateSpeedForwardVehicles(float seconds);

    engine::Ref<engine::Rigidbody> RootBody;
    engine::Ref<Vehicle::DrivableVehicle> drivableVehicle;
    std::vector<engine::Ref<engine::WheelCollider>> wheels;
    engine::Ref<Vehicle::SteeringWheels> steeringWheels;
    engine::Ref<engine::BoxCollider> trigger;

    int pullForce = 300000;
    int engineTorque = 10000;
    int rotateForce = 10000;
    float brakeTorque = 50;
    int steerMaxAngle = 60;  ///< degrees
    float maxSpeed = 100;    ///< km/h of the car

    const RoadPoint* fromPoint = nullptr;
    const RoadPoint* toPoint = nullptr;
    int line = 1;
    engine::Vec3 startLine{0}, target{0};
    // Through a junction the car first follows its old lane to where it meets the new one, so that it turns in
    // the junction instead of cutting the corner over the kerb.
    bool turning = false;
    bool turnNearKerb = false;
    engine::Vec3 turnPoint{0}, turnAlong{0};
    float cruiseVel = 20;  ///< km/h
    float speed = 0;       ///< m/s along the car's forward axis
    // Nothing on the road stops a car that ran its nose into a kerb or a post: it backs out and tries again.
    float stuckTimer = 0;    ///< s
    float backOutTimer = 0;  ///< s left of backing out
    float steer = 0;
    bool isControlled = true;
    bool roadBlocked = false;
    float stayTimeout = 0;
    float klaxonTimeout = KlaxonTimeoutMin;
    float accelerationImitation = 1;
    float onBrakeForceMultiplier = OnBrakeForceMultiplier;
    double initTime = 0;
    engine::Vec3 initPoint{0};
    engine::Ref<Vehicle::DrivableVehicle> lastVehicle;
    engine::Ref<engine::SceneObject> pseudoObsacleObject;
    engine::Ref<engine::SceneObject> blocker;
    bool calculateStartSpeed = false;
    GlobalComponent::SlowUpdateProc slowUpdateProc;
    engine::Event<> m_honked;
};

}  // namespace Game::Traffic
