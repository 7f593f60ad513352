#pragma once
// 2D shapes in the object's x-y plane. Without a 2D body in the parents a collider stands still (or moves by its
// transform).
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {

class Rigidbody2D;

namespace physics2d_detail {
struct Shape2D;
class World2D;
}  // namespace physics2d_detail

class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    bool IsTrigger() const { return m_isTrigger; }
    void SetTrigger(bool isTrigger);
    const Vec2& Offset() const { return m_offset; }  ///< metres in the object's frame
    void SetOffset(const Vec2& offset);
    float Friction() const { return m_friction; }
    void SetFriction(float friction);
    float Bounciness() const { return m_bounciness; }
    Rigidbody2D* AttachedRigidbody() const;

    physics2d_detail::Shape2D* State() const { return m_state; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void ShapeChanged();

private:
    friend class physics2d_detail::World2D;
    bool m_isTrigger = false;
    Vec2 m_offset{0};
    float m_friction = 0.4f;
    float m_bounciness = 0.0f;
    physics2d_detail::Shape2D* m_state = nullptr;
};

class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(const Vec2& size, const Vec2& offset = Vec2{0});
    const Vec2& Size() const { return m_size; }
    void SetSize(const Vec2& size);

private:
    Vec2 m_size{1};  ///< metres
};

class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float radius, const Vec2& offset = Vec2{0});
    float Radius() const { return m_radius; }
    void SetRadius(float radius);

private:
    float m_radius = 0.5f;  ///< metres
};

/// What a 2D collision reports to each side.
struct Collision2D {
    Ref<Collider2D> collider;       ///< the other side's
    Ref<Collider2D> otherCollider;  ///< the receiver's own
    Ref<Rigidbody2D> rigidbody;     ///< the other side's body, if any
    Vec2 relativeVelocity{0};       ///< other minus own
    Vec2 normal{0};                 ///< points at the receiver
    std::vector<Vec2> points;
};

/// Components that want 2D contacts implement this beside Component.
class Contact2DListener {
public:
    virtual ~Contact2DListener() = default;
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
};

}  // namespace engine
