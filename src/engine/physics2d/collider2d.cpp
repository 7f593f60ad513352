/*
 * Connects collider components to the 2D world. Enabling a collider registers a shape, and
 * disabling or destroying it removes that shape. Setters store the value and flag the shape
 * through ShapeChanged; the fixture is rebuilt later, when the world next syncs.
 */
#include "engine/physics2d/collider2d.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/world2d.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {
physics2d_detail::World2D* W() { return Physics2DModule::CurrentWorld(); }
bool Finite(const Vec2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

Collider2D::Collider2D() = default;
Collider2D::~Collider2D() {
    // Covers destruction while still registered; RemoveShape clears m_state, so a collider that
    // was disabled first is not removed twice.
    if (m_state && W()) W()->RemoveShape(*this);
}
void Collider2D::OnEnable() {
    if (W()) W()->AddShape(*this);
}
void Collider2D::OnDisable() {
    if (W()) W()->RemoveShape(*this);
}
void Collider2D::ShapeChanged() {
    // Only sets a flag, so several setter calls before the next step or raycast cost one rebuild.
    if (W()) W()->MarkDirty(*this);
}

void Collider2D::SetTrigger(bool isTrigger) {
    m_isTrigger = isTrigger;
    ShapeChanged();
}
void Collider2D::SetOffset(const Vec2& offset) {
    if (!Finite(offset)) {
        Log::Error("2D collider on '{}' refused a non-finite offset", Owner().Path());
        return;
    }
    m_offset = offset;
    ShapeChanged();
}
void Collider2D::SetFriction(float friction) {
    if (!std::isfinite(friction)) return;
    m_friction = std::max(friction, 0.0f);
    ShapeChanged();
}
Rigidbody2D* Collider2D::AttachedRigidbody() const {
    // The search starts at the collider's own object and takes the nearest body that is active and
    // enabled; a disabled one is passed over for one higher up.
    for (SceneObject* o = &Owner(); o; o = o->Parent())
        if (auto* rb = o->Get<Rigidbody2D>(); rb && rb->IsActiveAndEnabled()) return rb;
    return nullptr;
}

BoxCollider2D::BoxCollider2D(const Vec2& size, const Vec2& offset) : m_size(size) { SetOffset(offset); }
void BoxCollider2D::SetSize(const Vec2& size) {
    if (!Finite(size)) {
        Log::Error("2D box collider on '{}' refused a non-finite size", Owner().Path());
        return;
    }
    m_size = size;
    ShapeChanged();
}

CircleCollider2D::CircleCollider2D(float radius, const Vec2& offset) : m_radius(radius) { SetOffset(offset); }
void CircleCollider2D::SetRadius(float radius) {
    if (!std::isfinite(radius)) return;
    // The sign is dropped here, so -2 is stored as 2, whereas a box keeps its signed size until
    // the fixture is built.
    m_radius = std::abs(radius);
    ShapeChanged();
}

}  // namespace engine
