/*
 * Keeps at most one routine going on the runner: each change stops and drops the old routine
 * before the new one is made.
 */
#include "game/npc/arena/coroutine_setuper.h"

namespace Brekko::AI {

void CoroutineSetuper::SetCoroutine(EnumeratorCreater creater, bool start) {
    // Asking again for the running routine leaves its progress alone; one that has ended is made
    // afresh.
    if (creater == _currentCreater && IsRunning()) return;
    Reset();
    _currentCreater = std::move(creater);
    if (!start || !_currentCreater) return;
    m_routine = m_runner->StartRoutine(_currentCreater.make());
    m_running = true;
}

void CoroutineSetuper::Stop() {
    if (m_running) m_runner->StopRoutine(m_routine);
    m_running = false;
}

void CoroutineSetuper::Continue() {
    if (!m_routine || m_running || m_routine.Done()) return;
    m_runner->StartRoutine(m_routine);
    m_running = true;
}

void CoroutineSetuper::Reset() {
    Stop();
    _currentCreater = {};
    m_routine = {};
}

}  // namespace Brekko::AI
