#pragma once
// Lifts a walking NPC's body onto a low step in front of it: a capsule pushed by root motion stalls at a kerb.
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Game {

class NPCStepUp : public engine::Component {
public:
    float MaxStep = 0.3f;    ///< m: higher ledges stay walls
    float LookAhead = 0.4f;  ///< m in front of the body's centre where the step is felt
    float MinSpeed = 0.1f;   ///< m/s: a standing body climbs nothing
    engine::LayerMask GroundMask = engine::LayerMask::Everything();

protected:
    void PhysicsStep() override;
};

}  // namespace Game
