// A timed power-up from the shop: it runs out on its own, rests on the device's clock, still rests after a restart,
// and is ready again once the clock has passed its rest.
#include <gtest/gtest.h>

#include "content/catalogue/catalogue.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene_object.h"
#include "game/items/items_manager.h"
#include "game/items/power_ups.h"
#include "game/player/player.h"
#include "game/shop/shop_manager.h"
#include "play/harness/play.h"
#include "play/shop/shop_play.h"

namespace Ids = Content::Catalogue::Ids;
using play::Hero;
using play::Play;
using shop_play::Visible;

namespace {

Game::Items::GameItemPowerUp& Frame() {
    auto* item = Game::Items::ItemsManager::Instance()->GetItem(Ids::TransformerRobot);
    auto* frame = dynamic_cast<Game::Items::GameItemPowerUp*>(item);
    if (!frame) throw std::runtime_error("no robot frame in the catalogue");
    return *frame;
}

bool IsRobot(Play& p) { return Hero(p).Owner().Name().starts_with("TransformerRobot"); }

engine::ManualClock& Clock(Play& p) { return static_cast<engine::ManualClock&>(p.Game().Platform().GetClock()); }

std::string EquipLabel() {
    auto* text = Game::ShopManager::Instance()->Links.EquipButtonText.TryGet();
    return text ? text->GetText() : "";
}

/// Opens the shop at the robot frame and tells whether it offers to switch it on.
bool OfferedToSwitchOn(Play& p) {
    shop_play::OpenShopAt(p, "Power-ups", Ids::TransformerRobot);
    const bool offered = Visible("Equip");
    p.Tap("ShopExit");
    p.Frames(2);
    return offered;
}

}  // namespace

TEST(PowerUpPlay, TheRobotFrameRunsOutRestsAcrossARestartAndIsReadyAgainAfterItsRest) {
    Play p(shop_play::With(6500));
    shop_play::IntoCity(p);
    shop_play::OpenShopAt(p, "Power-ups", Ids::TransformerRobot);
    ASSERT_TRUE(p.Tap("Buy"));
    p.Frames(2);
    EXPECT_EQ(EquipLabel(), "EQUIPE");
    ASSERT_TRUE(p.Tap("Equip"));
    p.Frames(2);
    EXPECT_EQ(EquipLabel(), "UNEQUIPE") << "while it runs the button switches it off";
    ASSERT_TRUE(p.Tap("ShopExit"));
    ASSERT_TRUE(p.Until(2, [&] { return IsRobot(p); })) << p.Describe();

    // One stack runs its whole length, counted in game time, and gives the hero back by itself.
    ASSERT_TRUE(p.Until(Frame().Duration + 10, [&] { return !IsRobot(p); })) << p.Describe();
    EXPECT_LE(Frame().RemainingDuration(), 0);
    EXPECT_FALSE(OfferedToSwitchOn(p)) << "it rests first";

    // The rest is kept in the save: a new start does not cut it short.
    p.Restart();
    shop_play::IntoCity(p);
    EXPECT_FALSE(OfferedToSwitchOn(p)) << "still resting after a restart";

    // Past the ten minutes' rest on the device's clock it is full again and can be switched on.
    Clock(p).unixMillis += (Frame().Cooldawn + Frame().Duration + 60) * 1000;
    ASSERT_TRUE(OfferedToSwitchOn(p));
    shop_play::OpenShopAt(p, "Power-ups", Ids::TransformerRobot);
    ASSERT_TRUE(p.Tap("Equip"));
    p.Frames(2);
    ASSERT_TRUE(p.Tap("ShopExit"));
    EXPECT_TRUE(p.Until(2, [&] { return IsRobot(p); })) << p.Describe();
    EXPECT_EQ(Frame().RemainingDuration(), Frame().Duration);
}
