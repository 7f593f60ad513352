#pragma once
// A metro station's mark on the map: tappable, and tinted on the metro map as the current station, the chosen
// destination or a plain one.
#include "engine/math/math.h"
#include "game/hud/mini_map.h"

namespace Game {

class Metro;

class MetroMarkForMiniMap : public MarkForMiniMap {
public:
    static constexpr float ColliderScaleRate = 2.0f;
    static constexpr engine::Vec4 SelectedTint{0, 1, 0, 1};
    static constexpr engine::Vec4 CurrentTint{2, 235.0f / 255, 4.0f / 255, 2};  ///< over-bright yellow
    static constexpr engine::Vec4 PlainTint{1, 1, 1, 1};

    engine::Ref<Metro> MainMetro;

    void DrawIcon() override;
    void MarckOnClick() override;
    void Select() { Tint(SelectedTint); }
    void SetCurrent() { Tint(CurrentTint); }
    void DisableSelected() { Tint(PlainTint); }
    void SetMetroSprite(const engine::Sprite& sprite);
    /// Back to the map's own icon, scale and colour; the argument is the normal map's sprite, unused.
    void SetNormalSprite(const engine::Sprite& sprite);
    /// Colour of the drawn icon, for the metro map's pulse.
    engine::Vec4 IconColor() const;
    void Tint(const engine::Vec4& color);

private:
    engine::Sprite m_normal;  ///< the authored icon, kept while the metro map shows its own
    float m_normalScale = 0;  ///< the authored scale
    bool m_keptNormal = false;
};

}  // namespace Game
