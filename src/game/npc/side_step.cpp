#include "game/npc/side_step.h"

namespace Game {

namespace {
constexpr float kShortest = 0.00001f;           ///< shorter vectors have no direction
constexpr float kStashedEmpty = 0.0000000001f;  ///< squared length of an empty step memory

engine::Vec3 NormalizedOrZero(const engine::Vec3& v) {
    const float length = glm::length(v);
    return length < kShortest ? engine::Vec3{0} : v / length;
}
}  // namespace

engine::Vec3 SideStep::Apply(engine::Vec3 wanted, Blocked blocked, const engine::Vec3& bodyRight, bool resetEvade,
                             float evadeTime, float seconds) {
    engine::Vec3 v = wanted;
    if (m_timer > 0) {
        if (glm::dot(m_stashed, m_stashed) < kStashedEmpty)
            m_stashed = v;
        else
            v = m_stashed;
        if (resetEvade) {
            m_timer -= seconds;
            if (m_timer <= 0) m_stashed = engine::Vec3{0};
        }
    }
    if (blocked.front) {
        // Right unless only the right is blocked. The step leans off the way it wants to go, by that way's own
        // right: off the step already under way, or by a body that turns to each step, a blocker that stays in
        // front swings it round and back the way it came, and two crewmates meeting at a corner circle there.
        const engine::Vec3 way = NormalizedOrZero(engine::Vec3{wanted.x, 0, wanted.z});
        const engine::Vec3 right =
            glm::dot(way, way) > 0 ? engine::Vec3{way.z, 0, -way.x} : NormalizedOrZero(bodyRight);
        v = NormalizedOrZero(!blocked.left && blocked.right ? wanted - right : wanted + right);
        m_stashed = v;
        m_timer = evadeTime;
    }
    return v;
}

void SideStep::Reset() {
    m_stashed = engine::Vec3{0};
    m_timer = 0;
}

}  // namespace Game
