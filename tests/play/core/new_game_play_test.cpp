// A new game chosen in the menu after playing: what the last game bought and earned is gone from the city that
// follows, in the same run and after a restart.
#include <gtest/gtest.h>

#include "content/catalogue/catalogue.h"
#include "game/items/player_store_profile.h"
#include "game/player/player_info_manager.h"
#include "game/shop/shop_manager.h"
#include "play/harness/play.h"
#include "play/shop/shop_play.h"

using namespace shop_play;
namespace Ids = Content::Catalogue::Ids;

namespace {

// Sets both the purse the test starts with and the limit the money must stay under afterwards, so
// a changed price has to be changed here too.
constexpr int kRiflePrice = 25000;

// Looks through every slot, so the rifle counts wherever it was put; with no loadout at all the
// answer is false.
bool HoldsTheRifle() {
    const auto& loadout = Game::PlayerStoreProfile::CurrentLoadout;
    if (loadout)
        for (const auto& [slot, id] : loadout->Weapons)
            if (id == Ids::AssaultRifle) return true;
    return false;
}

void ExpectNothingOfTheLastGame() {
    EXPECT_EQ(Game::ShopManager::GetBIValue(Ids::AssaultRifle, false), 0);
    EXPECT_FALSE(HoldsTheRifle());
    // An upper bound, not an exact sum: whatever a new game starts with passes as long as it is
    // below 25000.
    EXPECT_LT(Game::PlayerInfoManager::Money(), kRiflePrice);
}

}  // namespace

TEST(NewGame, WhatTheLastGameBoughtIsGoneFromTheNextCityAndStaysGone) {
    Play p(With(kRiflePrice + 900));
    IntoCity(p);
    OpenShopAt(p, "Weapons", Ids::AssaultRifle);
    ASSERT_TRUE(p.Tap("Buy"));
    p.Frames(2);
    // The purchase has to be proved first, or the zero expected after the new game would hold even
    // if nothing had been bought.
    ASSERT_EQ(Game::ShopManager::GetBIValue(Ids::AssaultRifle, false), 1);
    ASSERT_TRUE(Visible("WeaponDialog"));
    ASSERT_TRUE(p.Tap("WeaponSlot3"));  // its own slot
    p.Frames(1);
    ASSERT_TRUE(HoldsTheRifle()) << "the bought gun is in a slot";
    ASSERT_TRUE(p.Tap("ShopExit"));
    p.Frames(2);

    ASSERT_TRUE(p.Tap("PauseButton"));
    p.Frames(2);
    ASSERT_TRUE(p.Tap("MainMenu"));
    p.Frames(2);
    ASSERT_TRUE(p.Tap("Yes"));
    ASSERT_TRUE(p.Until(20, [&] { return p.SceneIs("Menu") && Visible("NewGameButton"); }));
    ASSERT_TRUE(p.Tap("NewGameButton"));
    p.Frames(2);
    ASSERT_TRUE(p.Tap("Yes"));
    ASSERT_TRUE(p.Until(20, [&] { return p.SceneIs("Game"); }));
    p.Seconds(1);
    ExpectNothingOfTheLastGame();

    // A reset that reached only the running game would pass the check above and fail the one after
    // this restart.
    p.Restart();
    IntoCity(p);
    p.Seconds(1);
    ExpectNothingOfTheLastGame();
}
