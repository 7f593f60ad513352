// The settings of the pause menu: chosen over the paused city, they take effect there and are kept.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_query.h"
#include "game/core/base_profile.h"
#include "play/harness/play.h"

namespace Key = engine::Key;

namespace {
bool Visible(const char* control) { return engine::ui::LocateControl(control).visible; }

/// The value a showing slider stands at; NaN when none of that name shows.
float SliderValue(const char* name) {
    for (engine::ui::Canvas* canvas : engine::ui::Canvas::Active())
        if (engine::SceneObject* o = canvas->Owner().FindDeep(name); o && o->ActiveInHierarchy())
            if (auto* slider = o->Get<engine::ui::Slider>()) return slider->Value();
    return std::numeric_limits<float>::quiet_NaN();
}

void OpenSettings(play::Play& p) {
    p.Tap("PauseButton");
    ASSERT_TRUE(p.Until(2, [] { return Visible("SettingsButton"); })) << p.Describe();
    p.Tap("SettingsButton");
    ASSERT_TRUE(p.Until(1, [] { return Visible("QualityUltra"); }));
}

void CloseSettings(play::Play& p) {
    p.Press(Key::Escape);
    p.Frames(2);
    p.Tap("Resume");
    ASSERT_TRUE(p.Until(1, [] { return engine::Time::TimeScale() > 0; }));
}
}  // namespace

TEST(PauseSettings, AQualityChosenOverThePausedCityTakesEffectBehindTheWaitingPanel) {
    play::Play p(play::NewPlayer());
    ASSERT_TRUE(play::EnterCity(p)) << p.Describe();
    p.Seconds(3);  // past the start's own far clip change
    ASSERT_EQ(engine::RenderSettings::QualityLevel(), 6) << "a new player starts on the lowest tier";
    EXPECT_FALSE(engine::RenderSettings::Fog().enabled);

    p.Tap("PauseButton");
    ASSERT_TRUE(p.Until(2, [] { return Visible("SettingsButton"); })) << p.Describe();
    p.Picture("pause_menu");
    p.Tap("SettingsButton");
    ASSERT_TRUE(p.Until(1, [] { return Visible("QualityUltra"); }));
    EXPECT_TRUE(Visible("QualityLowOn"));
    p.Tap("QualityUltra");
    p.Frames(2);
    EXPECT_TRUE(Visible("WaitingText")) << "a paused change waits behind its panel";
    EXPECT_EQ(engine::RenderSettings::QualityLevel(), 6);
    EXPECT_EQ(Game::BaseProfile::ResolveValue<int32_t>("QualityLevel", 0), 9) << "stored at once";
    EXPECT_TRUE(Visible("QualityUltraOn"));
    p.Picture("pause_settings");

    ASSERT_TRUE(p.Until(3, [] { return engine::RenderSettings::QualityLevel() == 9; }));
    EXPECT_FALSE(Visible("WaitingText"));
    EXPECT_EQ(engine::Camera::Main()->FarClip, 450);
    EXPECT_TRUE(engine::RenderSettings::Fog().enabled);
    EXPECT_EQ(engine::RenderSettings::Fog().start, 112);
    EXPECT_EQ(engine::RenderSettings::Fog().end, 450);

    p.Tap("SoundToggle");
    p.Frames(2);
    EXPECT_EQ(Game::BaseProfile::SoundVolume(), 0) << "the sound switch turned off";

    // Escape closes the settings and leaves the game paused under its pause menu.
    p.Press(Key::Escape);
    p.Frames(2);
    EXPECT_FALSE(Visible("QualityUltra"));
    EXPECT_TRUE(Visible("Resume"));
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    p.Tap("Resume");
    ASSERT_TRUE(p.Until(1, [] { return engine::Time::TimeScale() > 0; }));

    p.Restart();
    ASSERT_TRUE(play::EnterCity(p)) << p.Describe();
    p.Seconds(1);
    EXPECT_EQ(engine::RenderSettings::QualityLevel(), 9) << "kept for the next run";
    EXPECT_EQ(Game::BaseProfile::SoundVolume(), 0);
}

// The stored draw distance and traffic are what the sliders show each time the settings open, not the slider's
// own low end: a player who chose them saw them reset to the left and set them again.
TEST(PauseSettings, TheSlidersShowTheStoredDrawDistanceAndTrafficEachTimeTheyOpen) {
    play::Play p(play::NewPlayer());
    ASSERT_TRUE(play::EnterCity(p)) << p.Describe();
    p.Seconds(3);
    Game::BaseProfile::StoreValue(int32_t{450}, "FarClipPlane");
    Game::BaseProfile::StoreValue(int32_t{7}, "MaxCountPedestrians");

    OpenSettings(p);
    p.Frames(2);
    EXPECT_EQ(SliderValue("DrawDistanceSlider"), 450);
    EXPECT_EQ(SliderValue("TrafficSlider"), 7);
    EXPECT_EQ(Game::BaseProfile::ResolveValue<int32_t>("FarClipPlane", 0), 450) << "opening changed nothing";
    EXPECT_EQ(Game::BaseProfile::ResolveValue<int32_t>("MaxCountPedestrians", 0), 7);
    CloseSettings(p);

    Game::BaseProfile::StoreValue(int32_t{300}, "FarClipPlane");
    OpenSettings(p);
    p.Frames(2);
    EXPECT_EQ(SliderValue("DrawDistanceSlider"), 300) << "read again at the second opening";
}
