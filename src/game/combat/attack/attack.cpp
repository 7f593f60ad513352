/*
 * Delivers blows at the game time they were scheduled for. Create takes damage and modifiers from
 * the source when the blow is filed, then puts it in two stacks: a record of all blows and the
 * queue of those still to deliver. Each frame step invokes the due ones in time order, passing the
 * receiver's result back to the source, and takes them off the queue. Removing a blow from the
 * queue before then cancels it.
 */
#include "game/combat/attack/attack.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace Brekko::AttaskSystem {

namespace {
engine::Ref<AttackManager>& Registered() {
    static engine::Ref<AttackManager> instance;
    static const bool once = [] {
        engine::Engine::RegisterStaticReset([] { Registered() = nullptr; });
        return true;
    }();
    (void)once;
    return instance;
}
}  // namespace

// ---------------------------------------------------------------- Attack

Attack::Attack(IAttackReceiver* receiver, IAttackSource* source, float damage, std::vector<AttackModifierRef> modifiers,
               ValidateFunction validate)
    : m_Damage(damage),
      m_ModifierCollection(std::move(modifiers)),
      m_ValidateInvokeFunction(std::move(validate)),
      m_Receiver(receiver),
      m_ReceiverObject(dynamic_cast<engine::Object*>(receiver)),
      m_Source(source),
      m_SourceObject(dynamic_cast<engine::Object*>(source)) {
    // Noted now because a reference whose object has died later looks the same as one that never
    // had an object.
    m_ReceiverTracked = m_ReceiverObject.Valid();
    m_SourceTracked = m_SourceObject.Valid();
}

// An end that is not an engine object is returned unchecked, so it has to outlive the attack.
IAttackSource* Attack::Source() const { return !m_SourceTracked || m_SourceObject ? m_Source : nullptr; }

IAttackReceiver* Attack::Receiver() const { return !m_ReceiverTracked || m_ReceiverObject ? m_Receiver : nullptr; }

void Attack::Invoke() {
    if (m_IsInvoked) return;
    AttackResult result = AttackResult::Fail;
    IAttackReceiver* receiver = Receiver();
    if (IsValidateInvoke() && receiver) result = receiver->ProcessDamage(*this);
    // The source is looked up only after the damage is processed, since that call may have
    // destroyed it.
    if (IAttackSource* source = Source()) source->ResultHandler(*this, result);
    // Reached only if neither end throws; after an exception the attack still counts as not
    // invoked.
    m_IsInvoked = true;
}

// ---------------------------------------------------------------- AttackStack

void AttackStack::Add(const AttackRef& attack, double time) {
    // Adding an attack that is already held therefore moves it to the new time.
    Remove(attack);
    // The lower bound puts a new attack ahead of those with the same time: A and then B, both
    // filed for 5.0, are delivered as B, A.
    const auto at = std::lower_bound(m_Times.begin(), m_Times.end(), time);
    const auto index = at - m_Times.begin();
    m_Times.insert(at, time);
    m_SortedList.insert(m_SortedList.begin() + index, attack);
}

void AttackStack::Add(const AttackRef& attack) { Add(attack, engine::Time::GameTime()); }

void AttackStack::Remove(const AttackRef& attack) {
    const auto it = std::find(m_SortedList.begin(), m_SortedList.end(), attack);
    if (it == m_SortedList.end()) return;
    // The two lists are parallel, so both lose the same position. The time goes first because
    // erasing from the other list would invalidate the iterator the position is worked out from.
    m_Times.erase(m_Times.begin() + (it - m_SortedList.begin()));
    m_SortedList.erase(it);
}

void AttackStack::Clear() {
    m_SortedList.clear();
    m_Times.clear();
}

std::vector<AttackRef> AttackStack::GetAttacksBefore(double time) const {
    // The upper bound takes in equal times: from 1, 2, 2, 3 a query for 2 returns the first three.
    const auto end = std::upper_bound(m_Times.begin(), m_Times.end(), time);
    return {m_SortedList.begin(), m_SortedList.begin() + (end - m_Times.begin())};
}

// ---------------------------------------------------------------- AttackManager

AttackManager& AttackManager::Instance() {
    if (auto* manager = TryInstance()) return *manager;
    auto& engine = engine::Engine::Current();
    auto& object = engine.PersistentScene().CreateRoot("AttackManager");
    return object.Add<AttackManager>();
}

AttackManager* AttackManager::TryInstance() { return Registered().TryGet(); }

void AttackManager::OnCreate() { Registered() = this; }

void AttackManager::OnDestroy() {
    if (Registered() == this) Registered() = nullptr;
}

AttackRef AttackManager::Create(IAttackReceiver* receiver, IAttackSource* source, double time) {
    // A blow without a source is allowed; it carries no modifiers and 0 damage.
    std::vector<AttackModifierRef> modifiers = source ? source->Modifiers() : std::vector<AttackModifierRef>{};
    const float damage = source ? source->Damage() : 0.0f;
    auto attack = std::make_shared<Attack>(receiver, source, damage, std::move(modifiers));
    AllAttackStack.Add(attack, time);
    NeedInvokeAttackStack.Add(attack, time);
    return attack;
}

AttackRef AttackManager::Create(IAttackReceiver* receiver, IAttackSource* source) {
    return Create(receiver, source, engine::Time::GameTime());
}

void AttackManager::FrameStep() {
    // The loop runs over a copy, because handlers may file or remove attacks meanwhile. A blow
    // filed during the loop waits for the next frame step, even if it is already due.
    for (const AttackRef& attack : NeedInvokeAttackStack.GetAttacksBefore(engine::Time::GameTime())) {
        try {
            attack->Invoke();
        } catch (const std::exception& e) {
            engine::Log::Error("AttackManager: an attack failed: {}", e.what());
        }
        // Outside the try block, so that a blow that threw is dropped too instead of being tried
        // again every frame.
        NeedInvokeAttackStack.Remove(attack);
    }
    Timer -= engine::Time::DeltaTime();
    // Timer starts at 0, so the first step with time passing clears the record, and later
    // clearings follow every AutoClearTime seconds. Blows still queued are not affected.
    if (Timer < 0) {
        AllAttackStack.Clear();
        Timer = AutoClearTime;
    }
}

}  // namespace Brekko::AttaskSystem
