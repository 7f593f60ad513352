/*
 * Feeds the animator from the game side. SetForward only records a new target; the frame step
 * works out the blended value from game time and writes it. The run flag and the death trigger go
 * to the animator at once, and the getters read back from it, with fallbacks when there is none.
 */
#include "game/npc/arena/npc_animation_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/scene/scene_object.h"

namespace Brekko::AI {

namespace {
struct Hashes {
    int onAttack = engine::Animator::StringToHash(NPCAnimationController::OnAttackParameter);
    int onDead = engine::Animator::StringToHash(NPCAnimationController::OnDeadParameter);
    int forward = engine::Animator::StringToHash(NPCAnimationController::ForwardParameter);
    int run = engine::Animator::StringToHash(NPCAnimationController::RunParameter);
    int offset = engine::Animator::StringToHash(NPCAnimationController::OffsetParameter);
};
// The names are hashed on the first call and kept from then on.
const Hashes& Hash() {
    static const Hashes hashes;
    return hashes;
}
}  // namespace

void NPCAnimationController::SmoothValue::Set(float value) {
    // Get() has to run before the target and time change, since it still needs the old ones. The
    // new blend then starts from the value on show, without a jump.
    m_oldValue = Get();
    m_TargetValue = value;
    m_changeTime = engine::Time::GameTime();
}

float NPCAnimationController::SmoothValue::Get() {
    const double now = engine::Time::GameTime();
    // A finished blend, or a second read at the same game time, returns the stored value.
    if (m_Value == m_TargetValue || m_getterTime == now) return m_Value;
    const float t = static_cast<float>(now - m_changeTime);
    // With the default 0.2 s and linear curve, going from 0 to 1 gives 0.5 after 0.1 s. Past 0.2 s
    // the target is copied exactly, which lets the equality test above end the work.
    if (t > ThresholdTime)
        m_Value = m_TargetValue;
    else
        m_Value = m_oldValue + (m_TargetValue - m_oldValue) * engine::Clamp01(ModifyCurve.Evaluate(t / ThresholdTime));
    m_getterTime = now;
    return m_Value;
}

void NPCAnimationController::OnCreate() {
    if (auto* a = m_animator.TryGet())
        a->SetFloat(Hash().offset, engine::Random::Shared().Range(0.0f, m_MaxCicleOffset));
}

void NPCAnimationController::FrameStep() {
    auto* a = m_animator.TryGet();
    if (a && a->Owner().ActiveInHierarchy()) a->SetFloat(Hash().forward, ForwardSetting.Get());
}

// Reads what the last frame step wrote, so it trails a SetForward call.
float NPCAnimationController::Forward() const {
    auto* a = m_animator.TryGet();
    return a ? a->GetFloat(Hash().forward) : 0.0f;
}

bool NPCAnimationController::IsRun() const {
    auto* a = m_animator.TryGet();
    return a && a->GetBool(Hash().run);
}

void NPCAnimationController::SetIsRun(bool run) {
    if (auto* a = m_animator.TryGet()) a->SetBool(Hash().run, run);
}

void NPCAnimationController::Dead() {
    auto* a = m_animator.TryGet();
    if (a && a->Owner().ActiveInHierarchy()) a->SetTrigger(Hash().onDead);
}

engine::Vec3 NPCAnimationController::RootPosition() const {
    auto* a = m_animator.TryGet();
    return a ? a->RootPosition() : Owner().Position();
}

engine::Quat NPCAnimationController::RootRotation() const {
    auto* a = m_animator.TryGet();
    return a ? a->RootRotation() : Owner().Rotation();
}

}  // namespace Brekko::AI
