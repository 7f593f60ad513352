#pragma once
// The base of all behaviour. A component belongs to one scene object and costs nothing per frame for a step or a
// stay callback it does not override.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/contact.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {

class SceneObject;
class Collider;

using CallId = uint64_t;

class Component : public Object {
public:
    Component();
    ~Component() override;

    SceneObject& Owner() const { return *m_owner; }
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    template <class T>
    T* Get() const;  ///< a component of the same object
    const std::string& ObjectName() const;

    // Routines: run at once to their first wait, belong to this component, die when its object is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle StartRoutine(const RoutineHandle& stopped);  ///< resumes a stopped routine
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    // Delayed calls run in game time, survive disabling and deactivation, and die with the component.
    CallId Invoke(std::function<void()> fn, float delaySeconds);
    CallId InvokeRepeating(std::function<void()> fn, float delaySeconds, float periodSeconds);
    void CancelInvoke(CallId id);
    void CancelInvokes();

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void FrameStep() { m_unusedSteps |= kFrameBit; }
    virtual void PhysicsStep() { m_unusedSteps |= kPhysicsBit; }
    virtual void LateFrameStep() { m_unusedSteps |= kLateBit; }

    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactStay(const Contact&) { m_unusedSteps |= kContactStayBit; }
    virtual void OnContactEnd(const Contact&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) { m_unusedSteps |= kTriggerStayBit; }
    virtual void OnTriggerExit(Collider&) {}

private:
    friend class SceneObject;
    friend class Engine;
    friend class ComponentCalls;

    static constexpr uint8_t kFrameBit = 1, kPhysicsBit = 2, kLateBit = 4;
    // Stays are heard every step for every overlap: one that nobody on an object listens to is not delivered.
    static constexpr uint8_t kContactStayBit = 8, kTriggerStayBit = 16;

    SceneObject* m_owner = nullptr;
    bool m_enabled = true;
    bool m_created = false;
    bool m_started = false;
    bool m_live = false;  ///< OnEnable ran and OnDisable has not
    bool m_pendingCreate = false;
    uint8_t m_unusedSteps = 0;
    uint8_t m_asleepIn = 0;  ///< step lists it was taken out of while not live, to come back to when it is
    bool m_waking = false;   ///< waits to go back into them
    int64_t m_liveSinceFrame = -1;
    uint64_t m_order = 0;  ///< creation order, for stable stepping
};

}  // namespace engine
