/*
 * Keeps a tree of objects that own their children and components, and carries changes through it.
 * Pose setters write local values and mark the subtree dirty; world matrices are recomputed when
 * read. Active state flows down from parents, is settled for the whole subtree first and is then
 * reported to the engine in one batch. Changes to children, components or active state raise a
 * version on the object and its ancestors. A root is held by its scene, so sibling operations use
 * the scene's list when there is no parent.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/scene/scene.h"

namespace engine {

SceneObject::SceneObject(std::string name, Scene* scene) : Object(std::move(name)), m_scene(scene) {}

SceneObject::~SceneObject() {
    // Components go before children, so their destructors run while the child objects still exist.
    m_components.clear();
    m_children.clear();
}

SceneObject& SceneObject::Root() {
    SceneObject* o = this;
    while (o->m_parent) o = o->m_parent;
    return *o;
}

SceneObject& SceneObject::AddChild(std::string name, const Vec3& localPosition) {
    auto child = std::make_unique<SceneObject>(std::move(name), m_scene);
    SceneObject& ref = *child;
    child->m_localPosition = localPosition;
    AdoptChild(std::move(child));
    // The state is copied without telling the engine: the new child has no components yet, so no
    // activation callback is due.
    ref.m_activeInHierarchy = m_activeInHierarchy;
    if (ref.m_activeInHierarchy) ref.m_everActivated = true;
    return ref;
}

void SceneObject::AdoptChild(std::unique_ptr<SceneObject> child) {
    child->m_parent = this;
    child->MarkPoseDirty();
    m_children.push_back(std::move(child));
    RefreshChildView();
}

// Hands ownership to the caller, so dropping the result destroys the child with its subtree. Null
// when the object is not a direct child. The pose is marked dirty later, by whichever owner adopts
// it.
std::unique_ptr<SceneObject> SceneObject::ReleaseChild(SceneObject& child) {
    auto it = std::find_if(m_children.begin(), m_children.end(), [&](auto& c) { return c.get() == &child; });
    if (it == m_children.end()) return nullptr;
    auto owned = std::move(*it);
    m_children.erase(it);
    owned->m_parent = nullptr;
    RefreshChildView();
    return owned;
}

void SceneObject::RefreshChildView() {
    MarkHierarchyChanged();
    m_childView.clear();
    for (auto& c : m_children) m_childView.push_back(c.get());
}

void SceneObject::MarkHierarchyChanged() {
    // Raising the ancestors too lets a reader compare one version at the top of a subtree to
    // notice a change anywhere below.
    for (SceneObject* o = this; o; o = o->m_parent) ++o->m_hierarchyVersion;
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    // Each object stores its scene, so a move between scenes has to rewrite the whole subtree;
    // root-level calls go through this pointer.
    m_scene = scene;
    for (auto& c : m_children) c->SetSceneRecursive(scene);
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    // The walk starts at the object itself, so an object counts as its own child. SetParent relies
    // on this to refuse itself as parent.
    for (const SceneObject* o = this; o; o = o->m_parent)
        if (o == &ancestor) return true;
    return false;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    if (parent == m_parent && parent) {
        // Same parent: only moves to the end.
        SetSiblingIndex(ChildCount() - 1);
        return;
    }
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    // World values are read before the release, while the old parent chain still defines them.
    Vec3 pos = Position();
    Quat rot = Rotation();
    Vec3 scale = LossyScale();
    // From here until the adoption below, this local pointer is the sole owner of the object; a
    // return in between would destroy it.
    std::unique_ptr<SceneObject> self = m_parent ? m_parent->ReleaseChild(*this) : m_scene->Release(*this);
    if (!self) return;
    // Taken before the update: if the object's state changes, the old value tells the direction
    // for everything in the changed list.
    bool wasActive = m_activeInHierarchy;
    if (parent) {
        if (parent->m_scene != m_scene) SetSceneRecursive(parent->m_scene);
        parent->AdoptChild(std::move(self));
    } else {
        m_scene->Adopt(std::move(self));
    }
    if (keepWorldPose) {
        // The new parent is already set, so SetPose converts the world pose into its space.
        SetPose(pos, rot);
        Vec3 parentScale = m_parent ? m_parent->LossyScale() : Vec3{1};
        // World scale 6 under a parent of scale 2 becomes local 3; on an axis where the parent's
        // scale is 0, the world value is kept to avoid dividing by zero.
        auto safe = [](float a, float b) { return b != 0.0f ? a / b : a; };
        m_localScale = {safe(scale.x, parentScale.x), safe(scale.y, parentScale.y), safe(scale.z, parentScale.z)};
        MarkPoseDirty();
    }
    bool parentActive = m_parent ? m_parent->m_activeInHierarchy : !m_scene->m_dormant;
    std::vector<SceneObject*> changed;
    // Moving between two active parents changes no flags, so the list stays empty and no callbacks
    // run.
    UpdateHierarchyActive(parentActive, changed);
    if (!changed.empty()) MarkHierarchyChanged();
    if (auto* e = Engine::TryCurrent(); e && !changed.empty()) {
        if (!wasActive)
            e->OnObjectsActivated(changed);
        else
            e->OnObjectsDeactivated(changed);
    }
}

int SceneObject::SiblingIndex() const {
    const auto& list = m_parent ? m_parent->m_childView : m_scene->m_rootView;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& list = m_parent ? m_parent->m_children : m_scene->m_roots;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == this; });
    if (it == list.end()) return;
    auto owned = std::move(*it);
    list.erase(it);
    // The object is already out of the list, so size() is the last valid insert position: with
    // three siblings, index 9 becomes 2, the end.
    index = Clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(owned));
    if (m_parent)
        m_parent->RefreshChildView();
    else
        m_scene->RefreshView();
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* cur = this;
    // Each round consumes one path part and descends to the first child of that name, without
    // trying later namesakes. An empty path returns the object itself.
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (auto& c : cur->m_children)
            if (c->Name() == part) {
                next = c.get();
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(cur);
}

SceneObject* SceneObject::FindDeep(std::string_view name, bool includeInactive) {
    // An inactive object has no active descendants, so its whole subtree can be skipped.
    if (!includeInactive && !m_activeInHierarchy) return nullptr;
    if (Name() == name) return this;
    for (auto& c : m_children)
        if (auto* f = c->FindDeep(name, includeInactive)) return f;
    return nullptr;
}

std::string SceneObject::Path() const { return m_parent ? m_parent->Path() + "/" + Name() : Name(); }

void SceneObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (auto& c : m_children) c->SetLayerRecursively(layer);
}

void SceneObject::UpdateHierarchyActive(bool parentActive, std::vector<SceneObject*>& changed) {
    bool now = parentActive && m_activeSelf;
    // The children's state depends on this one and their own flags, so an unchanged object ends
    // the walk. An object switched off itself stays inactive when its parent wakes, and so does
    // all below it.
    if (now == m_activeInHierarchy) return;
    m_activeInHierarchy = now;
    if (now) m_everActivated = true;
    ++m_hierarchyVersion;  // the caller raises the ancestors'
    // Parents enter the list before their children, all with the same new state.
    changed.push_back(this);
    for (auto& c : m_children) c->UpdateHierarchyActive(now, changed);
}

void SceneObject::SetActive(bool active) {
    if (active == m_activeSelf) return;
    // The own flag is kept even under an inactive parent, where nothing else changes; it takes
    // effect once the parent becomes active.
    m_activeSelf = active;
    bool parentActive = m_parent ? m_parent->m_activeInHierarchy : !m_scene->m_dormant;
    std::vector<SceneObject*> changed;
    UpdateHierarchyActive(parentActive, changed);
    if (changed.empty()) return;
    MarkHierarchyChanged();
    // The whole subtree is already (in)active before the first callback runs.
    if (auto* e = Engine::TryCurrent()) {
        if (active)
            e->OnObjectsActivated(changed);
        else
            e->OnObjectsDeactivated(changed);
    }
}

void SceneObject::Attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    // The owner is set and the component stored before activation, so its callbacks can already
    // reach the object. The reference stays valid because moving the pointer does not move the
    // component.
    ref.m_owner = this;
    m_components.push_back(std::move(c));
    ++m_componentsVersion;
    MarkHierarchyChanged();
    if (m_activeInHierarchy)
        if (auto* e = Engine::TryCurrent()) e->ActivateComponent(ref);
}

// --- pose

namespace {
void (*g_poseObserver)(SceneObject&) = nullptr;
void (*g_layerObserver)(SceneObject&) = nullptr;
// Raised before each batch of pose writes, so marks left by an earlier batch do not count for the
// current one.
uint64_t g_markPass = 0;
}  // namespace

void SceneObject::SetPoseObserver(void (*observer)(SceneObject&)) { g_poseObserver = observer; }
void SceneObject::SetLayerObserver(void (*observer)(SceneObject&)) { g_layerObserver = observer; }

void SceneObject::SetLayer(int layer) {
    if (layer == m_layer) return;
    m_layer = layer;
    // The layer observer shares the watch flag with the pose observer; objects without it change
    // layer silently.
    if (m_poseWatch && g_layerObserver) g_layerObserver(*this);
}

// A subtree still dirty from a mark whose version nobody has read since is left as it is: every object in it is
// dirty too, its raised version is unseen, and the observer heard it then. A person's skeleton was walked whole by
// the body's write-back, the turn and the animator in every step, for the few bones that carry a collider.
void SceneObject::MarkPoseDirty() {
    if (MarkedUnread()) return;
    m_worldDirty = true;
    m_poseVersionRead = false;
    ++m_poseVersion;
    // Called before the children are marked, so the observer hears a parent ahead of its children.
    if (m_poseWatch && g_poseObserver) g_poseObserver(*this);
    for (auto& c : m_children) c->MarkPoseDirty();
}

// A subtree already marked in this pass is marked whole, so it is not walked again; the observer hears each
// object once, in the order that writing the poses one by one would first have marked it.
void SceneObject::MarkPoseDirtyOnce(uint64_t pass) {
    if (m_markPass == pass) return;
    // Recorded before the unread check, so an object that is skipped because it is still dirty
    // also counts as handled in this batch.
    m_markPass = pass;
    if (MarkedUnread()) return;
    m_worldDirty = true;
    m_poseVersionRead = false;
    ++m_poseVersion;
    if (m_poseWatch && g_poseObserver) g_poseObserver(*this);
    for (auto& c : m_children) c->MarkPoseDirtyOnce(pass);
}

void SceneObject::SetLocalPoses(std::span<const LocalPoseWrite> writes) {
    // All local values are written before any marking, so an observer called in the second loop
    // sees the whole batch in place.
    for (const LocalPoseWrite& w : writes) {
        w.object->m_localPosition = w.position;
        w.object->m_localRotation = glm::normalize(w.rotation);
    }
    const uint64_t pass = ++g_markPass;
    for (const LocalPoseWrite& w : writes) w.object->MarkPoseDirtyOnce(pass);
}

void SceneObject::SetPoses(std::span<const PoseWrite> writes) {
    // Parents must come before their descendants in the writes: each world pose is converted with
    // the parent's pose at that moment. With a parent just moved to x = 10, unturned and unscaled,
    // a child wanted at x = 12 gets local x = 2.
    const uint64_t pass = ++g_markPass;
    for (const PoseWrite& w : writes) {
        SceneObject& o = *w.object;
        if (o.m_parent) {
            o.m_localPosition = o.m_parent->InverseTransformPoint(w.position);
            o.m_localRotation = glm::normalize(glm::inverse(o.m_parent->Rotation()) * w.rotation);
        } else {
            o.m_localPosition = w.position;
            o.m_localRotation = glm::normalize(w.rotation);
        }
        // Marked by an ancestor's write in this pass, its subtree is dirty still: with parents first, only the
        // reads of the ancestors above a later write refresh a world pose, and none lies below this object.
        if (o.m_markPass == pass)
            o.m_worldDirty = true;
        else
            o.MarkPoseDirtyOnce(pass);
    }
}

void SceneObject::SetLocalPosition(const Vec3& p) {
    m_localPosition = p;
    MarkPoseDirty();
}
void SceneObject::SetLocalRotation(const Quat& r) {
    m_localRotation = glm::normalize(r);
    MarkPoseDirty();
}
void SceneObject::SetLocalScale(const Vec3& s) {
    m_localScale = s;
    MarkPoseDirty();
}
void SceneObject::SetLocalPose(const Vec3& p, const Quat& r) {
    m_localPosition = p;
    m_localRotation = glm::normalize(r);
    MarkPoseDirty();
}

const Mat4& SceneObject::LocalToWorld() const {
    // Asking the parent first refreshes any dirty ancestors; clean ones return their cached
    // matrix, so only the stale part of the chain is multiplied.
    if (m_worldDirty) {
        Mat4 local = TRS(m_localPosition, m_localRotation, m_localScale);
        m_world = m_parent ? m_parent->LocalToWorld() * local : local;
        m_worldDirty = false;
    }
    return m_world;
}

Mat4 SceneObject::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

Vec3 SceneObject::Position() const { return Vec3(LocalToWorld()[3]); }

Quat SceneObject::Rotation() const {
    // Built from the rotations alone, since a matrix with scale in it would not give a clean
    // rotation. A child turned 30 degrees about Y under a parent turned 90 about Y gives 120.
    Quat r = m_localRotation;
    for (const SceneObject* p = m_parent; p; p = p->m_parent) r = p->m_localRotation * r;
    return r;
}

Vec3 SceneObject::LossyScale() const {
    // A product per axis that ignores rotation, so it is approximate when a turned child sits
    // under a non-uniformly scaled parent.
    Vec3 s = m_localScale;
    for (const SceneObject* p = m_parent; p; p = p->m_parent) s *= p->m_localScale;
    return s;
}

void SceneObject::SetPosition(const Vec3& p) { SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(p) : p); }

void SceneObject::SetRotation(const Quat& r) {
    // Undoes the parent's world rotation: a wanted 120 degrees about Y under a parent at 90
    // becomes local 30.
    SetLocalRotation(m_parent ? glm::inverse(m_parent->Rotation()) * r : r);
}

void SceneObject::SetPose(const Vec3& p, const Quat& r) {
    if (m_parent) {
        m_localPosition = m_parent->InverseTransformPoint(p);
        m_localRotation = glm::normalize(glm::inverse(m_parent->Rotation()) * r);
    } else {
        m_localPosition = p;
        m_localRotation = glm::normalize(r);
    }
    MarkPoseDirty();
}

void SceneObject::LookAt(const Vec3& worldPoint, const Vec3& up) {
    SetRotation(LookRotation(worldPoint - Position(), up));
}

void SceneObject::Translate(const Vec3& delta, bool world) {
    // A local delta is turned by the world rotation but not scaled, so its length stays in world
    // units.
    SetPosition(Position() + (world ? delta : Rotation() * delta));
}

void SceneObject::Rotate(const Vec3& eulerDegrees, bool world) {
    // Multiplying on the left turns about the world axes, on the right about the object's own
    // axes.
    Quat q = Euler(eulerDegrees);
    if (world)
        SetRotation(q * Rotation());
    else
        SetLocalRotation(m_localRotation * q);
}

Vec3 SceneObject::TransformPoint(const Vec3& p) const { return Vec3(LocalToWorld() * Vec4(p, 1.0f)); }
// The inverse is computed anew on each call; for many points, take WorldToLocal once and reuse it.
Vec3 SceneObject::InverseTransformPoint(const Vec3& p) const { return Vec3(WorldToLocal() * Vec4(p, 1.0f)); }

}  // namespace engine
