/*
 * Runs the cast picked by m_DetectingType on enabling and on each physics step, and turns its hit
 * into a grounded flag and a ground height. The settings structs work out their lengths and
 * extents on first use and keep them while IsCalculated is set. The checks share hitInfo, which a
 * cast writes and Fill reads, so Fill must directly follow its own cast.
 */
#include "game/npc/arena/ground_sensor.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace Brekko::AI {

namespace {
constexpr float kSphereCastLength = 1;  ///< m

engine::QueryTriggers Triggers(QueryTriggerInteraction t) {
    return t == QueryTriggerInteraction::Ignore ? engine::QueryTriggers::Ignore : engine::QueryTriggers::Collide;
}
}  // namespace

void RayDetectingData::Recalculate() {
    const float sign = m_Distance >= 0 ? 1.0f : -1.0f;
    const engine::Vec3 direction = engine::Normalized(m_Direction) * sign;
    // The sign now lives in m_Ray: a distance of -3 along (0, -1, 0) gives the ray (0, 3, 0) and a
    // distance of 3. Clearing IsCalculated without setting the negative distance again would turn
    // the ray back down.
    m_Distance = std::abs(m_Distance);
    m_Ray = direction * m_Distance;
    IsCalculated = true;
}

void SphereDetectingData::Recalculate() {
    m_Radius = std::abs(m_Radius);
    IsCalculated = true;
}

void BoxDetectionData::Recalculate() {
    m_Extents = glm::abs(m_Size);
    m_halfExtents = m_Extents * 0.5f;
    IsCalculated = true;
}

double GroundSensor::LastGroundTime() const { return m_isGrounded ? engine::Time::GameTime() : m_lastGroundTime; }

void GroundSensor::OnDisable() {
    // Switched off, it reports ground where it stands, so the body does not fall.
    m_isGrounded = true;
    m_height = Owner().Position().y;
}

void GroundSensor::DetectGround() {
    switch (m_DetectingType) {
        case SensorDetecting::Sphere:
            CheckSphereGround(m_isGrounded, m_height, m_SphereData, m_GroundLayer, m_QueryTriggerInteraction);
            break;
        case SensorDetecting::Box:
            CheckBoxGround(m_isGrounded, m_height, m_BoxData, m_GroundLayer, m_QueryTriggerInteraction);
            break;
        // NavMesh has no cast of its own and uses the ray, as Ray does.
        default:
            CheckLineGround(m_isGrounded, m_height, m_RayData, m_GroundLayer, m_QueryTriggerInteraction);
            break;
    }
    if (m_isGrounded) m_lastGroundTime = engine::Time::GameTime();
}

void GroundSensor::Fill(bool hit, bool& grounded, float& height) const {
    grounded = hit;
    // A miss gives height 0, which could also be real ground, so read the height together with the
    // grounded flag.
    height = hit ? hitInfo.point.y : 0.0f;
}

void GroundSensor::CheckLineGround(bool& grounded, float& height, RayDetectingData& data, engine::LayerMask mask,
                                   QueryTriggerInteraction triggers) {
    const engine::Vec3 ray = data.Ray();
    const bool hit = engine::Physics::Raycast(Owner().Position() + data.Offset(), engine::Normalized(ray), hitInfo,
                                              data.Distance(), mask, Triggers(triggers));
    Fill(hit, grounded, height);
}

void GroundSensor::CheckBoxGround(bool& grounded, float& height, BoxDetectionData& data, engine::LayerMask mask,
                                  QueryTriggerInteraction triggers) {
    // Raised by the offset and cast down by the same length, the box ends centred on the sensor:
    // with the default 0.3 it starts 0.3 m up and, unrotated, its underside reaches 0.05 m below.
    const engine::Vec3 centre = Owner().Position() + engine::Vec3{0, 1, 0} * data.Offset();
    const bool hit = engine::Physics::BoxCast(centre, data.HalfExtents(), {0, -1, 0}, hitInfo, Owner().Rotation(),
                                              data.Offset(), mask, Triggers(triggers));
    Fill(hit, grounded, height);
}

void GroundSensor::CheckSphereGround(bool& grounded, float& height, SphereDetectingData& data, engine::LayerMask mask,
                                     QueryTriggerInteraction triggers) {
    const bool hit = engine::Physics::SphereCast(Owner().Position(), data.Radius(), {0, -1, 0}, hitInfo,
                                                 kSphereCastLength, mask, Triggers(triggers));
    Fill(hit, grounded, height);
}

}  // namespace Brekko::AI
