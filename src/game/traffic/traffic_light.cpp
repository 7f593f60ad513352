/*
 * Turns the game clock into the phase a light should show and switches the objects of that phase.
 * OnCreate has to run first, since it halves the end phases and sums cycleTime, from which
 * OnEnable works out where in the cycle the light stands. After that PhysicsStep waits for the
 * deadline and calls NextSignal, which moves to the neighbouring phase or turns round at an end.
 * The direction is held in redPhase: true walks up the list, false walks down.
 */
#include "game/traffic/traffic_light.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace Game::Traffic {

using Color = TrafficLight::TrafficLightColor;

void TrafficLight::OnCreate() {
    // The end phases show twice in a row as the cycle turns, so each shows half its time each pass.
    if (!LightAndObjects.empty()) {
        LightAndObjects.front().ActiveTime *= 0.5f;
        LightAndObjects.back().ActiveTime *= 0.5f;
    }
    // Summed after the halving: phases of 10, 2 and 10 s give a pass of 5 + 2 + 5 = 12 s.
    cycleTime = 0;
    for (LightObjects& phase : LightAndObjects) {
        cycleTime += phase.ActiveTime;
        for (auto& object : phase.Objects)
            if (auto* o = object.TryGet()) o->SetActive(false);
    }
}

// With phases of 5, 2 and 5 s walked upwards, a phaseTime of 6 passes the first end at 5 and stops
// at the second, at 7, with 1 s left.
TrafficLight::CurrentColor TrafficLight::CalculateCurrentColor(float phaseTime, bool evenCycle) const {
    CurrentColor out;
    out.RedPhase = evenCycle == RedFirst;
    const int count = static_cast<int>(LightAndObjects.size());
    float end = 0;
    for (int k = 0; k < count; ++k) {
        const LightObjects& phase = LightAndObjects[size_t(out.RedPhase ? k : count - 1 - k)];
        end += phase.ActiveTime;
        if (end > phaseTime) {
            out.Color = phase.TrafficLight;
            out.Remaining = end - phaseTime;
            return out;
        }
    }
    // Rounding can put phaseTime at the very end of the pass; the last phase in walking order then
    // stands with nothing left.
    if (count > 0) out.Color = LightAndObjects[size_t(out.RedPhase ? count - 1 : 0)].TrafficLight;
    return out;
}

void TrafficLight::OnEnable() {
    if (cycleTime <= 0) return;
    const double t = engine::Time::GameTime();
    const double cycles = std::floor(t / cycleTime);
    const bool even = std::fmod(cycles, 2.0) == 0;
    const float phaseTime = static_cast<float>(t - cycles * cycleTime);
    const CurrentColor now = CalculateCurrentColor(phaseTime, even);
    redPhase = now.RedPhase;
    ActivateLight(now.Color);
    // Has to follow ActivateLight, which sets the length of the whole phase.
    currentSignalLength = now.Remaining;
}

// Makes at most one change a step, so a light that has fallen behind catches up phase by phase.
void TrafficLight::PhysicsStep() {
    const double deadline = lastSignalChangeTime + currentSignalLength;
    if (engine::Time::GameTime() < deadline) return;
    NextSignal();
    // Changes land on the shared clock, not on the step that saw them due.
    lastSignalChangeTime = deadline;
}

const TrafficLight::LightObjects* TrafficLight::PhaseOf(Color color) const {
    for (const LightObjects& phase : LightAndObjects)
        if (phase.TrafficLight == color) return &phase;
    return nullptr;
}

float TrafficLight::SetLightObjectsStatus(Color color, bool on) {
    const LightObjects* phase = PhaseOf(color);
    if (!phase) return 0;
    for (const auto& object : phase->Objects)
        if (auto* o = object.TryGet()) o->SetActive(on);
    return phase->ActiveTime;
}

void TrafficLight::ActivateLight(Color color) {
    if (currentTrafficLight != Color::None) SetLightObjectsStatus(currentTrafficLight, false);
    currentSignalLength = SetLightObjectsStatus(color, true);
    currentTrafficLight = color;
    lastSignalChangeTime = engine::Time::GameTime();
}

// Stepping down from Red gives -1 and up from Green gives 3, which NextSignal takes as the sign to
// turn round.
int TrafficLight::CalculateNextLightIndex() const {
    return static_cast<int>(currentTrafficLight) + (redPhase ? 1 : -1);
}

void TrafficLight::NextSignal() {
    const int next = CalculateNextLightIndex();
    if (next >= 0 && next < static_cast<int>(LightAndObjects.size())) {
        ActivateLight(static_cast<Color>(next));
        return;
    }
    // The cycle turns: the end phase shows its second half, a whole halved phase, back on the shared clock.
    redPhase = !redPhase;
    lastSignalChangeTime = engine::Time::GameTime();
    const LightObjects* phase = PhaseOf(currentTrafficLight);
    currentSignalLength = phase ? phase->ActiveTime : 0;
}

}  // namespace Game::Traffic
