#pragma once
// Holds one restartable routine of a component at a time: setting a different one replaces it, stopping keeps it,
// and continuing resumes the same routine where it stopped.
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace Brekko::AI {

/// Makes a fresh routine. Two makers are equal when they name the same routine of the same object.
struct EnumeratorCreater {
    const void* owner = nullptr;
    int routine = -1;
    std::function<engine::Routine()> make;
    bool operator==(const EnumeratorCreater& o) const { return owner == o.owner && routine == o.routine; }
    explicit operator bool() const { return static_cast<bool>(make); }
};

class CoroutineSetuper {
public:
    explicit CoroutineSetuper(engine::Component& runner) : m_runner(&runner) {}

    void SetCoroutine(EnumeratorCreater creater, bool start);
    void Stop();
    void Continue();
    void Reset();

    bool IsRunning() const { return m_running && m_routine.Running(); }
    const EnumeratorCreater& CurrentCreater() const { return _currentCreater; }
    const engine::RoutineHandle& CurrentCoroutine() const { return m_routine; }

private:
    engine::Component* m_runner;
    EnumeratorCreater _currentCreater;
    engine::RoutineHandle m_routine;  ///< the routine object, kept while stopped
    bool m_running = false;
};

}  // namespace Brekko::AI
