#pragma once
// A stat on screen: a slider bar that blinks when the stat changes, or a whole number.
#include "engine/math/math.h"
#include "game/player/character_stat.h"

namespace engine {
class Animator;
namespace ui {
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace Game {

class StatBar : public CharacterStatDisplay {
public:
    bool DoSetColor = false;
    engine::Vec4 BarColor{1, 1, 1, 1};
    float fillAmountPercent = 1;
    bool DoBlink = true;
    engine::Ref<engine::Animator> BlinkingAnimator;  ///< on a child image; trigger "Blink"

    engine::ui::Slider* Slider();
    void UpdateDisplayValue() override;
    void OnChanged(float amount) override;
    void Blink(const engine::Vec4& colour);
    void BlinkRed() { Blink({1, 0, 0, 1}); }
    void BlinkGreen() { Blink({0, 1, 0, 1}); }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    engine::Ref<engine::ui::Slider> m_slider;
    engine::Ref<engine::ui::Image> m_fill;
    engine::Ref<engine::ui::Image> m_blinkingImage;
    bool m_delayedBlink = false;
    bool m_sliderMissing = false;
};

class StatText : public CharacterStatDisplay {
public:
    engine::ui::Text* Text();
    void UpdateDisplayValue() override;
    void OnChanged(float) override {}

private:
    engine::Ref<engine::ui::Text> m_text;
};

}  // namespace Game
