/*
 * Swaps a graphic's material for one with the effect's own shader while the effect is enabled, and
 * puts the old one back when it is disabled. Enabling finds the graphic, builds the material and
 * only then runs the effect's Initialize. After that, each late frame step writes the parameters
 * into the material. The animation at the end only changes the shine's position in the ordinary
 * frame step, and the late step carries it to the shader.
 */
#include "game/hud/ui_color_shine.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"

namespace Game {

namespace {
constexpr const char* kPixelSnap = "PIXELSNAP_ON";
constexpr const char* kDefaultMaterialName = "UI/Default";
}  // namespace

void UISpriteColorBase::OnEnable() {
    uispriteRenderer = Owner().Get<engine::ui::Graphic>();
    if (!uispriteRenderer) {
        engine::Log::Warning("'{}' without UISpriteRenderer, disabled.", EffectName());
        SetEnabled(false);
        return;
    }
    // MakeMaterial has already disabled the effect when it fails, so Initialize runs only with the
    // material in place.
    if (!MakeMaterial()) return;
    Initialize();
}

// The graphic's colour, texture placement and pixel snapping carry over into the effect's material.
bool UISpriteColorBase::MakeMaterial() {
    const std::string name = EffectName();
    if (!m_Shader) {
        engine::Log::Warning("Failed to load '{}', {} disabled.", "Shader", name);
        SetEnabled(false);
        return false;
    }
    if (!m_Shader->IsSupported()) {
        engine::Log::Warning("Shader '{}' not supported, {} disabled.", m_Shader->Name(), name);
        SetEnabled(false);
        return false;
    }
    engine::ui::Graphic& graphic = *uispriteRenderer;
    const engine::Material* current = graphic.Material.get();
    // These defaults stand when the graphic has no material: white, no offset, full scale and no
    // snapping.
    bool pixelSnap = false;
    engine::Vec4 color{1};
    engine::Vec2 offset{0}, scale{1};
    if (current) {
        pixelSnap = current->IsKeywordEnabled(kPixelSnap);
        color = current->Color();
        offset = current->TextureOffset;
        scale = current->TextureScale;
    }
    auto material = engine::Material::Create("UISprite/" + name, engine::ShadingModel::Custom, color);
    material->CustomShader = m_Shader;
    material->TextureOffset = offset;
    material->TextureScale = scale;
    if (pixelSnap) {
        material->SetFloat("PixelSnap", 1);
        material->EnableKeyword(kPixelSnap);
    }
    // The old material is held by a shared pointer so that it survives the swap. The new one is
    // held weakly, since the graphic owns it and it is needed here only for the comparison in
    // OnDisable.
    m_before = graphic.Material;
    m_made = material;
    graphic.Material = std::move(material);
    return true;
}

// The graphic gets back what it drew with before (the default look, or a material of its own), unless something
// else gave it another material meanwhile.
void UISpriteColorBase::OnDisable() {
    engine::ui::Graphic* graphic = uispriteRenderer.TryGet();
    // The test for a material comes before the comparison because an expired m_made locks to null,
    // which would otherwise equal an empty material.
    if (graphic && graphic->Material && graphic->Material->Name() != kDefaultMaterialName &&
        graphic->Material == m_made.lock())
        graphic->Material = m_before;
    m_before.reset();
    m_made.reset();
}

engine::Material* UISpriteColorBase::GraphicMaterial() const {
    engine::ui::Graphic* graphic = uispriteRenderer.TryGet();
    return graphic ? graphic->Material.get() : nullptr;
}

void UISpriteColorBase::LateFrameStep() {
    // Looks the graphic up again if the reference has gone empty since enabling.
    if (!uispriteRenderer) uispriteRenderer = Owner().Get<engine::ui::Graphic>();
    if (GraphicMaterial()) UpdateShader();
}

// Names are turned into ids once per enabling, so a property name changed later takes effect only
// at the next one.
void UIColorShine::Initialize() {
    m_locationId = engine::Shader::PropertyToID(m_LocationPropertyName);
    m_widthId = engine::Shader::PropertyToID(m_ShineWidthPropertyName);
    m_emissionId = engine::Shader::PropertyToID(m_EmissionPropertyName);
}

void UIColorShine::UpdateShader() {
    engine::Material* material = GraphicMaterial();
    // The id stays -1 until Initialize has run, and nothing is written before that.
    if (!material || m_locationId < 0) return;
    material->SetFloat(m_locationId, shinePositon);
    material->SetFloat(m_widthId, shineWidth);
    material->SetFloat(m_emissionId, shineEmission);
}

void ShineAnimation::OnEnable() {
    t = 0;
    m_UIColorShine = Owner().Get<UIColorShine>();
}

void ShineAnimation::FrameStep() {
    // The time is never wrapped here, so whether the sweep repeats is up to the curve. A speed of
    // 2 runs through the curve in half the time.
    t += speed * engine::Time::UnscaledDeltaTime();
    // An empty curve leaves the shine where it was set by hand.
    if (auto* shine = m_UIColorShine.TryGet(); shine && !animCurve.Empty()) shine->shinePositon = animCurve.Evaluate(t);
}

}  // namespace Game
