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

    /// The rendered tint, apart from Color: a colour (state tints) times an alpha (fades of whole pieces).
    Vec4 RenderColor() const { return {m_tint.x, m_tint.y, m_tint.z, m_tint.w * m_alpha.value}; }
    float RenderAlpha() const { return m_alpha.value; }
    void SetRenderAlpha(float alpha);
    /// Fades the rendered alpha to `alpha` over `duration` seconds of game time (or real frame time).
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    /// Fades the tint; its alpha too when `useAlpha`. Runs beside an alpha fade without disturbing it.
    void CrossFadeColor(const Vec4& color, float duration, bool ignoreTimeScale, bool useAlpha);

    /// The colour drawn: Color times the rendered tint times the groups' alpha.
    Vec4 DrawnColor() const;

    /// The size it would like for layout, in its canvas's units; negative when it has no opinion.
    virtual Vec2 PreferredSize() const { return Vec2{-1}; }
    /// Fills `mesh` in its own space with colours before the tint.
    virtual void Populate(UiMesh& mesh) const = 0;
    virtual std::shared_ptr<Texture> MainTexture() const { return nullptr; }
    /// Text draws from the glyph atlas.
    virtual bool UsesGlyphAtlas() const { return false; }
    /// Its texture's alpha is a distance field.
    virtual bool UsesDistanceField() const { return false; }

    /// Moves every running fade on by one frame.
    static void AdvanceFades(float deltaTime, float unscaledDeltaTime);

protected:
    void OnCreate() override;

private:
    /// One fading value; lands exactly on its end.
    template <class T>
    struct Fading {
        T value{1}, from{1}, to{1};
        float duration = 0, elapsed = 0;
        bool realTime = false, running = false;
        void Start(const T& target, float seconds, bool ignoreTimeScale);
        bool Step(float dt, float unscaledDt);
    };
    void Track();
    bool StepFades(float dt, float unscaledDt);

    Vec4 m_tint{1};
    Fading<Vec4> m_tintFade;
    Fading<float> m_alpha;
    bool m_tracked = false;
};

}  // namespace engine::ui
