#pragma once
// An agent that plans on the navigation mesh from where its object stands. Most agents only plan: each frame the
// agent takes its object's position, and the owner reads the steering target or desired velocity and moves the
// body itself. With `UpdatePosition` on, the agent walks its object along the path.
#include "engine/navigation/nav_types.h"
#include "engine/scene/component.h"

namespace engine {

class NavAgent : public Component {
public:
    int AgentTypeID = 0;
    int AreaMask = kNavAllAreas;
    float Speed = 3.5f;             ///< m/s of the desired velocity
    float Acceleration = 8.0f;      ///< m/s², only when it moves its object
    float AngularSpeed = 120.0f;    ///< degrees/s, only when it moves its object
    float StoppingDistance = 0.0f;  ///< m from the end at which it counts as arrived
    float Radius = 0.4f;            ///< m
    float Height = 1.8f;            ///< m
    bool AutoBraking = true;        ///< slows down over the last stretch
    bool UpdatePosition = false;    ///< walk the object along the path
    bool UpdateRotation = false;    ///< and turn it to face where it goes
    bool IsStopped = false;         ///< keeps the path but asks for no velocity
    float ReplanPeriod = 0.5f;      ///< s between plans toward a destination (a path that was given is kept)

    /// Plans to the mesh point nearest `target`; false when the agent is off or off the mesh.
    bool SetDestination(const Vec3& target);
    /// Takes a path planned elsewhere and follows it as it is; false when it is invalid.
    bool SetPath(const NavPath& path);
    bool CalculatePath(const Vec3& target, NavPath& path) const;
    void ResetPath();
    /// Moves the agent (and its object) to the nearest mesh point.
    bool Warp(const Vec3& position);

    bool IsOnNavMesh() const;
    bool HasPath() const { return m_path.corners.size() > 1; }
    bool PathPending() const { return false; }
    NavPathStatus PathStatus() const { return m_path.status; }
    const NavPath& Path() const { return m_path; }
    Vec3 Destination() const;
    /// The next corner to head for; the agent's own position without a path.
    Vec3 SteeringTarget() const;
    /// Where the agent wants to go at its speed, braking near the end; zero without a path or when stopped.
    Vec3 DesiredVelocity() const;
    Vec3 Velocity() const { return m_velocity; }
    /// Along the path from the agent; infinite without one.
    float RemainingDistance() const;
    /// Walks the path up to `maxDistance`; true when it stops sooner (the path ends, or enters an area outside
    /// `areaMask`), with the hit at that point and its area.
    bool SamplePathPosition(int areaMask, float maxDistance, NavHit& hit) const;
    NavQueryFilter Filter() const;

    /// Called by the service once a frame.
    void Tick(float seconds);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Replan();
    void AdvanceCorners();
    /// Whether the mesh runs straight from `from` to `to`, with no edge between.
    bool InSight(const Vec3& from, const Vec3& to) const;
    void Move(float seconds);

    NavPath m_path;
    size_t m_corner = 1;  ///< index of the steering target in the path's corners
    Vec3 m_destination{0};
    bool m_hasDestination = false;
    bool m_replans = false;  ///< the agent planned the path itself, so it keeps it fresh
    float m_sinceReplan = 0;
    Vec3 m_velocity{0};
};

}  // namespace engine
