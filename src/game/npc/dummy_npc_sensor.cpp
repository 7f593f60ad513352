#include "game/npc/dummy_npc_sensor.h"

#include <algorithm>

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
    std::erase_if(m_inside, [&other](const engine::Ref<engine::Collider>& c) { return c.TryGet() == &other; });
}

bool DummyNPCSensor::CanMove() {
    std::erase_if(m_inside, [](const engine::Ref<engine::Collider>& c) {
        const engine::Collider* collider = c.TryGet();
        return !collider || !collider->IsActiveAndEnabled();
    });
    return m_inside.empty();
}

}  // namespace Game
