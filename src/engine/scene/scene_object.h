#pragma once
// A node of a scene: name, tag, layer, activation, a pose relative to its parent, children and components.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {

class Scene;
class SceneObject;

/// One object's new local pose in a batch written with SceneObject::SetLocalPoses.
struct LocalPoseWrite {
    SceneObject* object = nullptr;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};

/// One object's new world pose in a batch written with SceneObject::SetPoses.
struct PoseWrite {
    SceneObject* object = nullptr;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};

class SceneObject final : public Object {
public:
    SceneObject(std::string name, Scene* scene);
    ~SceneObject() override;

    // --- hierarchy
    Scene& OwnerScene() const { return *m_scene; }
    SceneObject* Parent() const { return m_parent; }
    SceneObject& Root();
    const std::vector<SceneObject*>& Children() const { return m_childView; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    SceneObject& Child(int index) const { return *m_children.at(index); }
    /// Creates a child at a local position. It is active; callbacks of what is added run at once.
    SceneObject& AddChild(std::string name, const Vec3& localPosition = Vec3{0});
    /// Keeps the world pose and appends as last child; null moves it to its scene's roots.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const SceneObject& ancestor) const;  ///< true for itself
    /// Path of names below this object, "a/b/c"; the first matching child wins at each level.
    SceneObject* Find(std::string_view path) const;
    /// Depth-first search by name, including this object.
    SceneObject* FindDeep(std::string_view name, bool includeInactive = true);
    std::string Path() const;

    // --- identity
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    int Layer() const { return m_layer; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);

    // --- activation
    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    // --- pose
    const Vec3& LocalPosition() const { return m_localPosition; }
    const Quat& LocalRotation() const { return m_localRotation; }
    const Vec3& LocalScale() const { return m_localScale; }
    void SetLocalPosition(const Vec3& p);
    void SetLocalRotation(const Quat& r);
    void SetLocalScale(const Vec3& s);
    void SetLocalPose(const Vec3& p, const Quat& r);
    /// Writes many local poses, as SetLocalPose one after the other would, but marks each moved subtree once: a
    /// skeleton's bones written one by one marked every bone below each of them again.
    static void SetLocalPoses(std::span<const LocalPoseWrite> writes);
    /// Writes many world poses, parents before their children, as SetPose one after the other would, marking
    /// each moved subtree once: the physics' write-back of a ragdoll marked every bone below each body again.
    static void SetPoses(std::span<const PoseWrite> writes);
    Vec3 LocalEulerAngles() const { return engine::EulerAngles(m_localRotation); }
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(Euler(degrees)); }

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 LossyScale() const;
    void SetPosition(const Vec3& p);
    void SetRotation(const Quat& r);
    void SetPose(const Vec3& p, const Quat& r);
    Vec3 EulerAngles() const { return engine::EulerAngles(Rotation()); }
    void SetEulerAngles(const Vec3& degrees) { SetRotation(Euler(degrees)); }

    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    /// Setting forward removes roll.
    void SetForward(const Vec3& forward) { SetRotation(LookRotation(forward)); }
    void LookAt(const Vec3& worldPoint, const Vec3& up = Axis::Up);
    void Translate(const Vec3& delta, bool world = false);
    void Rotate(const Vec3& eulerDegrees, bool world = false);

    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(const Vec3& p) const;
    Vec3 InverseTransformPoint(const Vec3& p) const;
    Vec3 TransformDirection(const Vec3& d) const { return Rotation() * d; }
    Vec3 InverseTransformDirection(const Vec3& d) const { return glm::inverse(Rotation()) * d; }
    /// Raised by a write to this object's pose or an ancestor's since the version was last read; lets physics see
    /// transform writes.
    uint64_t PoseVersion() const {
        NotePoseVersionRead();
        return m_poseVersion;
    }
    /// One service may hear the pose writes of the objects it marks, their own and their ancestors' (physics
    /// follows moved colliders this way instead of polling them all).
    static void SetPoseObserver(void (*observer)(SceneObject&));
    /// The same service hears a marked object's change of layer.
    static void SetLayerObserver(void (*observer)(SceneObject&));
    /// Marks the object for the service with what the service keeps about it, handed back with each write
    /// (none unmarks it): a lookup for every bone of every moved skeleton cost more than the write.
    void SetPoseWatch(void* watch) { m_poseWatch = watch; }
    void* PoseWatch() const { return m_poseWatch; }

