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
    const bool stepping = m_timer > 0;
    if (stepping) {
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
        // The step leans off the way it wants to go, by that way's own right: off the step already under way, or
        // by a body that turns to each step, a blocker that stays in front swings it round and back the way it
        // came, and two crewmates meeting at a corner circle there. The side sensors ride on the body, which may
        // face another way (turning round after a corner): they are read on the way's sides, and a step under way
        // keeps its side, or a body turning between two walls is sent left and right by turns and stays put.
        const engine::Vec3 way = NormalizedOrZero(engine::Vec3{wanted.x, 0, wanted.z});
        const engine::Vec3 body = NormalizedOrZero(bodyRight);
        const bool hasWay = glm::dot(way, way) > 0;
        const engine::Vec3 right = hasWay ? engine::Vec3{way.z, 0, -way.x} : body;
        const bool mirrored = hasWay && glm::dot(body, right) < 0;
        const bool rightBlocked = mirrored ? blocked.left : blocked.right;
        const bool leftBlocked = mirrored ? blocked.right : blocked.left;
        // Right unless only the right is blocked.
        if (!stepping) m_side = !leftBlocked && rightBlocked ? -1.0f : 1.0f;
        v = NormalizedOrZero(wanted + right * m_side);
        m_stashed = v;
        m_timer = evadeTime;
    }
    return v;
}

void SideStep::Reset() {
    m_stashed = engine::Vec3{0};
    m_timer = 0;
    m_side = 1;
}

}  // namespace Game
