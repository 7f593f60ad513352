/*
 * Lets a chain of bones trail behind its animation like cloth. Each step captures the animated
 * joints, moves its own points by inertia and pull, restores the segment lengths and turns the
 * bones toward the points. The animated pose must be in place before the step, as it is both
 * target and measure.
 */
#include "engine/animation/cloth_chain.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Gives one point per bone plus the tip, so 3 bones make 4 points; fails on a missing bone or an
// empty chain.
bool ClothChain::Capture(std::vector<Vec3>& pose) const {
    pose.clear();
    for (const auto& b : Bones) {
        if (!b) return false;
        pose.push_back(b->Position());
    }
    if (pose.empty()) return false;
    pose.push_back(Bones.back()->TransformPoint(TipOffset));
    return true;
}

void ClothChain::LateFrameStep() {
    std::vector<Vec3> animated;
    if (!Capture(animated)) return;
    // On the first step, or after the bone count changes, the points start at rest on the pose.
    if (m_points.size() != animated.size()) {
        m_points = m_previous = animated;
        return;
    }
    const float dt = Time::DeltaTime();
    if (dt <= 0) return;

    m_points[0] = m_previous[0] = animated[0];
    const Vec3 pull = (Gravity + Wind) * dt * dt;
    for (size_t i = 1; i < m_points.size(); ++i) {
        Vec3 p = m_points[i];
        // The last move stands in for velocity.
        Vec3 next = p + (p - m_previous[i]) * (1.0f - Damping) + pull;
        m_previous[i] = p;
        m_points[i] = Lerp(next, animated[i], Stiffness);
    }
    // Segments keep their animated lengths, worked from the anchor outward.
    for (int pass = 0; pass < Iterations; ++pass)
        for (size_t i = 1; i < m_points.size(); ++i) {
            float length = Distance(animated[i - 1], animated[i]);
            Vec3 dir = Normalized(m_points[i] - m_points[i - 1]);
            if (SqrMagnitude(dir) <= 0) dir = Normalized(animated[i] - animated[i - 1]);
            m_points[i] = m_points[i - 1] + dir * length;
        }
    // Each bone turns so that its next point lies where the cloth put it.
    for (size_t i = 0; i < Bones.size(); ++i) {
        SceneObject& bone = *Bones[i];
        // Read afresh for each bone, as turning an earlier one can move those after it.
        Vec3 from =
            (i + 1 < Bones.size() ? Bones[i + 1]->Position() : bone.TransformPoint(TipOffset)) - bone.Position();
        Vec3 to = m_points[i + 1] - bone.Position();
        if (SqrMagnitude(from) < 1e-10f || SqrMagnitude(to) < 1e-10f) continue;
        bone.SetRotation(glm::normalize(FromToRotation(from, to) * bone.Rotation()));
    }
}

}  // namespace engine
