#include "game/npc/dummy_npc_sensor.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/npc/base_npc.h"

namespace Game {

void DummyNPCSensor::OnTriggerEnter(engine::Collider& other) {
    if (other.IsTrigger() || other.Owner().CompareTag(kIgnoredTag)) return;
    // The NPC's own body is never in its way.
    if (const auto* npc = Owner().GetInParent<BaseNPC>(true); npc && other.Owner().IsChildOf(npc->Owner())) return;
    for (const auto& c : m_inside)
        if (c.TryGet() == &other) return;
    m_inside.emplace_back(&other);
}

void DummyNPCSensor::OnTriggerExit(engine::Collider& other) {
    const bool was = !m_inside.empty();
    std::erase_if(m_inside, [&other](const engine::Ref<engine::Collider>& c) { return c.TryGet() == &other; });
    if (was && m_inside.empty()) m_lastOccupied = engine::Time::GameTime();
}

void DummyNPCSensor::OnDisable() {
    // A feeler switched off with its NPC (a pooled walker) starts clear in the next life.
    m_inside.clear();
    m_lastOccupied = -kHoldTime;
}

bool DummyNPCSensor::Occupied() {
    const bool was = !m_inside.empty();
    std::erase_if(m_inside, [](const engine::Ref<engine::Collider>& c) {
        const engine::Collider* collider = c.TryGet();
        return !collider || !collider->IsActiveAndEnabled();
    });
    if (was) m_lastOccupied = engine::Time::GameTime();
    return !m_inside.empty();
}

bool DummyNPCSensor::CanMove() {
    // Kept blocked a second after it empties, so a walker does not start into something that only just passed.
    return !Occupied() && engine::Time::GameTime() - m_lastOccupied >= kHoldTime;
}

}  // namespace Game
