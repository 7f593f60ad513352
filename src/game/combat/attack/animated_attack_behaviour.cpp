/*
 * Plays the attack chosen by index and schedules its blows through the attack manager. Starting
 * one swaps the clip, sets the enter conditions and files a blow due after the attack's delay;
 * when the manager delivers it, ResultHandler applies the exit condition and forgets the blow. The
 * physics step files the next blow for the same receiver each time the repeat timer runs out, as
 * long as an attack is current. Stop ends the repetition but leaves filed blows to land, while
 * OnDisable withdraws those too.
 */
#include "game/combat/attack/animated_attack_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"

namespace Brekko::AttaskSystem {

namespace {
constexpr float kStepSumTolerance = 1e-4f;  ///< s
}

IAttackReceiver* AnimatedAttackBehaviour::LastReceiver() const {
    // A receiver that is an engine object counts only while it lives.
    if (m_LastReceiverObject.AnchorPtr() && !m_LastReceiverObject) return nullptr;
    return m_LastReceiver;
}

float AnimatedAttackBehaviour::Damage() {
    auto* data = CurrentAttackData();
    return data ? data->Damage() : 0.0f;
}

std::vector<AttackModifierRef> AnimatedAttackBehaviour::Modifiers() {
    auto* data = CurrentAttackData();
    return data ? data->Modifiers() : std::vector<AttackModifierRef>{};
}

void AnimatedAttackBehaviour::ResultHandler(const Brekko::AttaskSystem::Attack& attack, AttackResult) {
    const auto it = m_AttackDatas.find(&attack);
    if (it == m_AttackDatas.end()) return;
    // The data comes from the record, not from the current index, which may have changed since the
    // blow was filed.
    it->second.data->ExitCondition(m_Animator.TryGet());
    m_AttackDatas.erase(it);
}

bool AnimatedAttackBehaviour::CanAttack(IAttackReceiver*) { return true; }

int AnimatedAttackBehaviour::CurrentAttackIndex() const {
    // Checked again on reading because SetAttacks can shorten the list after the index was set.
    return m_AttackIndex >= 0 && m_AttackIndex < static_cast<int>(m_Attacks.size()) ? m_AttackIndex : ErrorAttackIndex;
}

void AnimatedAttackBehaviour::SetCurrentAttackIndex(int index) {
    if (index == ErrorAttackIndex || (index >= 0 && index < static_cast<int>(m_Attacks.size()))) m_AttackIndex = index;
}

AnimatedAttackData* AnimatedAttackBehaviour::CurrentAttackData() const {
    const int index = CurrentAttackIndex();
    return index == ErrorAttackIndex ? nullptr : m_Attacks[size_t(index)].get();
}

engine::Animator* AnimatedAttackBehaviour::AnimatorController() const { return m_Animator.TryGet(); }

void AnimatedAttackBehaviour::Attack(IAttackReceiver* receiver) {
    auto* animator = m_Animator.TryGet();
    auto* data = CurrentAttackData();
    if (!animator || !data) return;
    animator->OverrideClip(data->m_OverrideName, data->m_AttackClip);
    data->EnterConditions(animator);
    File(*data, receiver);
}

void AnimatedAttackBehaviour::Attack(IAttackReceiver* receiver, int index) {
    // An index out of range is ignored, so the attack that was current before is the one that
    // plays.
    SetCurrentAttackIndex(index);
    Attack(receiver);
}

void AnimatedAttackBehaviour::Stop() {
    // The exit condition has to come first: once the index is cleared, the data can no longer be
    // found.
    if (auto* data = CurrentAttackData()) data->ExitCondition(m_Animator.TryGet());
    m_AttackIndex = ErrorAttackIndex;
}

void AnimatedAttackBehaviour::File(AnimatedAttackData& data, IAttackReceiver* receiver) {
    // Create asks this object for its damage and modifiers at once, so they are fixed at filing.
    // With a delay of 0.3, a blow filed at 12.0 is delivered in the first frame step at or after
    // 12.3.
    auto attack = AttackManager::Instance().Create(receiver, this, engine::Time::GameTime() + data.m_AttackDelay);
    RepeatAttackTimer = data.Length();
    m_LastReceiver = receiver;
    m_LastReceiverObject = dynamic_cast<engine::Object*>(receiver);
    // Finds the shared pointer behind the reference, so that the record keeps the data alive even
    // if the attack list is replaced.
    for (const auto& held : m_Attacks)
        if (held.get() == &data) m_AttackDatas[attack.get()] = {attack, held};
}

void AnimatedAttackBehaviour::OnDisable() {
    // TryInstance, since Instance would create a manager merely to withdraw nothing from it.
    if (auto* manager = AttackManager::TryInstance())
        for (const auto& [key, filed] : m_AttackDatas) manager->NeedInvokeAttackStack.Remove(filed.attack);
    m_AttackDatas.clear();
    Stop();
    RepeatAttackTimer = -1;
}

void AnimatedAttackBehaviour::FrameStep() {
    if (auto* data = CurrentAttackData()) data->StayConditions(m_Animator.TryGet());
}

void AnimatedAttackBehaviour::PhysicsStep() {
    if (RepeatAttackTimer < 0) return;
    RepeatAttackTimer -= engine::Time::DeltaTime();
    // Summed steps fall a hair short of a whole clip; that hair must not cost a step.
    if (RepeatAttackTimer > kStepSumTolerance) return;
    auto* data = CurrentAttackData();
    auto* receiver = LastReceiver();
    // Without a current attack or a live receiver the timer is not refilled; it runs below 0 and
    // the repetition goes idle.
    if (data && receiver) File(*data, receiver);
}

}  // namespace Brekko::AttaskSystem
