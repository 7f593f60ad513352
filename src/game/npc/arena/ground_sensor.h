#pragma once
// Finds the ground under an arena NPC each physics step by a ray, a sphere or a box cast.
#include "engine/math/math.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Brekko::AI {

enum class SensorDetecting : int { Ray = 0, Sphere = 1, Box = 2, NavMesh = 3 };
/// Whether casts hit trigger volumes; the global choice is to hit them.
enum class QueryTriggerInteraction : int { UseGlobal = 0, Ignore = 1, Collide = 2 };

struct RayDetectingData {
    engine::Vec3 m_Offset{0};  ///< added to the sensor's position, world axes
    engine::Vec3 m_Direction{0, -1, 0};
    float m_Distance = 1;  ///< m; a negative one casts the other way
    bool IsCalculated = false;

    void Recalculate();
    const engine::Vec3& Ray() {
        if (!IsCalculated) Recalculate();
        return m_Ray;
    }
    float Distance() {
        if (!IsCalculated) Recalculate();
        return m_Distance;
    }
    const engine::Vec3& Offset() const { return m_Offset; }

private:
    engine::Vec3 m_Ray{0};
};

struct SphereDetectingData {
    float m_Radius = 0.2f;  ///< m
    bool IsCalculated = false;
    void Recalculate();
    float Radius() {
        if (!IsCalculated) Recalculate();
        return m_Radius;
    }
};

struct BoxDetectionData {
    engine::Vec3 m_Size{0.4f, 0.1f, 0.4f};  ///< m
    float m_Offset = 0.3f;                  ///< m raised above the sensor, and the cast's length
    bool IsCalculated = false;
    void Recalculate();
    const engine::Vec3& HalfExtents() {
        if (!IsCalculated) Recalculate();
        return m_halfExtents;
    }
    float Offset() const { return m_Offset; }

private:
    engine::Vec3 m_halfExtents{0};
    engine::Vec3 m_Extents{0};
};

class GroundSensor : public engine::Component {
public:
    SensorDetecting m_DetectingType = SensorDetecting::Ray;
    RayDetectingData m_RayData;
    BoxDetectionData m_BoxData;
    SphereDetectingData m_SphereData;
    engine::LayerMask m_GroundLayer = engine::LayerMask::Everything();
    QueryTriggerInteraction m_QueryTriggerInteraction = QueryTriggerInteraction::Ignore;

    bool IsGrounded() const { return m_isGrounded; }
    engine::LayerMask GroundLayer() const { return m_GroundLayer; }
    float Height() const { return m_height; }
    /// The current physics time while grounded.
    double LastGroundTime() const;
    void DetectGround();

    virtual void CheckLineGround(bool& grounded, float& height, RayDetectingData& data, engine::LayerMask mask,
                                 QueryTriggerInteraction triggers);
    virtual void CheckBoxGround(bool& grounded, float& height, BoxDetectionData& data, engine::LayerMask mask,
                                QueryTriggerInteraction triggers);
    virtual void CheckSphereGround(bool& grounded, float& height, SphereDetectingData& data, engine::LayerMask mask,
                                   QueryTriggerInteraction triggers);

protected:
    void OnEnable() override { DetectGround(); }
    void OnDisable() override;
    void PhysicsStep() override { DetectGround(); }

private:
    void Fill(bool hit, bool& grounded, float& height) const;

    bool m_isGrounded = false;
    double m_lastGroundTime = 0;
    float m_height = 0;
    engine::RaycastHit hitInfo;
};

}  // namespace Brekko::AI
