#include "engine/physics/collider.h"

#include <typeinfo>

#include "engine/core/log.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/world.h"
#include "engine/render/mesh_data.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {
bool Finite(float v) { return std::isfinite(v); }
}  // namespace

Collider::Collider() = default;
Collider::~Collider() {
    if (m_state)
        if (auto* w = PhysicsModule::CurrentWorld()) w->RemoveCollider(*this);
}

void Collider::OnEnable() {
    auto* w = PhysicsModule::CurrentWorld();
    if (!w) return;
    if (m_state && w->UnparkCollider(*this)) return;
    w->AddCollider(*this);
}
void Collider::OnDisable() {
    auto* w = PhysicsModule::CurrentWorld();
    if (!w) return;
    if (m_keptInWorld && w->ParkCollider(*this)) return;
    w->RemoveCollider(*this);
}
void Collider::OnDestroy() {
    if (auto* w = PhysicsModule::CurrentWorld()) w->RemoveCollider(*this);
}

void Collider::ShapeChanged() {
    if (auto* w = PhysicsModule::CurrentWorld()) w->MarkShapeDirty(*this);
}

void Collider::SetTrigger(bool isTrigger) {
    if (m_isTrigger == isTrigger) return;
    m_isTrigger = isTrigger;
    ShapeChanged();
}
void Collider::SetHeardTriggers(LayerMask layers) {
    if (m_heardTriggers == layers) return;
    m_heardTriggers = layers;
    if (auto* w = PhysicsModule::CurrentWorld()) w->NoteHeardTriggersChanged(*this);
}
void Collider::SetMaterial(const PhysicsMaterial& material) { m_material = material; }
void Collider::SetCenter(const Vec3& center) {
    if (!IsFinite(center)) {
        Log::Error("collider on '{}' refused a non-finite centre", Owner().Path());
        return;
    }
    m_center = center;
    ShapeChanged();
}

namespace {
bool Live(const Rigidbody& rb) { return !rb.IsDestroying() && rb.IsActiveAndEnabled(); }

/// The first body on `from` or above it; with `liveOnly`, the first that is enabled and not being destroyed.
/// By exact type: a cast through each component's hierarchy, on every bone up a skeleton, was most of the walk.
Rigidbody* BodyAbove(SceneObject* from, bool liveOnly) {
    for (SceneObject* o = from; o; o = o->Parent())
        for (const auto& c : o->Components())
            if (typeid(*c) == typeid(Rigidbody)) {
                auto* rb = static_cast<Rigidbody*>(c.get());
                if (!liveOnly || Live(*rb)) return rb;
            }
    return nullptr;
}
}  // namespace

Rigidbody* Collider::AttachedRigidbody() const {
    // Asked for every contact, hit and overlap delivered. Any change of components or parents above the collider
    // raises its root's version, so the nearest body is searched again only then; enabling a body changes no
    // version, so a nearest body that is not live sends the search on to the ones above it.
    SceneObject* root = &Owner();
    while (root->Parent()) root = root->Parent();
    if (!m_bodyKnown || m_bodyRoot != root || m_bodyRootVersion != root->HierarchyVersion()) {
        m_nearestBody = BodyAbove(&Owner(), false);
        m_bodyRoot = root;
        m_bodyRootVersion = root->HierarchyVersion();
        m_bodyKnown = true;
    }
    if (!m_nearestBody || Live(*m_nearestBody)) return m_nearestBody;
    return BodyAbove(&Owner(), true);
}

BoxCollider::BoxCollider(const Vec3& size, const Vec3& center) : m_size(size) { SetCenter(center); }
void BoxCollider::SetSize(const Vec3& size) {
    if (!IsFinite(size)) {
        Log::Error("box collider on '{}' refused a non-finite size", Owner().Path());
        return;
    }
    m_size = size;
    ShapeChanged();
}

SphereCollider::SphereCollider(float radius, const Vec3& center) : m_radius(radius) { SetCenter(center); }
void SphereCollider::SetRadius(float radius) {
    if (!Finite(radius)) return;
    m_radius = std::abs(radius);
    ShapeChanged();
}

CapsuleCollider::CapsuleCollider(float radius, float height, const Vec3& center, CapsuleDirection direction)
    : m_radius(radius), m_height(height), m_direction(direction) {
    SetCenter(center);
}
void CapsuleCollider::SetRadius(float radius) {
    if (!Finite(radius)) return;
    m_radius = std::abs(radius);
    ShapeChanged();
}
void CapsuleCollider::SetHeight(float height) {
    if (!Finite(height)) return;
    m_height = std::abs(height);
    ShapeChanged();
}
void CapsuleCollider::SetDirection(CapsuleDirection direction) {
    m_direction = direction;
    ShapeChanged();
}
Vec3 CapsuleCollider::Axis() const {
    Vec3 a{0};
    a[int(m_direction)] = 1;
    return a;
}

MeshCollider::MeshCollider(std::shared_ptr<const MeshData> mesh, bool convex)
    : m_mesh(std::move(mesh)), m_convex(convex) {}
void MeshCollider::SetMesh(std::shared_ptr<const MeshData> mesh) {
    m_mesh = std::move(mesh);
    ShapeChanged();
}
void MeshCollider::SetConvex(bool convex) {
    m_convex = convex;
    ShapeChanged();
}

}  // namespace engine
