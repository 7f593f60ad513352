// The menu's credits: the lines rise one after another and fade, the music the game plays follows them, and the
// roll starts over after a pause.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_query.h"
#include "game/hud/menu_panel_manager.h"
#include "play/harness/play.h"
#include "play/shop/shop_play.h"

using play::Play;
using shop_play::Visible;

namespace {
/// The credits lines on screen now, by text; `offTop` tells whether one has risen past the screen's top.
std::set<std::string> LinesShown(bool* offTop = nullptr) {
    std::set<std::string> shown;
    for (auto* t : engine::Engine::Current().FindObjectsOfType<engine::ui::Text>())
        if (t->Owner().Name() == "CreditsLine(Clone)" && t->Owner().ActiveInHierarchy()) {
            shown.insert(t->GetText());
            const float top = engine::ui::RectOf(t->Owner()).ScreenRect().Max().y;
            if (offTop && top > engine::ui::Screen::Size().y) *offTop = true;
        }
    return shown;
}
}  // namespace

TEST(Credits, TheMenusCreditsRollTheirLinesThenTheMusicAndStartOver) {
    Play p(shop_play::With(0));
    ASSERT_TRUE(p.Until(10, [&] { return p.SceneIs("Menu") && Visible("CreditsButton"); })) << p.Describe();
    p.Picture("menu_main");
    ASSERT_TRUE(p.Tap("CreditsButton"));
    auto* click = p.Engine().FindObjectOfType<Game::MenuPanelManager>()->Owner().Get<engine::AudioSource>();
    ASSERT_NE(click, nullptr);
    EXPECT_TRUE(click->IsPlaying()) << "changing screens clicks";
    p.Frames(2);
    EXPECT_EQ(LinesShown(), std::set<std::string>{"SKYWARDEN"});

    std::set<std::string> seen;
    size_t mostAtOnce = 0;
    bool offTop = false;
    const bool looped = p.Until(120, [&] {
        const auto now = LinesShown(&offTop);
        mostAtOnce = std::max(mostAtOnce, now.size());
        const bool again = seen.count("SkyRun") && now.count("SKYWARDEN");
        seen.insert(now.begin(), now.end());
        return again;
    });
    EXPECT_TRUE(seen.count("Used music:"));
    EXPECT_TRUE(seen.count("SkylineDrift")) << "the menu's own tune";
    EXPECT_TRUE(seen.count("HarbourLights"));
    for (const char* tune : {"TideLine", "NightFerry", "NeonClimb", "SkyRun"})
        EXPECT_TRUE(seen.count(tune)) << tune << ": the radio's tunes too";
    EXPECT_TRUE(looped) << "after the last line the roll starts over";
    // Lines fade out as they rise: they never leave the screen's top, nor fill it.
    EXPECT_FALSE(offTop);
    EXPECT_LE(mostAtOnce, 12u);
    p.Picture("menu_credits");

    ASSERT_TRUE(p.Tap("CreditsBack"));
    p.Frames(2);
    EXPECT_TRUE(LinesShown().empty());
    EXPECT_TRUE(Visible("PlayButton"));
}
