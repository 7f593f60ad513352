#pragma once
// Anything the UI draws. Its colour is authored; the rendered colour and alpha are a separate tint that fades
// (button transitions, panel fades) and lands exactly on its end value.
#include <memory>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_mesh.h"

namespace engine::ui {

class RectTransform;

class Graphic : public Component {
public:
    Vec4 Color{1};                               ///< authored colour, alpha included
    bool RaycastTarget = true;                   ///< catches pointers, also when fully transparent
    std::shared_ptr<engine::Material> Material;  ///< null: the default UI look

    RectTransform& Rect() const;

    /// The rendered tint, apart from Color.
    const Vec4& RenderColor() const { return m_renderColor; }
    float RenderAlpha() const { return m_renderColor.w; }
    void SetRenderAlpha(float alpha);
    void SetRenderColor(const Vec4& color);
    /// Fades the rendered alpha to `alpha` over `duration` seconds of game time (or real frame time).
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    void CrossFadeColor(const Vec4& color, float duration, bool ignoreTimeScale, bool useAlpha);

    /// The colour drawn: Color times the rendered tint times the groups' alpha.
    Vec4 DrawnColor() const;
    /// Whether it draws at all this frame (active, enabled, under an enabled canvas).
    bool IsDrawn() const;

    /// The size it would like for layout, in its canvas's units; negative when it has no opinion.
    virtual Vec2 PreferredSize() const { return Vec2{-1}; }
    /// Fills `mesh` in its own space with colours before the tint.
    virtual void Populate(UiMesh& mesh) const = 0;
    virtual std::shared_ptr<Texture> MainTexture() const { return nullptr; }
    /// Text draws from the glyph atlas.
    virtual bool UsesGlyphAtlas() const { return false; }

    /// Moves every running fade on by one frame.
    static void AdvanceFades(float deltaTime, float unscaledDeltaTime);

protected:
    void OnCreate() override;

private:
    struct Fade {
        Vec4 from{1}, to{1};
        float duration = 0, elapsed = 0;
        bool realTime = false, alphaOnly = false, colorOnly = false;
    };
    void StartFade(const Vec4& to, float duration, bool ignoreTimeScale, bool alpha, bool color);
    bool StepFade(float dt, float unscaledDt);

    Vec4 m_renderColor{1};
    Fade m_fade;
    bool m_fading = false;
};

}  // namespace engine::ui
