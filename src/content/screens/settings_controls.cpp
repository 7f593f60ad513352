/*
 * Fills a settings box with rows of controls and binds each one to a game component that handles
 * its changes. Each row follows the same path: the screen kit makes the control, a component is
 * added to its object or to a holder above it, and the control's event is bound to a method of
 * that component. No values are read or stored here; that is left to the components. Only the
 * graphics tiers and the draw distance receive `applyNow`.
 */
#include "content/screens/settings_controls.h"

#include <string>

#include "content/screens/screen_kit.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/core/point_sound_manager.h"
#include "game/core/quality_manager.h"
#include "game/missions/training/training_manager.h"
#include "game/traffic/traffic_slider.h"

namespace Content::Screens {

namespace {

using engine::Vec2;

/// Four tier buttons and the far clip slider; `applyNow` is false in the menu, true in the pause menu.
void QualityControls(engine::SceneObject& parent, bool applyNow) {
    // The array's order is the order of the buttons from left to right.
    struct Tier {
        const char* name;
        const char* label;
        Game::QualityLvls tier;
    } tiers[] = {{"QualityLow", "Low", Game::QualityLvls::Low},
                 {"QualityMid", "Medium", Game::QualityLvls::Mid},
                 {"QualityHigh", "High", Game::QualityLvls::High},
                 {"QualityUltra", "Ultra", Game::QualityLvls::Ultra}};
    Label(parent, "QualityTitle", "Graphics", Vec2{0, 340}, Vec2{800, 70}, 48, engine::ui::TextAnchor::MiddleCenter,
          true);
    // Centres run -390, -130, 130, 390: buttons 240 wide at steps of 260 leave gaps of 20, and the
    // row is centred on the box.
    float x = -390;
    for (const Tier& t : tiers) {
        auto& button = MakeButton(parent, t.name, t.label, Vec2{x, 230}, Vec2{240, 96}, Colors::Navy);
        auto& on = button.Owner().AddChild(std::string(t.name) + "On");
        // Anchored along the button's bottom edge: the offsets give a bar from 6 to 16 units up,
        // 12 in from each side, so 216 x 10 on a 240-wide button. The "Off" bar takes the same
        // rectangle, so the two must keep equal offsets.
        engine::ui::RectOf(on).SetAnchors(Vec2{0, 0}, Vec2{1, 0});
        engine::ui::RectOf(on).SetOffsets(Vec2{12, 6}, Vec2{-12, 16});
        on.Add<engine::ui::Image>().Color = Colors::Accent;
        auto& off = button.Owner().AddChild(std::string(t.name) + "Off");
        engine::ui::RectOf(off).SetAnchors(Vec2{0, 0}, Vec2{1, 0});
        engine::ui::RectOf(off).SetOffsets(Vec2{12, 6}, Vec2{-12, 16});
        off.Add<engine::ui::Image>().Color = Colors::Muted * engine::Vec4{1, 1, 1, 0.3f};
        // The component sits on the button's own object and gets both bars as its on and off state
        // objects.
        auto& quality = button.Owner().Add<Game::QualityButton>();
        quality.ApplyNow = applyNow;
        quality.QualityLvl = t.tier;
        quality.OnStateObject = on;
        quality.OffStateObject = off;
        button.OnClick.AddAuthored(quality, &Game::QualityButton::SetQualityLvl);
        x += 260;
    }
    Label(parent, "DrawDistanceTitle", "Draw distance", Vec2{0, 120}, Vec2{800, 60}, 38).Color = Colors::Muted;
    // The holder carries the position and the component, so the slider sits at its centre. The
    // volume sliders below differ: their component is on the slider's own object.
    auto& holder = parent.AddChild("DrawDistance");
    engine::ui::RectOf(holder).SetAnchoredPosition(Vec2{0, 60});
    auto& slider = MakeSlider(holder, "DrawDistanceSlider", Vec2{0});
    auto& qualitySlider = holder.Add<Game::QualitySlider>();
    qualitySlider.ApplyNow = applyNow;
    slider.OnValueChanged.AddAuthored(qualitySlider, &Game::QualitySlider::ChangeValue);
}

/// A switch and a volume slider for sound and for music.
void SoundControls(engine::SceneObject& parent) {
    using Type = Game::Managers::SoundManager::SoundType;
    // One row drives both the switch and the slider, so the two share a sound type. The name is
    // the prefix of the object names: "Sound" gives "SoundToggle", "SoundVolume" and
    // "SoundSlider".
    struct Row {
        const char* name;
        const char* label;
        Type type;
        float y;
    } rows[] = {{"Sound", "Sound", Type::Sound, -70}, {"Music", "Music", Type::Music, -170}};
    for (const Row& r : rows) {
        auto& toggle = MakeToggle(parent, std::string(r.name) + "Toggle", r.label, Vec2{-480, r.y});
        auto& sliderHolder = parent.AddChild(std::string(r.name) + "Volume");
        engine::ui::RectOf(sliderHolder).SetAnchoredPosition(Vec2{180, r.y});
        // Centred on 180 and 560 wide, the bar runs from -100 to 460; the traffic slider uses the
        // same numbers to stay in this column.
        auto& slider = MakeSlider(sliderHolder, std::string(r.name) + "Slider", Vec2{0}, Vec2{560, 36});
        auto& level = slider.Owner().Add<Game::SoundSliderController>();
        level.SoundType = r.type;
        slider.OnValueChanged.AddAuthored(level, &Game::SoundSliderController::SetValue);
        auto& switcher = toggle.Owner().Add<Game::SoundButtonToggle>();
        switcher.Type = r.type;
        // The switch is handed its row's slider, so the slider has to be made first.
        switcher.ValueSlider = slider;
        toggle.OnValueChanged.AddAuthored(switcher, &Game::SoundButtonToggle::ToggleAction);
    }
}

/// How busy the streets are: the caps of cars and passers-by.
void TrafficControl(engine::SceneObject& parent) {
    // Title and slider share this height, 80 units below the music row.
    constexpr float y = -250;
    Label(parent, "TrafficTitle", "Traffic", Vec2{-380, y}, Vec2{240, 60}, 38).Color = Colors::Muted;
    auto& holder = parent.AddChild("TrafficDensity");
    engine::ui::RectOf(holder).SetAnchoredPosition(Vec2{180, y});
    auto& slider = MakeSlider(holder, "TrafficSlider", Vec2{0}, Vec2{560, 36});
    auto& density = holder.Add<Game::Traffic::TrafficSlider>();
    slider.OnValueChanged.AddAuthored(density, &Game::Traffic::TrafficSlider::ChangeDensity);
}

/// The hints' switch, under the sound's, left of the back button: off stops them, on shows them all again.
void HintsControl(engine::SceneObject& parent) {
    // The box spans -392 to -332, which keeps it inside an 860-high panel, whose lower edge is at
    // -430.
    auto& toggle = MakeToggle(parent, "HintsToggle", "Hints", Vec2{-480, -362});
    auto& setting = toggle.Owner().Add<Game::GlobalComponent::Training::TrainingToggle>();
    setting.toggle = toggle;
    toggle.OnValueChanged.AddAuthored(setting, &Game::GlobalComponent::Training::TrainingToggle::ToggleAction);
}

}  // namespace

// Positions count from the centre of `box` and are fixed for its size, so a smaller box would let
// rows run over its edge. Call it once per box: a second call would add another full set on top of
// the first.
void BuildSettingsControls(engine::SceneObject& box, bool applyNow) {
    QualityControls(box, applyNow);
    SoundControls(box);
    TrafficControl(box);
    HintsControl(box);
}

}  // namespace Content::Screens
