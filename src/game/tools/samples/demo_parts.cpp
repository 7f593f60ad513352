/*
 * Drives the demo scenes' small effects, mostly by counting a value down each frame and writing
 * the result to the engine object it belongs to, and keeps named stopwatches in one shared map.
 * Engine references are tested before use, so a part left unassigned does nothing.
 */
#include "game/tools/samples/demo_parts.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace Game::Character::Extras {

// At health 50 half is lost: 200 - 100 - 2.5 = 97.5 px. At health 1 the sum falls to -2.95, which
// the lower bound turns into 0.
float HealthBar::FullHeight() const {
    const float lost = 1 - health / 100;
    // While any health is left the full bar stops a little short, so a nearly empty bar still reads as empty.
    return std::max(0.0f, kSize.y - kSize.y * lost - (health > 0.1f ? 5 * lost : 0));
}

void HealthBar::LateFrameStep() {
    if (HealthBarEmpty) {
        HealthBarEmpty->SetSizeDelta(kSize);
        HealthBarEmpty->SetAnchoredPosition({PosX, PosY});
    }
    if (HealthBarFull) HealthBarFull->SetSizeDelta({kSize.x, FullHeight()});
}

void RTSProjector::Switch(bool on) {
    if (projector) projector->SetEnabled(on);
}

void RTSProjector::Project(const engine::Vec3& position, const engine::Vec4& colour) {
    if (!projector) return;
    projector->Color = engine::Vec3(colour);
    Switch(true);
    projector->FieldOfView = FovMax;
    // Restarts the animation even if an earlier mark is still closing.
    timeout = AnimTimeout;
    projector->Owner().SetPosition(position + engine::Vec3{0, Distance, 0});
}

float RTSProjector::FieldOfView() const {
    if (timeout <= 0 || AnimTimeout <= 0) return FovMax;
    float f = timeout / AnimTimeout;
    // Folding the upper half onto the lower makes the view close twice. With the defaults, 0.5 s
    // left gives 40 degrees, 0.3 s gives 24, 0.25 s is back at 40 and 0.125 s gives 30.
    if (f > 0.5f) f -= 0.5f;
    return FovMin + 2 * f * (FovMax - FovMin);
}

void RTSProjector::FrameStep() {
    if (timeout > 0) timeout -= engine::Time::DeltaTime();
    if (projector) projector->FieldOfView = FieldOfView();
}

void BloodScreenSplash::FrameStep() {
    if (alpha <= 0 || !Splash) return;
    // The lower bound on FadeOut prevents a division by zero. With 1.5 s, a frame of 0.03 s takes
    // off 0.02.
    alpha = std::max(0.0f, alpha - engine::Time::DeltaTime() / std::max(FadeOut, 0.01f));
    Splash->Color.w = alpha;
}

void WaterSpraySFX::Emit(const engine::Vec3& at) {
    if (!Spray) return;
    Spray->Owner().SetPosition(at);
    Spray->Emit(Burst);
}

}  // namespace Game::Character::Extras

namespace Game::Character::Utils {

std::map<std::string, Profiler::Watch>& Profiler::Watches() {
    // Built on first use, so a stopwatch may be started during static initialisation.
    static std::map<std::string, Watch> watches;
    return watches;
}

void Profiler::Start(const std::string& name) { Watches()[name].started = std::chrono::steady_clock::now(); }

void Profiler::End(const std::string& name) {
    auto it = Watches().find(name);
    // Ending a name that was never started is ignored and adds no entry.
    if (it == Watches().end()) return;
    it->second.last = std::chrono::steady_clock::now() - it->second.started;
}

std::string Profiler::GetResults() {
    std::string out;
    for (const auto& [name, watch] : Watches()) {
        const auto us = std::chrono::duration_cast<std::chrono::microseconds>(watch.last).count();
        // Milliseconds are cut, not rounded: 2500 us prints as 2 ms. Lines come in the map's name
        // order.
        out += fmt::format("{} {} [ms] | {} [us]\n", name, us / 1000, us);
    }
    return out;
}

void Profiler::Clear() { Watches().clear(); }

}  // namespace Game::Character::Utils
