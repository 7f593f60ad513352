#pragma once
// Speaks for a hit entity (the hero's) to the attack system: a delivered attack becomes a melee hit on it.
#include <vector>

#include "engine/scene/component.h"
#include "game/combat/attack/attack.h"
#include "game/combat/attack/attack_data.h"

namespace engine {
class Rigidbody;
}

namespace Game {

class HitEntity;

class AttackableHitEntity : public engine::Component, public Brekko::AttaskSystem::IAttackReceiver {
public:
    engine::Ref<HitEntity> m_HitEntity;
    std::vector<std::shared_ptr<Brekko::AttaskSystem::AttackProtector>> m_Protectors;

    Brekko::AttaskSystem::AttackResult ProcessDamage(const Brekko::AttaskSystem::Attack& attack) override;
    virtual std::vector<std::shared_ptr<Brekko::AttaskSystem::AttackProtector>> Protectors() const {
        return m_Protectors;
    }
    /// While the hit entity lives.
    virtual bool CanBeAttaked(Brekko::AttaskSystem::IAttackSource* source) const;

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::Rigidbody> m_Rigidbody;
};

}  // namespace Game
