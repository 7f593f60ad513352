/*
 * Builds clips from keys and samples their bone tracks. Keys are inserted in time order, which
 * lets Locate find a time by binary search; the spot it returns is then read by PositionAt or
 * RotationAt. Rotation keys have a second list of arcs that must match them, so Rotate and
 * RootTurn rebuild it after each insertion. Property curves and events are only stored here, along
 * with the functions that will carry them out.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A key at a time already taken goes after the earlier one, so two keys at one time make a sudden
// step.
template <class Key>
void InsertSorted(std::vector<Key>& keys, Key key) {
    auto it = std::upper_bound(keys.begin(), keys.end(), key.time, [](float t, const Key& k) { return t < k.time; });
    keys.insert(it, key);
}

// Needs at least one key. Both ends return a blend of 0, so the samplers never read past the last
// key. Between keys at 0 and 2, time 0.5 gives index 0 and blend 0.25.
template <class Key>
KeySpot Locate(const std::vector<Key>& keys, float time) {
    if (time <= keys.front().time) return {0, 0.0f};
    if (time >= keys.back().time) return {keys.size() - 1, 0.0f};
    auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    size_t b = static_cast<size_t>(it - keys.begin());
    float span = keys[b].time - keys[b - 1].time;
    return {b - 1, span > 0 ? (time - keys[b - 1].time) / span : 1.0f};
}
}  // namespace

Vec3 BoneTrack::SamplePosition(float time) const {
    if (positions.empty()) return Vec3{0};
    return PositionAt(Locate(positions, time));
}

Quat BoneTrack::SampleRotation(float time) const {
    if (rotations.empty()) return kIdentity;
    return RotationAt(Locate(rotations, time));
}

KeySpot BoneTrack::RotationSpot(float time) const { return Locate(rotations, time); }

Vec3 BoneTrack::PositionAt(KeySpot spot) const {
    const auto [i, t] = spot;
    if (t <= 0.0f) return positions[i].value;
    return positions[i].value + (positions[i + 1].value - positions[i].value) * t;
}

void BoneTrack::JoinRotations() {
    arcs.clear();
    for (size_t i = 0; i + 1 < rotations.size(); ++i) {
        // As glm's slerp works it out on each call, so a sample gives the same rotation to the bit.
        KeyArc arc;
        arc.to = rotations[i + 1].value;
        float cosTheta = glm::dot(rotations[i].value, arc.to);
        // A quaternion and its negative are the same rotation; flipping the end makes the blend
        // take the shorter way.
        if (cosTheta < 0.0f) {
            arc.to = -arc.to;
            cosTheta = -cosTheta;
        }
        // Nearly equal keys have a sine close to 0, which RotationAt would divide by.
        arc.linear = cosTheta > 1.0f - glm::epsilon<float>();
        if (!arc.linear) {
            arc.angle = std::acos(cosTheta);
            arc.sinAngle = std::sin(arc.angle);
        }
        arcs.push_back(arc);
    }
}

Quat BoneTrack::RotationAt(KeySpot spot) const {
    const auto [i, t] = spot;
    const Quat& from = rotations[i].value;
    if (t <= 0.0f) return from;
    // Keys added to the list without JoinRotations leave the counts unequal; the slerp is then
    // worked out in full.
    if (arcs.size() + 1 != rotations.size()) return glm::slerp(from, rotations[i + 1].value, t);  // the short arc
    const KeyArc& arc = arcs[i];
    if (arc.linear)
        return Quat(glm::mix(from.w, arc.to.w, t), glm::mix(from.x, arc.to.x, t), glm::mix(from.y, arc.to.y, t),
                    glm::mix(from.z, arc.to.z, t));
    return (std::sin((1.0f - t) * arc.angle) * from + std::sin(t * arc.angle) * arc.to) / arc.sinAngle;
}

// The minimum length keeps divisions by a clip's length finite.
Clip::Clip(std::string name, float length, bool loop)
    : m_name(std::move(name)), m_length(std::max(length, 1e-4f)), m_loop(loop) {}

// Finds or adds the track. The reference holds only until another track is added, since the vector
// may move.
BoneTrack& Clip::Track(std::string_view path) {
    for (auto& t : m_tracks)
        if (t.path == path) return t;
    m_tracks.push_back({std::string(path), {}, {}, {}});
    return m_tracks.back();
}

Clip& Clip::Rotate(std::string_view path, float time, const Quat& rotation) {
    BoneTrack& track = Track(path);
    // Normalized because JoinRotations takes the dot product of two keys as a cosine.
    InsertSorted(track.rotations, QuatKey{time, glm::normalize(rotation)});
    track.JoinRotations();
    return *this;
}

Clip& Clip::Move(std::string_view path, float time, const Vec3& position) {
    InsertSorted(Track(path).positions, Vec3Key{time, position});
    return *this;
}

Clip& Clip::RootMove(float time, const Vec3& position) {
    InsertSorted(m_root.positions, Vec3Key{time, position});
    return *this;
}

Clip& Clip::RootTurn(float time, float yawDegrees) {
    InsertSorted(m_root.rotations, QuatKey{time, AngleAxis(yawDegrees, Axis::Up)});
    m_root.JoinRotations();
    return *this;
}

Clip& Clip::Active(std::string_view path, Curve curve) {
    PropertyBinder bind = [](SceneObject& o) -> std::function<void(float)> {
        Ref<SceneObject> ref(o);
        return [ref](float v) {
            if (!ref) return;
            bool on = v > 0.5f;
            // SetActive is called only on a change, not for each sample.
            if (ref->ActiveSelf() != on) ref->SetActive(on);
        };
    };
    return AddProperty(path, "active", std::move(curve), std::move(bind));
}

Clip& Clip::AddProperty(std::string_view path, std::string_view name, Curve curve, PropertyBinder bind) {
    m_properties.push_back({std::string(path), std::string(name), std::move(curve), std::move(bind)});
    return *this;
}

Clip& Clip::AddEvent(float time, std::string_view name, std::function<void(SceneObject&)> call) {
    ClipEvent e{time, std::string(name), std::move(call)};
    // Events at the same time keep the order in which they were added.
    auto it = std::upper_bound(m_events.begin(), m_events.end(), time,
                               [](float t, const ClipEvent& k) { return t < k.time; });
    m_events.insert(it, std::move(e));
    return *this;
}

}  // namespace engine
