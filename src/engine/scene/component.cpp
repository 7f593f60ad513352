/*
 * Forwards a component's enabling, routines and delayed calls to the current Engine, passing the
 * component itself where the engine must know whose they are. The component keeps only its flags
 * and owner; the engine does the scheduling.
 */
#include "engine/scene/component.h"

#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

const std::string& Component::ObjectName() const { return m_owner->Name(); }

bool Component::IsActiveAndEnabled() const { return m_enabled && m_owner && m_owner->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled == m_enabled) return;
    // Changed before the engine is told, so callbacks run by the activation already see the new
    // state.
    m_enabled = enabled;
    Engine* e = Engine::TryCurrent();
    // On an inactive object only the flag changes.
    if (!e || !m_owner || !m_owner->ActiveInHierarchy()) return;
    if (enabled)
        e->ActivateComponent(*this);
    else
        e->DeactivateComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Engine::Current().StartRoutine(*this, routine.Release());
}

RoutineHandle Component::StartRoutine(const RoutineHandle& stopped) {
    Engine::Current().ResumeStopped(*this, stopped);
    return stopped;
}

void Component::StopRoutine(const RoutineHandle& routine) { Engine::Current().StopRoutine(routine); }
void Component::StopAllRoutines() { Engine::Current().StopRoutines(*this); }

CallId Component::Invoke(std::function<void()> fn, float delaySeconds) {
    return Engine::Current().AddCall(*this, std::move(fn), delaySeconds, 0.0f);
}
CallId Component::InvokeRepeating(std::function<void()> fn, float delaySeconds, float periodSeconds) {
    // Invoke passes a period of 0 for a single call, so zero or negative periods are raised to a
    // tiny positive one to stay repeating.
    return Engine::Current().AddCall(*this, std::move(fn), delaySeconds, periodSeconds > 0 ? periodSeconds : 1e-6f);
}
void Component::CancelInvoke(CallId id) { Engine::Current().CancelCall(id); }
void Component::CancelInvokes() { Engine::Current().CancelCalls(*this); }

}  // namespace engine
