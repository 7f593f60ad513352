/*
 * Answers time queries from the current engine's TimeState and settings, keeping nothing of its
 * own. Inside a physics step the delta, game and level times switch to the physics clock, so a
 * component reads matching values in either kind of step.
 */
#include "engine/core/time.h"

#include "engine/core/engine.h"

namespace engine {

float Time::DeltaTime() {
    auto& e = Engine::Current();
    return e.m_time.inPhysics ? e.m_settings.time.fixedStep : e.m_time.deltaTime;
}
float Time::UnscaledDeltaTime() { return Engine::Current().m_time.unscaledDelta; }
float Time::FixedDeltaTime() { return Engine::Current().m_settings.time.fixedStep; }
float Time::TimeScale() { return Engine::Current().m_time.timeScale; }
// A negative scale becomes 0, so game time can stop but not run backwards.
void Time::SetTimeScale(float scale) { Engine::Current().m_time.timeScale = scale < 0 ? 0 : scale; }
void Time::HoldGameTime() { ++Engine::Current().m_time.gameTimeHolds; }
void Time::ReleaseGameTime() {
    auto& holds = Engine::Current().m_time.gameTimeHolds;
    // A release without a hold is ignored; a negative count would swallow the next hold.
    if (holds > 0) --holds;
}
bool Time::GameTimeHeld() { return Engine::Current().m_time.gameTimeHolds > 0; }
double Time::GameTime() {
    auto& t = Engine::Current().m_time;
    return t.inPhysics ? t.physicsTime : t.gameTime;
}
double Time::LevelTime() {
    auto& t = Engine::Current().m_time;
    return (t.inPhysics ? t.physicsTime : t.gameTime) - t.levelStart;
}
double Time::UnscaledTime() { return Engine::Current().m_time.unscaledTime; }
double Time::RealTime() {
    auto& e = Engine::Current();
    // Without a source this falls back to the frame clock, which stands still within a frame.
    return e.m_realTime ? e.m_realTime() : e.m_time.unscaledTime;
}
int64_t Time::FrameCount() { return Engine::Current().m_time.frame; }
float Time::StepFraction() { return Engine::Current().m_time.stepFraction; }

}  // namespace engine
