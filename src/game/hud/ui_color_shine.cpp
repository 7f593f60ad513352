#include "game/hud/ui_color_shine.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"

namespace Game {

namespace {
constexpr const char* kClipName = "EffectClip";

engine::ui::RectTransform& FillParent(engine::SceneObject& object) {
    engine::ui::RectTransform& rect = engine::ui::RectOf(object);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsets({0, 0}, {0, 0});
    return rect;
}
}  // namespace

void UISpriteColorBase::OnEnable() {
    uispriteRenderer = Owner().Get<engine::ui::Graphic>();
    if (!uispriteRenderer) {
        engine::Log::Warning("'{}' without UISpriteRenderer, disabled.", EffectName());
        SetEnabled(false);
        return;
    }
    if (!MakeMaterial()) return;
    Initialize();
}

// The overlay is made once and shown while the effect is enabled.
bool UISpriteColorBase::MakeMaterial() {
    if (!m_Shader) {
        engine::Log::Warning("Failed to load '{}', {} disabled.", "Shader", EffectName());
        SetEnabled(false);
        return false;
    }
    if (!m_clip) {
        engine::SceneObject& clip = Owner().AddChild(kClipName);
        FillParent(clip);
        clip.Add<engine::ui::Mask>().ShowMaskGraphic = false;
        engine::SceneObject& band = clip.AddChild("Effect");
        FillParent(band);
        auto& image = band.Add<engine::ui::Image>();
        image.RaycastTarget = false;  // taps go to the button under it
        m_clip = clip;
        m_overlay = image;
    }
    m_overlay->Sprite = m_Shader;
    m_clip->SetActive(true);
    return true;
}

void UISpriteColorBase::OnDisable() {
    if (auto* clip = m_clip.TryGet()) clip->SetActive(false);
}

void UISpriteColorBase::LateFrameStep() {
    if (!uispriteRenderer) uispriteRenderer = Owner().Get<engine::ui::Graphic>();
    if (uispriteRenderer && m_overlay) UpdateShader();
}

void UIColorShine::UpdateShader() {
    engine::ui::Image* band = Overlay();
    if (!band) return;
    engine::ui::RectTransform& rect = band->Rect();
    const float half = std::max(shineWidth, 0.0f);
    rect.SetAnchors({shinePositon - half, 0}, {shinePositon + half, 1});
    rect.SetOffsets({0, 0}, {0, 0});
    band->Color = {1, 1, 1, std::clamp(shineEmission, 0.0f, 1.0f)};
}

void ShineAnimation::OnEnable() {
    t = 0;
    m_UIColorShine = Owner().Get<UIColorShine>();
}

void ShineAnimation::FrameStep() {
    t += speed * engine::Time::UnscaledDeltaTime();
    if (auto* shine = m_UIColorShine.TryGet(); shine && !animCurve.Empty()) shine->shinePositon = animCurve.Evaluate(t);
}

}  // namespace Game
