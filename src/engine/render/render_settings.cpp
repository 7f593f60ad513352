/*
 * Holds the world's light, air and quality in one lazily made state that the static accessors hand
 * out by reference, so callers write straight into it. A static reset puts the defaults back.
 */
#include "engine/render/render_settings.h"

#include "engine/core/engine.h"
#include "engine/render/light.h"
#include "engine/render/material.h"

namespace engine {
namespace {

constexpr int kLowestLevel = 6;
constexpr int kHighestLevel = 9;

struct State {
    FogSettings fog;
    Vec3 sky{0.349f, 0.442f, 0.699f};
    Vec3 bounce{0.516f, 0.456f, 0.456f};
    Vec3 horizon{0.835f, 0.902f, 0.941f};
    Vec3 zenith{0.17f, 0.46f, 0.83f};
    std::shared_ptr<Material> skyMaterial;
    RidgeSettings ridge;
    Ref<Light> sun;
    QualityPreset quality = RenderSettings::PresetFor(kLowestLevel);
};

State& S() {
    static State state;
    return state;
}

const bool g_resetRegistered = [] {
    // Assigning over the state keeps references from the accessors pointing at live fields, though
    // their values return to the defaults, quality level 6 included.
    Engine::RegisterStaticReset([] { S() = State{}; });
    return true;
}();

}  // namespace

FogSettings& RenderSettings::Fog() { return S().fog; }
Vec3& RenderSettings::SkyColor() { return S().sky; }
Vec3& RenderSettings::BounceColor() { return S().bounce; }
Vec3& RenderSettings::HorizonColor() { return S().horizon; }
Vec3& RenderSettings::ZenithColor() { return S().zenith; }
std::shared_ptr<Material>& RenderSettings::Sky() { return S().skyMaterial; }
RidgeSettings& RenderSettings::Ridge() { return S().ridge; }
Ref<Light>& RenderSettings::Sun() { return S().sun; }

// The named light wins only while it is active and enabled, and its type is not checked; otherwise
// the search falls to the directional lights, and null means no sun.
Light* RenderSettings::ActiveSun() {
    if (Light* named = S().sun.TryGet(); named && named->IsActiveAndEnabled()) return named;
    for (Light* l : Light::All())
        if (l->Type == LightType::Directional) return l;
    return nullptr;
}

void RenderSettings::SetQualityLevel(int level) { S().quality = PresetFor(level); }
int RenderSettings::QualityLevel() { return S().quality.level; }
const QualityPreset& RenderSettings::Quality() { return S().quality; }

QualityPreset RenderSettings::PresetFor(int level) {
    QualityPreset p;
    // Level 3 becomes 6 and 12 becomes 9, so after the clamp the default case below stands for
    // level 9 alone.
    p.level = Clamp(level, kLowestLevel, kHighestLevel);
    switch (p.level) {
        case 6:
            p = {6, 1024, 512, 70.0f, 0.6f, false};
            break;
        case 7:
            p = {7, 2048, 512, 120.0f, 0.8f, false};
            break;
        case 8:
            p = {8, 2048, 1024, 150.0f, 1.0f, true};
            break;
        default:
            p = {9, 4096, 1024, 220.0f, 1.4f, true};
            break;
    }
    return p;
}

}  // namespace engine
