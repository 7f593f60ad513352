#pragma once
// Keeps a fast body from passing through thin walls: each physics step a ray from the last position finds what
// the step crossed, and the body is pulled back in front of it.
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Game {

class DontGoThroughThings : public engine::Component {
public:
    engine::LayerMask LayerMask = engine::LayerMask::Everything();
    float SkinWidth = 0.1f;  ///< m kept between the body and what it hit

    /// Where the body was; set after a teleport so the jump is not taken for a pass through walls.
    void SetPreviousPosition(const engine::Vec3& p) { m_previous = p; }

protected:
    void OnEnable() override;
    void PhysicsStep() override;

private:
    engine::Vec3 m_previous{0};
};

}  // namespace Game
