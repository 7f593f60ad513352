/*
 * Fires the callback before taking off the step: with a period of 2 and steps of 0.5, calls 1, 5
 * and 9 fire.
 */
#include "game/core/slow_update_proc.h"

#include "engine/core/time.h"

namespace Game::GlobalComponent {

void SlowUpdateProc::ProceedOnFixedUpdate() { Proceed(engine::Time::DeltaTime()); }

void SlowUpdateProc::Proceed(float deltaSeconds) {
    if (m_updateCurrentTime <= 0) {
        if (m_slowUpdate) m_slowUpdate();
        // The reload comes after the callback, so a period set inside the callback already counts
        // here.
        m_updateCurrentTime += m_updateTime;
    }
    m_updateCurrentTime -= deltaSeconds;
}

}  // namespace Game::GlobalComponent
