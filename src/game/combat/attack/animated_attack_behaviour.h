#pragma once
// An arena enemy's attacks: starting one plays its clip through the animator's override slot and files a blow
// with the attack manager; while the index stays set, the same blow is filed again once per clip length.
#include <map>
#include <vector>

#include "engine/scene/component.h"
#include "game/combat/attack/attack.h"
#include "game/combat/attack/attack_data.h"

namespace engine {
class Animator;
}

namespace Brekko::AttaskSystem {

class AnimatedAttackBehaviour : public engine::Component, public IAttackSource {
public:
    static constexpr int ErrorAttackIndex = -1;

    engine::Ref<engine::Animator> m_Animator;
    float RepeatAttackTimer = -1;  ///< s to the next repetition; below 0 while idle
    IAttackReceiver* LastReceiver() const;

    // IAttackSource
    float Damage() override;
    std::vector<AttackModifierRef> Modifiers() override;
    void ResultHandler(const Attack& attack, AttackResult result) override;
    virtual bool CanAttack(IAttackReceiver* receiver);

    int CurrentAttackIndex() const;
    /// Accepts -1 or an index within the list; anything else is ignored.
    void SetCurrentAttackIndex(int index);
    AnimatedAttackData* CurrentAttackData() const;
    const std::vector<AnimatedAttackDataRef>& Attacks() const { return m_Attacks; }
    void SetAttacks(std::vector<AnimatedAttackDataRef> attacks) { m_Attacks = std::move(attacks); }

    /// The animator whose clip slots the attacks fill (it keeps its own overrides).
    engine::Animator* AnimatorController() const;

    /// Plays the current attack and files its blow on the receiver.
    void Attack(IAttackReceiver* receiver);
    void Attack(IAttackReceiver* receiver, int index);
    /// Leaves the attack: its exit parameters, and no more repetitions.
    void Stop();
    /// Blows filed and not yet answered.
    int PendingAttacks() const { return static_cast<int>(m_AttackDatas.size()); }

protected:
    /// Taken out of play (dead, pooled): its blows in flight are withdrawn, so no gone enemy strikes.
    void OnDisable() override;
    void FrameStep() override;
    void PhysicsStep() override;

private:
    void File(AnimatedAttackData& data, IAttackReceiver* receiver);

    std::vector<AnimatedAttackDataRef> m_Attacks;
    int m_AttackIndex = ErrorAttackIndex;
    struct Filed {
        AttackRef attack;  ///< held, so that its address is not reused while it is remembered
        AnimatedAttackDataRef data;
    };
    std::map<const Brekko::AttaskSystem::Attack*, Filed> m_AttackDatas;
    IAttackReceiver* m_LastReceiver = nullptr;
    engine::Ref<engine::Object> m_LastReceiverObject;
};

}  // namespace Brekko::AttaskSystem
