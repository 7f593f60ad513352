#pragma once
// A feeler trigger in front of a quiet NPC: clear once nothing solid has stood in it for a second. Ambient sound
// volumes and other triggers do not count.
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Collider;
}

namespace Game {

class DummyNPCSensor : public engine::Component {
public:
    static constexpr const char* kIgnoredTag = "AmbiantSound";
    static constexpr double kHoldTime = 1;  ///< s the feeler stays blocked after it empties

    /// True once the feeler has held nothing for `kHoldTime`. Colliders pooled or destroyed inside it stop counting.
    bool CanMove();

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;

private:
    /// Drops the colliders that left without an exit; true while any is left.
    bool Occupied();

    std::vector<engine::Ref<engine::Collider>> m_inside;
    double m_lastOccupied = -kHoldTime;  ///< game time something was last inside
};

}  // namespace Game
