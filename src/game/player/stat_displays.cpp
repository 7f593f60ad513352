/*
 * Shows a stat's current value as a slider bar or as a rounded number. Both displays look up their
 * widget on first need and switch themselves off when it is missing. The bar also blinks on a
 * change through an animator on a child; a blink asked for while the bar is hidden is remembered
 * and played from OnEnable.
 */
#include "game/player/stat_displays.h"

#include <cmath>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Game {

// ---------------------------------------------------------------- bar

engine::ui::Slider* StatBar::Slider() {
    // The missing flag keeps a failed lookup from being repeated and logged on every update.
    if (!m_slider && !m_sliderMissing) {
        m_slider = Owner().Get<engine::ui::Slider>();
        if (!m_slider) {
            m_sliderMissing = true;
            engine::Log::Error("Can't find Slider");
            SetEnabled(false);
        }
    }
    return m_slider.TryGet();
}

void StatBar::OnCreate() {
    if (DoSetColor) {
        auto* slider = Slider();
        auto* fillRect = slider ? slider->FillRect.TryGet() : nullptr;
        if (!fillRect) {
            engine::Log::Error("Can't set the color because fillRect is null");
        } else if (auto* image = fillRect->Owner().Get<engine::ui::Image>()) {
            m_fill = image;
            image->Color = BarColor;
        } else {
            engine::Log::Error("Can't set the color because can't find Image");
        }
    }
    // An animator assigned beforehand is kept; otherwise the first one found under the children,
    // in their order, is used.
    if (!BlinkingAnimator) {
        for (auto* child : Owner().Children())
            if (auto* a = child->GetInChildren<engine::Animator>(true)) {
                BlinkingAnimator = a;
                break;
            }
    }
    if (!BlinkingAnimator)
        engine::Log::Error("Can't find blinkingAnimator");
    else if (!(m_blinkingImage = BlinkingAnimator->Owner().Get<engine::ui::Image>()))
        engine::Log::Error("Can't find blinkingImage");
    CharacterStatDisplay::OnCreate();
}

void StatBar::OnEnable() {
    if (!m_delayedBlink) return;
    // Cleared before the call because Blink may set it again. However many blinks were asked for
    // while hidden, one is played.
    m_delayedBlink = false;
    if (auto* image = m_blinkingImage.TryGet()) Blink(image->Color);
}

void StatBar::UpdateDisplayValue() {
    auto* slider = Slider();
    if (!slider) return;
    // A max of zero shows an empty bar instead of dividing by it. With current 50, max 200 and
    // fillAmountPercent 0.8, the slider gets 0.25 * 0.8 = 0.2.
    const float fraction = max > 0 ? engine::Clamp01(current / max) : 0.0f;
    slider->SetValue(fillAmountPercent * fraction);
}

void StatBar::OnChanged(float) {
    if (DoBlink) Blink(BarColor);
}

void StatBar::Blink(const engine::Vec4& colour) {
    auto* animator = BlinkingAnimator.TryGet();
    auto* image = m_blinkingImage.TryGet();
    if (!animator || !image) return;
    // The given alpha is ignored: the image starts fully transparent.
    if (DoSetColor) image->Color = engine::Vec4{colour.x, colour.y, colour.z, 0};
    if (IsActiveAndEnabled())
        animator->SetTrigger("Blink");
    else
        m_delayedBlink = true;
}

// ---------------------------------------------------------------- number

engine::ui::Text* StatText::Text() {
    if (!m_text) {
        m_text = Owner().Get<engine::ui::Text>();
        if (!m_text) {
            engine::Log::Error("Can't find Text");
            SetEnabled(false);
        }
    }
    return m_text.TryGet();
}

void StatText::UpdateDisplayValue() {
    // Rounds halves away from zero, so 99.5 shows as 100 and 0.4 as 0. The integer cast keeps
    // decimals out of the text.
    if (auto* text = Text()) text->SetText(std::to_string(static_cast<long long>(std::round(current))));
}

}  // namespace Game
