#include "content/catalogue/shine.h"

#include "engine/render/shader.h"
#include "engine/scene/scene_object.h"
#include "game/hud/ui_color_shine.h"

namespace Content::Catalogue {

namespace {

constexpr float kHalfWidth = 0.14f;  ///< of the button's width
constexpr float kBrightness = 0.45f;
constexpr float kDelay = 0.35f;   ///< s after the button appears
constexpr float kSweep = 0.8f;    ///< s to cross it
constexpr float kOutside = 0.3f;  ///< the band starts and ends this far beyond the edges

/// The button as it looks, plus light along a band that leans a little, as a glint off glass does. It is
/// brightest down its middle and fades out toward its sides; the button's own shape and alpha bound it, so
/// round corners clip it.
std::shared_ptr<engine::Shader> ShineShader() {
    static const std::shared_ptr<engine::Shader> shader = engine::Shader::Register("UI/Shine", R"(
uniform float _ShineLocation;
uniform float _ShineWidth;
uniform float _EmissionGain;
void main() {
    vec4 c = UiBase();
    float along = v_rect.x + (v_rect.y - 0.5) * 0.1;
    float d = (along - _ShineLocation) / max(_ShineWidth, 1e-4);
    float band = exp(-4.5 * d * d);
    o_color = vec4(min(c.rgb + band * _EmissionGain, vec3(1.0)), c.a);
})");
    return shader;
}

}  // namespace

void AddShine(engine::SceneObject& button) {
    auto& shine = button.Add<Game::UIColorShine>();
    shine.m_Shader = ShineShader();
    shine.shineWidth = kHalfWidth;
    shine.shineEmission = kBrightness;
    shine.shinePositon = -kOutside;
    auto& sweep = button.Add<Game::ShineAnimation>();
    sweep.animCurve = engine::Curve::EaseInOut(kDelay, -kOutside, kDelay + kSweep, 1 + kOutside);
}

}  // namespace Content::Catalogue
