#pragma once
// A capsule moved by code, not by forces: it slides along walls, climbs steps and reports where it touched.
#include <cstdint>

#include "engine/physics/collider.h"

namespace engine {

enum class CollisionFlags : uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return CollisionFlags(uint8_t(a) | uint8_t(b));
}
constexpr bool Has(CollisionFlags flags, CollisionFlags f) { return (uint8_t(flags) & uint8_t(f)) != 0; }

class CharacterController : public Collider {
public:
    CharacterController() = default;
    CharacterController(float radius, float height, const Vec3& center = Vec3{0});

    float Radius() const { return m_radius; }
    void SetRadius(float radius);
    float Height() const { return m_height; }
    void SetHeight(float height);

    float SlopeLimit = 45.0f;  ///< degrees; steeper ground counts as wall
    float StepOffset = 0.3f;   ///< metres of step climbed without jumping
    float SkinWidth = 0.02f;   ///< metres kept free around the capsule

    /// Moves by `motion` (metres) against the world; triggers it passes raise their enter.
    CollisionFlags Move(const Vec3& motion);
    /// Moves at `speed` (m/s, vertical part ignored) for this step with gravity; true when grounded after.
    bool SimpleMove(const Vec3& speed);
    /// From the last move.
    bool IsGrounded() const { return Has(m_flags, CollisionFlags::Below); }
    CollisionFlags Flags() const { return m_flags; }
    /// Achieved motion of the last move over its step time, m/s.
    const Vec3& Velocity() const { return m_velocity; }

private:
    float m_radius = 0.5f;  ///< metres
    float m_height = 2.0f;  ///< metres
    CollisionFlags m_flags = CollisionFlags::None;
    Vec3 m_velocity{0};
    float m_fallSpeed = 0;  ///< m/s, for SimpleMove
};

}  // namespace engine
