#pragma once
// A feeler trigger in front of a quiet NPC: clear while nothing solid stands in it. Ambient sound volumes and other
// triggers do not count.
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Collider;
}

namespace Game {

class DummyNPCSensor : public engine::Component {
public:
    static constexpr const char* kIgnoredTag = "AmbiantSound";

    /// True while the feeler holds nothing. Colliders pooled or destroyed inside it stop counting.
    bool CanMove();

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override { m_inside.clear(); }

private:
    std::vector<engine::Ref<engine::Collider>> m_inside;
};

}  // namespace Game