    // --- components
    template <class T, class... A>
    T& Add(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    /// First component of type T (subclasses and interfaces match), or null.
    template <class T>
    T* Get() const {
        for (auto& c : m_components)
            if (c->IsDestroying())
                continue;
            else if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
        return nullptr;
    }
    template <class T>
    bool Has() const {
        return Get<T>() != nullptr;
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> out;
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
        return out;
    }
    /// Depth-first in child order, this object first; inactive objects only when asked.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_activeInHierarchy) return nullptr;
        if (auto* t = Get<T>()) return t;
        for (auto& child : m_children)
            if (auto* t = child->GetInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetInParent(bool includeInactive = false) const {
        for (const SceneObject* o = this; o; o = o->m_parent) {
            if (!includeInactive && !o->m_activeInHierarchy) continue;
            if (auto* t = o->Get<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }
    /// Raised by every component added or removed: physics keeps who hears its calls until it changes.
    uint64_t ComponentsVersion() const { return m_componentsVersion; }
    /// Raised by every change in this object's subtree that can change what GetInChildren finds: a component
    /// added or removed, a child adopted, released or reordered, an activation changed. Lets a search be kept.
    uint64_t HierarchyVersion() const { return m_hierarchyVersion; }

private:
    friend class Engine;
    friend class Scene;
    friend class Component;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !m_activeInHierarchy) return;
        for (auto* t : GetAll<T>()) out.push_back(t);
        for (auto& child : m_children) child->CollectInChildren<T>(out, includeInactive);
    }
    void Attach(std::unique_ptr<Component> c);
    void AdoptChild(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> ReleaseChild(SceneObject& child);
    void RefreshChildView();
    /// Raises the hierarchy version of this object and of every ancestor.
    void MarkHierarchyChanged();
    void MarkPoseDirty();
    void MarkPoseDirtyOnce(uint64_t pass);
    bool MarkedUnread() const { return m_worldDirty && !m_poseVersionRead; }
    void NotePoseVersionRead() const {
        for (const SceneObject* o = this; o && !o->m_poseVersionRead; o = o->m_parent) o->m_poseVersionRead = true;
    }
    void UpdateHierarchyActive(bool parentActive, std::vector<SceneObject*>& changed);
    void SetSceneRecursive(Scene* scene);

    // What a mark of a moved subtree and a read of a version walk, side by side: a skeleton's bones are visited
    // by every write to its root, and each visit that spread over three cache lines waited on each of them.
    SceneObject* m_parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> m_children;
    uint64_t m_poseVersion = 0;
    uint64_t m_markPass = 0;  ///< the last batch of writes that marked this object
    void* m_poseWatch = nullptr;
    mutable bool m_worldDirty = true;
    /// Read since the last mark; a read marks the ancestors too, so an unread object's subtree is all unread.
    mutable bool m_poseVersionRead = false;

    mutable Mat4 m_world{1};
    Vec3 m_localPosition{0};
    Quat m_localRotation{1, 0, 0, 0};
    Vec3 m_localScale{1};

    Scene* m_scene;
    std::vector<SceneObject*> m_childView;
    std::vector<std::unique_ptr<Component>> m_components;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_everActivated = false;
    uint64_t m_componentsVersion = 0;
    uint64_t m_hierarchyVersion = 0;
};

template <class T>
T* Component::Get() const {
    return m_owner->Get<T>();
}

}  // namespace engine
