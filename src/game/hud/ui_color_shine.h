#pragma once
// Effects drawn by a program of their own on a UI graphic, and the shine that sweeps across a button.
#include <memory>
#include <string>

#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
class Material;
class Shader;
}  // namespace engine

namespace engine::ui {
class Graphic;
}  // namespace engine::ui

namespace Game {

/// The base of an effect on the graphic of its own object: while enabled, the graphic draws with a material of
/// the effect's shader, whose parameters the effect writes every frame.
class UISpriteColorBase : public engine::Component {
public:
    /// The effect's program; without it (or where the device cannot build it) the effect disables itself.
    std::shared_ptr<engine::Shader> m_Shader;

    engine::ui::Graphic* Graphic() const { return uispriteRenderer.TryGet(); }

protected:
    virtual void Initialize() {}
    virtual void UpdateShader() = 0;
    /// The effect's name in its warnings and its material's name: the class name.
    virtual std::string EffectName() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    /// After the frame step, so a value an animation set this frame is drawn this frame.
    void LateFrameStep() override;

    /// The material the graphic draws with now; null without a graphic.
    engine::Material* GraphicMaterial() const;

private:
    bool MakeMaterial();

    engine::Ref<engine::ui::Graphic> uispriteRenderer;
    std::shared_ptr<engine::Material> m_before;  ///< what the graphic drew with before the effect
    std::weak_ptr<engine::Material> m_made;
};

/// A bright band across the graphic: `shinePositon` 0 puts it at the left edge, 1 at the right.
class UIColorShine : public UISpriteColorBase {
public:
    std::string m_LocationPropertyName = "_ShineLocation";
    std::string m_ShineWidthPropertyName = "_ShineWidth";
    std::string m_EmissionPropertyName = "_EmissionGain";
    float shinePositon = 0;
    float shineWidth = 0.01f;    ///< half the band's width, as a share of the graphic's width
    float shineEmission = 0.3f;  ///< the light the band adds to the graphic

protected:
    void Initialize() override;
    void UpdateShader() override;
    std::string EffectName() const override { return "UIColorShine"; }

private:
    int m_locationId = -1, m_widthId = -1, m_emissionId = -1;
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
