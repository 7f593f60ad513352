#pragma once
// Scheduled attacks: a source files an attack for a receiver at a game time, and the persistent manager delivers
// it when that time comes and reports the result back to the source.
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace Brekko::AttaskSystem {

class Attack;
class AttackModifier;

enum class AttackResult : int { Miss = 0, Damage = 1, Death = 2, Fail = 3 };

using AttackRef = std::shared_ptr<Attack>;
using AttackModifierRef = std::shared_ptr<AttackModifier>;

class IAttackSource {
public:
    virtual ~IAttackSource() = default;
    virtual float Damage() = 0;
    virtual std::vector<AttackModifierRef> Modifiers() = 0;
    virtual void ResultHandler(const Attack& attack, AttackResult result) = 0;
};

class IAttackReceiver {
public:
    virtual ~IAttackReceiver() = default;
    virtual AttackResult ProcessDamage(const Attack& attack) = 0;
};

using ValidateFunction = std::function<bool()>;

/// One filed blow. Source and receiver are held weakly: either may be destroyed before delivery.
class Attack {
public:
    Attack(IAttackReceiver* receiver, IAttackSource* source, float damage, std::vector<AttackModifierRef> modifiers,
           ValidateFunction validate = {});

    float Damage() const { return m_Damage; }
    const std::vector<AttackModifierRef>& Modifiers() const { return m_ModifierCollection; }
    /// The source while it lives, else null.
    IAttackSource* Source() const;
    IAttackReceiver* Receiver() const;
    bool IsValidateInvoke() const { return !m_ValidateInvokeFunction || m_ValidateInvokeFunction(); }
    bool IsInvoked() const { return m_IsInvoked; }

    /// Delivers once: the receiver's result goes to the source; a gone receiver or a refused validation is Fail.
    void Invoke();

private:
    float m_Damage = 0;
    std::vector<AttackModifierRef> m_ModifierCollection;
    ValidateFunction m_ValidateInvokeFunction;
    // An end that is an engine object counts only while it lives.
    IAttackReceiver* m_Receiver = nullptr;
    engine::Ref<engine::Object> m_ReceiverObject;
    bool m_ReceiverTracked = false;
    IAttackSource* m_Source = nullptr;
    engine::Ref<engine::Object> m_SourceObject;
    bool m_SourceTracked = false;
    bool m_IsInvoked = false;
};

/// Attacks with their due times, kept sorted by time; an attack is held at most once.
class AttackStack {
public:
    static constexpr double ErrorTime = std::numeric_limits<double>::infinity();

    void Add(const AttackRef& attack, double time);
    void Add(const AttackRef& attack);  ///< at the current physics time
    void Remove(const AttackRef& attack);
    void Clear();
    /// The attacks due at or before `time`, in order, as a copy the stack may change under.
    std::vector<AttackRef> GetAttacksBefore(double time) const;
    int Count() const { return static_cast<int>(m_SortedList.size()); }

private:
    std::vector<AttackRef> m_SortedList;
    std::vector<double> m_Times;
};

/// Lives for the whole run on its own persistent object; delivers due attacks in its frame step.
class AttackManager : public engine::Component {
public:
    float AutoClearTime = 100;  ///< s between clearings of the record of every attack filed
    float Timer = 0;
    AttackStack AllAttackStack;
    AttackStack NeedInvokeAttackStack;

    /// Made on first use, on an object named "AttackManager" kept across scene loads.
    static AttackManager& Instance();
    static AttackManager* TryInstance();

    AttackRef Create(IAttackReceiver* receiver, IAttackSource* source, double time);
    AttackRef Create(IAttackReceiver* receiver, IAttackSource* source);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void FrameStep() override;
};

}  // namespace Brekko::AttaskSystem
