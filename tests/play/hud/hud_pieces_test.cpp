// Small HUD pieces: the VIP badge, the shop's way in and out, the hero's bars and the power-ups' tooltip.
#include <gtest/gtest.h>

#include "content/catalogue/catalogue.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_query.h"
#include "game/hud/mini_map.h"
#include "game/hud/player_info_displays.h"
#include "game/hud/universal_yes_no_panel.h"
#include "game/input/controls.h"
#include "game/items/item_kinds.h"
#include "game/player/level_manager.h"
#include "game/player/player.h"
#include "game/player/player_info_manager.h"
#include "game/shop/daily_bonuses.h"
#include "game/shop/shop_manager.h"
#include "play/harness/play.h"
#include "play/shop/shop_play.h"

using play::InGame;
using play::Play;

namespace {
bool Visible(const char* name) { return engine::ui::LocateControl(name).visible; }
}  // namespace

// The badge is compared before and after the level changes: the sprite of a new player is kept
// first, so the end can show both that the right star arrived and that the picture really changed.
TEST(HudPieces, TheVipBadgeShowsTheStarOfThePlayersVipLevel) {
    Play p(play::NewPlayer());
    ASSERT_TRUE(play::EnterCity(p)) << p.Describe();
    p.Frames(5);
    auto* badge = p.Engine().FindObjectOfType<Game::UI::PlayerVipLevelDisplay>();
    ASSERT_NE(badge, nullptr);
    const auto plain = badge->ImageLink->Sprite;
    EXPECT_TRUE(Visible("VipBadge"));
    Game::Shop::ShopCategory* category = nullptr;
    Game::Shop::ShopItem* entry = nullptr;
    // The lookup goes by kind of item plus the pair of bonus type and level, here VIP and 2. The
    // category and entry are filled only because the call takes them; the test reads the returned
    // bonus alone.
    auto* vip2 = Game::ShopManager::Instance()->GetShopItemByType<Game::Items::GameItemBonus>(
        Game::Items::ItemsTypes::Bonus, {Game::Items::BonusTypes::VIP, 2}, category, entry);
    ASSERT_NE(vip2, nullptr);
    // Icons are drawn only when the play draws: give the level its own star either way.
    if (!vip2->ShopVariables.ItemIcon) vip2->ShopVariables.ItemIcon = std::make_shared<engine::ui::Sprite>();
    // The level changes only after its icon is sure to exist, and the badge then has one frame to
    // follow it.
    Game::PlayerInfoManager::SetVipLevel(2);
    p.Frames(1);
    // Sprites are held by shared pointer, so this asks for the very same object. That is why even
    // a blank sprite is enough to tell one level's star from another's.
    EXPECT_EQ(badge->ImageLink->Sprite, vip2->ShopVariables.ItemIcon);
    EXPECT_NE(badge->ImageLink->Sprite, plain);
    p.Picture("hud_vip_badge");
}

TEST(HudPieces, TheShopStopsTheGameWidensTheMapAndItsExitPutsAllBack) {
    Play p(InGame());
    p.Frames(5);
    Game::MiniMap* map = Game::MiniMap::Instance();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(p.Tap("ShopButton"));
    p.Frames(3);
    // Game time stands still from here until the exit, so the waits in between are counted in
    // frames.
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(map->IsFullScreen());
    EXPECT_FALSE(Visible("PauseButton")) << "the HUD buttons are gone";
    ASSERT_TRUE(p.Tap("ShopExit"));
    p.Frames(3);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(map->IsFullScreen());
    EXPECT_TRUE(Visible("PauseButton"));
    // The shop's turning pad gives the side axis back before the stick takes it, or the hero walks no more sideways.
    p.KeyDown(engine::Key::D);
    p.Frames(4);
    // The axis is read while the key is still down; anything past half counts, so it need not have
    // reached its full value.
    EXPECT_GT(Game::Controls::GetAxis("Horizontal"), 0.5f);
    p.KeyUp(engine::Key::D);
}

