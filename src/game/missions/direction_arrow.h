#pragma once
// The floating arrow beside the player that points at the marked quest's target. It switches itself off when
// nothing is marked; the quest manager switches it on again when it shows the quest mark.
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Game {
class Player;
}

namespace Game::GlobalComponent::Qwest {

class DirectionArrow : public engine::Component {
public:
    engine::Vec3 Shift{0, 1.0f, 0};  ///< m over where people aim at the player, his chest
    float AnimSpeed = 0.4f;          ///< swing phase added per physics step
    float SwingDistance = 0.3f;      ///< m along the arrow
    float RagdollFollowRate = 5;     ///< share of the way to a ragdoll's hips closed per second

    /// The offset in use: `Shift` and the given one.
    void RefreshShift(const engine::Vec3& offset) { currShift = Shift + offset; }

protected:
    void OnStart() override;
    void PhysicsStep() override;

private:
    engine::Vec3 Place(Game::Player& player, const engine::Vec3& swing) const;

    float animValue = 0;
    engine::Vec3 currShift{0};
};

}  // namespace Game::GlobalComponent::Qwest
