#pragma once
// Effects laid over a UI graphic, and the shine that sweeps across a button. The UI draws no custom shaders, so
// an effect draws with a picture of its own on top of the graphic, clipped to it.
#include <memory>
#include <string>

#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine::ui {
class Graphic;
class Image;
struct Sprite;
}  // namespace engine::ui

namespace Game {

/// The base of an effect on the graphic of its own object.
class UISpriteColorBase : public engine::Component {
public:
    /// What draws the effect over the graphic; without it the effect disables itself.
    std::shared_ptr<engine::ui::Sprite> m_Shader;

    engine::ui::Graphic* Graphic() const { return uispriteRenderer.TryGet(); }

protected:
    virtual void Initialize() {}
    virtual void UpdateShader() = 0;
    /// The effect's name in its warnings: the class name.
    virtual std::string EffectName() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    /// After the frame step, so a value an animation set this frame is drawn this frame.
    void LateFrameStep() override;

    /// The overlay that the effect draws with: clipped to the graphic, drawn over it.
    engine::ui::Image* Overlay() const { return m_overlay.TryGet(); }

private:
    bool MakeMaterial();

    engine::Ref<engine::ui::Graphic> uispriteRenderer;
    engine::Ref<engine::SceneObject> m_clip;
    engine::Ref<engine::ui::Image> m_overlay;
};

/// A bright band across the graphic: `shinePositon` 0 puts it at the left edge, 1 at the right.
class UIColorShine : public UISpriteColorBase {
public:
    float shinePositon = 0;
    float shineWidth = 0.01f;    ///< half the band's width, as a share of the graphic's width
    float shineEmission = 0.3f;  ///< how bright the band is: its opacity over the graphic

protected:
    void UpdateShader() override;
    std::string EffectName() const override { return "UIColorShine"; }
};

/// Runs a shine along a curve of real time from each enabling: the band sweeps while the game is paused too.
class ShineAnimation : public engine::Component {
public:
    engine::Curve animCurve;
    float speed = 1;

protected:
    void OnEnable() override;
    void FrameStep() override;

private:
    float t = 0;
    engine::Ref<UIColorShine> m_UIColorShine;
};

}  // namespace Game
