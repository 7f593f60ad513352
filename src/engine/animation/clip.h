#pragma once
// An animation clip: keyed bone poses, root motion, float curves that drive component fields and UI properties,
// and events that call typed members. Clips are built in code, once, and shared.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/curve.h"
#include "engine/math/math.h"
#include "engine/scene/scene_object.h"

namespace engine {

struct Vec3Key {
    float time = 0;
    Vec3 value{0};
};
struct QuatKey {
    float time = 0;
    Quat value{1, 0, 0, 0};
};

/// Where a time falls among a list of keys: the key at or before it and the blend toward the next one.
struct KeySpot {
    size_t index = 0;
    float blend = 0;  ///< 0 holds the key
};

/// The turn from one rotation key to the next, worked out as the keys are added, so a sample only weighs the two
/// ends: the sums are a slerp's own, and so are the bits.
struct KeyArc {
    Quat to{1, 0, 0, 0};  ///< the next key, negated when that is the shorter way round
    float angle = 0;      ///< radians
    float sinAngle = 0;
    bool linear = true;  ///< keys this close blend linearly
};

/// Local pose keys of one bone; an empty list leaves that channel to the bone's rest pose.
struct BoneTrack {
    std::string path;  ///< from the animator's object, "metarig/hips/spine"
    std::vector<Vec3Key> positions;
    std::vector<QuatKey> rotations;
    std::vector<KeyArc> arcs;  ///< one per rotation key but the last, kept by `JoinRotations`

    /// Works out the arcs between the rotation keys again; called whenever a rotation key is added.
    void JoinRotations();

    Vec3 SamplePosition(float time) const;  ///< linear, held outside the keys
    Quat SampleRotation(float time) const;  ///< shortest-arc slerp, held outside the keys

    // A clip keyed at the same times on every track finds its spot once and samples each track there.
    KeySpot RotationSpot(float time) const;  ///< needs rotation keys
    Vec3 PositionAt(KeySpot spot) const;     ///< needs position keys at the same times as the spot's
    Quat RotationAt(KeySpot spot) const;     ///< needs rotation keys at the same times as the spot's
};

/// Resolves a property on a bound object to a setter; an empty setter means the target is missing.
using PropertyBinder = std::function<std::function<void(float)>(SceneObject&)>;

struct PropertyTrack {
    std::string path;      ///< object from the animator's object; "" is the animator's own object
    std::string property;  ///< a readable name, also the key under which layers blend
    Curve curve;
    PropertyBinder bind;
};

/// Called when playback passes `time`; receives the animator's object.
struct ClipEvent {
    float time = 0;
    std::string name;
    std::function<void(SceneObject&)> call;
};

class Clip {
public:
    Clip(std::string name, float length, bool loop = true);

    const std::string& Name() const { return m_name; }
    float Length() const { return m_length; }
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }

    // --- bone poses
    /// Adds a local rotation key to the bone at `path`.
    Clip& Rotate(std::string_view path, float time, const Quat& rotation);
    Clip& Rotate(std::string_view path, float time, const Vec3& eulerDegrees) {
        return Rotate(path, time, Euler(eulerDegrees));
    }
    /// Adds a local position key to the bone at `path`.
    Clip& Move(std::string_view path, float time, const Vec3& position);
    BoneTrack& Track(std::string_view path);
    const std::vector<BoneTrack>& Tracks() const { return m_tracks; }

    // --- root motion: the body's travel in its own frame (x right, z forward), from zero at time 0
    Clip& RootMove(float time, const Vec3& position);
    Clip& RootTurn(float time, float yawDegrees);
    bool HasRootMotion() const { return !m_root.positions.empty() || !m_root.rotations.empty(); }
    Vec3 RootPosition(float time) const { return m_root.positions.empty() ? Vec3{0} : m_root.SamplePosition(time); }
    Quat RootRotation(float time) const { return m_root.rotations.empty() ? kIdentity : m_root.SampleRotation(time); }

    // --- property curves
    /// A float field of the first component of type T on the object at `path`.
    template <class T>
    Clip& Field(std::string_view path, float T::*field, Curve curve, std::string_view name = "field") {
        return Property<T>(path, name, std::move(curve), [field](T& c, float v) { c.*field = v; });
    }
    /// Any property of a component of type T, set through `apply` (a UI alpha, a light's range, a door angle).
    template <class T>
    Clip& Property(std::string_view path, std::string_view name, Curve curve, std::function<void(T&, float)> apply) {
        PropertyBinder bind = [apply](SceneObject& o) -> std::function<void(float)> {
            T* target = o.Get<T>();
            if (!target) return {};
            Ref<T> ref(target);
            return [ref, apply](float v) {
                if (ref) apply(*ref, v);
            };
        };
        return AddProperty(path, name, std::move(curve), std::move(bind));
    }
    /// The object's own activation: active while the curve is above 0.5.
    Clip& Active(std::string_view path, Curve curve);
    Clip& AddProperty(std::string_view path, std::string_view name, Curve curve, PropertyBinder bind);
    const std::vector<PropertyTrack>& Properties() const { return m_properties; }

    // --- events: members of components of type T on the animator's object (else the first in its children)
    template <class T>
    Clip& Event(float time, void (T::*member)(), std::string_view name = "") {
        return AddEvent(time, name, [member](SceneObject& o) { Deliver<T>(o, [member](T& t) { (t.*member)(); }); });
    }
    template <class T, class P, class A>
    Clip& Event(float time, void (T::*member)(P), A&& argument, std::string_view name = "") {
        std::decay_t<P> arg(std::forward<A>(argument));
        return AddEvent(time, name,
                        [member, arg](SceneObject& o) { Deliver<T>(o, [member, &arg](T& t) { (t.*member)(arg); }); });
    }
    Clip& AddEvent(float time, std::string_view name, std::function<void(SceneObject&)> call);
    const std::vector<ClipEvent>& Events() const { return m_events; }  ///< sorted by time

private:
    template <class T, class F>
    static void Deliver(SceneObject& o, F&& fn) {
        auto own = o.GetAll<T>();
        if (own.empty()) {
            if (T* child = o.GetInChildren<T>()) fn(*child);
            return;
        }
        for (T* t : own) fn(*t);
    }

    std::string m_name;
    float m_length;
    bool m_loop;
    std::vector<BoneTrack> m_tracks;
    BoneTrack m_root;
    std::vector<PropertyTrack> m_properties;
    std::vector<ClipEvent> m_events;
};

using ClipRef = std::shared_ptr<const Clip>;

}  // namespace engine