TEST(HudPieces, TheHerosBarsFollowHisHealthArmourAndStaminaAndGoWithTheControls) {
    Play p(InGame());
    p.Frames(5);
    // Gives the value of the slider whose owner has this name, or -1 when there is none, which
    // can't pass for the full or half bar expected below.
    auto bar = [](const char* name) -> float {
        engine::SceneObject* o = nullptr;
        for (auto* slider : engine::Engine::Current().FindObjectsOfType<engine::ui::Slider>())
            if (slider->Owner().Name() == name) o = &slider->Owner();
        return o ? o->Get<engine::ui::Slider>()->Value() : -1.0f;
    };
    for (const char* name : {"HealthBar", "ArmorBar", "StaminaBar"}) EXPECT_TRUE(Visible(name)) << name;
    EXPECT_FLOAT_EQ(bar("HealthBar"), 1.0f);
    EXPECT_FLOAT_EQ(bar("StaminaBar"), 1.0f);
    p.Picture("hud_bars");

    Game::Player& hero = play::Hero(p);
    // Change takes a difference, not a new value. From the full bar checked above, a maximum of
    // 100 would lose 50 and the bar would read 0.5.
    hero.Health.Change(-hero.Health.Max / 2);
    p.Frames(2);
    EXPECT_NEAR(bar("HealthBar"), 0.5f, 0.01f);
    p.Press(engine::Key::Space);  // a jump spends breath
    p.Frames(5);
    EXPECT_LT(bar("StaminaBar"), 0.99f);

    ASSERT_TRUE(p.Tap("PauseButton"));
    p.Frames(2);
    EXPECT_FALSE(Visible("HealthBar")) << "the pause panel has the screen to itself";
}

TEST(HudPieces, TheShopAndTheDailyBonusShowMoneyAndGemsAlike) {
    Play p(InGame());
    p.Frames(3);
    auto* shop = Game::ShopManager::Instance();
    auto* bonuses = p.Engine().FindObjectOfType<Game::DailyBonusesManager>(true);
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(bonuses, nullptr);
    // A day's reward names its coins or gems with the shop's icons beside the day's own picture.
    for (const Game::DailyBonus& day : bonuses->Bonuses) {
        // A day that gives an item is left out, since its icon is neither coins nor gems.
        if (day.Item) continue;
        // Gems decide: a day with any gems must carry the gems icon, even if it gave money as
        // well.
        EXPECT_EQ(day.Icon, day.Gems > 0 ? shop->ShopIcons.Gems : shop->ShopIcons.Money);
    }
}

TEST(HudPieces, ATapOnARunningPowerUpsIconTellsWhatItIsAndHowLongItHasLeft) {
    Play p(shop_play::With(6500));
    shop_play::IntoCity(p);
    shop_play::BuyEquipAndLeave(p, "Power-ups", Content::Catalogue::Ids::TransformerRobot);
    ASSERT_TRUE(p.Until(3, [] { return Visible("Disc"); })) << "the running power-up's icon";
    p.Frames(30);

    ASSERT_TRUE(p.Tap("Disc"));
    p.Frames(2);
    auto* tip = Game::UI::UIDescriptor::Instance();
    ASSERT_NE(tip, nullptr) << "the HUD has a tooltip for the icons";
    const std::string text = tip->DescriptionText->GetText();
    EXPECT_TRUE(text.starts_with("Become a plated robot")) << text;
    // The time left closes the text in brackets, as in "(02:57)". Only the minutes are fixed,
    // because the seconds run on while the test waits.
    EXPECT_TRUE(text.ends_with(")") && text.find(" (02:") != std::string::npos) << text;
    EXPECT_TRUE(Visible("TooltipBox"));
    p.Picture("hud_power_up_tooltip");
    // For 120 frames to cover three seconds, a frame must last at least 0.025 s of the tooltip's
    // time.
    p.Frames(120);  // its three seconds run out
    EXPECT_FALSE(tip->Container->ActiveInHierarchy());
}

TEST(HudPieces, TheUpgradeScreenShowsTheExperienceGatheredTowardsTheNextLevel) {
    Play p(shop_play::With(0));
    shop_play::IntoCity(p);
    auto* levels = Game::LevelManager::Instance.TryGet();
    ASSERT_NE(levels, nullptr);
    const int need = levels->ExpForNextLevel;
    // The 60 points added next must stay short of a level, or the count towards the next one would
    // no longer read 60.
    ASSERT_GT(need, 60);
    levels->AddExperience(60, false);
    ASSERT_TRUE(p.Tap("PauseButton"));
    p.Frames(2);
    ASSERT_TRUE(p.Tap("Upgrades"));
    p.Frames(2);
    auto* shown = p.Engine().FindObjectOfType<Game::UI::PlayerExperienceDisplay>();
    ASSERT_NE(shown, nullptr) << "the upgrade screen shows the experience";
    EXPECT_TRUE(Visible("Experience"));
    EXPECT_EQ(shown->TextLink->GetText(), "60/" + std::to_string(need));
    // Unlike the hero's bars, which run from 0 to 1, this slider holds the points themselves: with
    // 100 needed, its value is 60 and its maximum 100.
    EXPECT_FLOAT_EQ(shown->SliderLink->Value(), 60.0f);
    EXPECT_FLOAT_EQ(shown->SliderLink->MaxValue(), static_cast<float>(need));
    p.Picture("hud_upgrades_experience");
}
