// The suit-colour screen in the menu: a first visit pays its gift once, a colour is bought and worn in the city and
// kept across a restart, a colour out of reach shows the no-money note, and the reward button unlocks a colour only
// after a watched ad, without changing the colour worn.
#include <gtest/gtest.h>

#include "content/catalogue/suit_colours.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/core/app_preferences.h"
#include "game/items/stuff_helper.h"
#include "game/player/player.h"
#include "game/player/player_info_manager.h"
#include "game/shop/charcter_selection.h"
#include "shop_play.h"

using namespace shop_play;

namespace {
void OpenSuitScreen(Play& p) {
    ASSERT_TRUE(p.Until(10, [&] { return p.SceneIs("Menu") && Visible("SuitButton"); }));
    ASSERT_TRUE(p.Tap("SuitButton"));
    p.Frames(10);
    ASSERT_TRUE(Visible("SkinPanel"));
}
/// The palette the suit is drawn with, by its name ("SuitPalette3" for the fourth colour).
std::string WornPalette() {
    const auto& texture = Content::Catalogue::SuitMaterials().front()->MainTexture();
    return texture ? texture->Name() : "";
}
bool Owns(int colour) { return Game::AppPreferences::GetInt("C" + std::to_string(colour)) == 1; }
int Chosen() { return Game::AppPreferences::GetInt(Game::Charcter_Selection::SaveSkinKey, -1); }
}  // namespace

TEST(SuitColours, AColourIsBoughtWornInTheCityAndKeptAcrossARestart) {
    Play p(With(3000));
    OpenSuitScreen(p);
    EXPECT_EQ(Game::PlayerInfoManager::Money(), 3500) << "the first visit's gift";
    EXPECT_TRUE(Owns(0));
    EXPECT_EQ(Chosen(), 0);

    // Out of reach: the note, nothing bought.
    ASSERT_TRUE(p.Tap("Colour4"));
    p.Frames(2);
    EXPECT_EQ(WornPalette(), "SuitPalette4") << "a tap previews the colour";
    ASSERT_TRUE(p.Tap("BuyColour"));
    p.Frames(2);
    EXPECT_TRUE(Visible("EnoughCashPanel"));
    EXPECT_FALSE(Owns(4));
    EXPECT_EQ(Game::PlayerInfoManager::Money(), 3500);
    ASSERT_TRUE(p.Tap("EnoughCashClose"));
    p.Frames(2);

    ASSERT_TRUE(p.Tap("Colour1"));
    p.Frames(2);
    ASSERT_TRUE(p.Tap("BuyColour"));
    p.Frames(2);
    EXPECT_TRUE(Owns(1));
    EXPECT_EQ(Chosen(), 1);
    EXPECT_EQ(Game::PlayerInfoManager::Money(), 1500);
    EXPECT_FALSE(engine::ui::LocateControl("Colour1/Lock").visible);
    EXPECT_TRUE(Visible("SelectColour"));
    p.Picture("suit_colours");
    ASSERT_TRUE(p.Tap("SelectColour"));
    p.Frames(10);

    IntoCity(p);
    auto& body = *play::Hero(p).Owner().Get<Game::StuffHelper>()->SlotRenderers.BodyRenderer;
    EXPECT_EQ(body.SharedMaterials().front(), Content::Catalogue::SuitMaterials().front()) << "the hero wears the suit";
    EXPECT_EQ(WornPalette(), "SuitPalette1");
    p.Picture("suit_colour_in_city");

    p.Restart();
    OpenSuitScreen(p);
    EXPECT_EQ(Game::PlayerInfoManager::Money(), 1500) << "the gift is paid once";
    EXPECT_TRUE(Owns(1));
    EXPECT_EQ(WornPalette(), "SuitPalette1");
}

TEST(SuitColours, TheRewardButtonUnlocksAColourOnlyAfterAWatchedAd) {
    struct Case {
        const char* name;
        bool ads;
    };
    for (const Case& c : {Case{"no ad to watch", false}, Case{"a watched ad", true}}) {
        SCOPED_TRACE(c.name);
        play::PlayOptions o = With(0);
        if (c.ads) o.ads = play::RewardedAdsOnly();
        Play p(o);
        OpenSuitScreen(p);
        ASSERT_TRUE(p.Tap("Colour3"));
        p.Frames(2);
        ASSERT_TRUE(p.Tap("ColourForAd"));
        // The house ad plays to its collect button; without a network nothing is shown.
        if (p.Until(8, [] { return Visible("AdCollect"); })) {
            ASSERT_TRUE(p.Tap("AdCollect"));
        }
        p.Frames(10);
        EXPECT_EQ(Owns(3), c.ads);
        EXPECT_EQ(Chosen(), 0) << "unlocking is not choosing";
    }
}
