#pragma once
// The hit entity of a pooled enemy that dies in a blast at its own position and goes back to its pool at once.
#include "engine/math/math.h"
#include "engine/scene/template.h"
#include "game/core/initable.h"
#include "game/player/hit_entity.h"

namespace Game {
class Explosion;
}

namespace Brekko::Entity {

class EffectDyingHitEntity : public Game::HitEntity, public Game::GlobalComponent::IInitable {
public:
    engine::Template m_DeadEffectPrefab;  ///< a pooled explosion; may be empty
    engine::Vec3 m_Offset{0};             ///< of the blast from the entity, world axes
    engine::Ref<Game::Explosion> m_DeadEffect;

    void Init() override { HitEntity::Initialization(true); }
    void DeInit() override {}

protected:
    void OnDie() override;
};

}  // namespace Brekko::Entity
