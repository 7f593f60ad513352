// The settings of the pause menu: chosen over the paused city, they take effect there and are kept.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/ui/ui_query.h"
#include "game/core/base_profile.h"
#include "play/harness/play.h"

namespace Key = engine::Key;

namespace {
bool Visible(const char* control) { return engine::ui::LocateControl(control).visible; }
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
