#pragma once
// The hit entity of a city NPC. Set up afresh at every hand-out, before the NPC root, so that the quiet controller
// subscribing to its events never hears a listener of the body's previous life.
#include "game/core/initable.h"
#include "game/player/hit_entity.h"

namespace Game {

class BaseStatusNPC : public HitEntity, public GlobalComponent::IInitable {
public:
    void Init() override;
    void DeInit() override {}
};

/// The status class on the humanoid NPC templates.
class HumanoidStatusNPC : public BaseStatusNPC {};

}  // namespace Game
