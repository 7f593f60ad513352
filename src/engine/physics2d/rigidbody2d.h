#pragma once
// A body in the 2D world: the object's x and y, and its turn about z. Transform writes move it.
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

enum class BodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

namespace physics2d_detail {
struct Body2D;
class World2D;
}  // namespace physics2d_detail

class Rigidbody2D : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    BodyType2D BodyType() const { return m_type; }
    /// Off: the body neither moves nor touches anything, and keeps its velocity for later.
    bool Simulated() const { return m_simulated; }
    void SetSimulated(bool on);
    float GravityScale() const { return m_gravityScale; }
    void SetGravityScale(float scale);
    float Mass() const { return m_mass; }
    void SetMass(float kg);
    float Drag() const { return m_drag; }  ///< 1/s
    void SetDrag(float perSecond);
    bool FreezeRotation() const { return m_freezeRotation; }
    void SetFreezeRotation(bool on);

    Vec2 Velocity() const;
    void SetVelocity(const Vec2& v);
    float AngularVelocity() const;  ///< degrees per second
    void SetAngularVelocity(float degreesPerSecond);
    Vec2 Position() const;
    float Rotation() const;  ///< degrees about z
    void AddForce(const Vec2& force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    physics2d_detail::Body2D* State() const { return m_state; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics2d_detail::World2D;
    bool Refuse(const char* what, const Vec2& v) const;

    BodyType2D m_type = BodyType2D::Dynamic;
    bool m_simulated = true;
    float m_gravityScale = 1.0f;
    float m_mass = 1.0f;  ///< kg
    float m_drag = 0.0f;  ///< 1/s
    bool m_freezeRotation = false;
    Vec2 m_velocity{0};  ///< held while out of the world
    float m_angularVelocity = 0;
    physics2d_detail::Body2D* m_state = nullptr;
};

}  // namespace engine
