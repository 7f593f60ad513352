#pragma once
// A countdown ticker its owner advances once per step; fires once per period, the first time at once. The
// overshoot below zero carries over, so a late firing does not shift the rhythm.
#include <functional>

namespace Game::GlobalComponent {

class SlowUpdateProc {
public:
    using SlowUpdateDelegate = std::function<void()>;

    SlowUpdateProc() = default;
    SlowUpdateProc(SlowUpdateDelegate callback, float periodSeconds)
        : m_slowUpdate(std::move(callback)), m_updateTime(periodSeconds) {}

    /// Advances by the step's delta time (the fixed step inside a physics step).
    void ProceedOnFixedUpdate();
    /// Advances by a given time; for owners that keep their own clock.
    void Proceed(float deltaSeconds);
    /// Period minus countdown: inside the callback, the time since the previous firing.
    float DeltaTime() const { return m_updateTime - m_updateCurrentTime; }
    /// Takes effect at the next reload of the countdown.
    void SetUpdateTime(float periodSeconds) { m_updateTime = periodSeconds; }
    float UpdateTime() const { return m_updateTime; }

private:
    SlowUpdateDelegate m_slowUpdate;
    float m_updateTime = 1;         ///< s
    float m_updateCurrentTime = 0;  ///< s; fires when at or below 0
};

}  // namespace Game::GlobalComponent
