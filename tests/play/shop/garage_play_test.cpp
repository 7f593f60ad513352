// The garage: a car bought in the shop becomes the main vehicle and stands in the garage, also after a restart.
#include <gtest/gtest.h>

#include "content/catalogue/catalogue.h"
#include "content/vehicles/vehicle_table.h"
#include "engine/scene/scene_object.h"
#include "game/core/base_profile.h"
#include "game/core/object_respawner.h"
#include "game/items/item_kinds.h"
#include "game/player/player.h"
#include "game/player/player_info_manager.h"
#include "game/shop/garage_manager.h"
#include "game/shop/shop_manager.h"
#include "shop_play.h"

using namespace shop_play;
namespace Ids = Content::Catalogue::Ids;
using Game::Vehicle::VehicleList;

namespace {
// Looked up on each call rather than kept, so the checks made after a restart ask the garage that
// exists then.
Game::GlobalComponent::ControlableObjectRespawner& Spot() { return *Game::GarageManager::Instance()->MainRespawner; }
/// The model the garage places (it stands there once the garage's sector is near).
bool Keeps(VehicleList model) { return Spot().ObjectPrefab == Content::Vehicles::VehicleTemplate(model); }
// An empty spot gives an empty name, so a comparison with CloneOf() fails with a readable message
// instead of dereferencing null.
std::string Parked() {
    engine::SceneObject* car = Spot().GetControlledObject();
    return car ? car->Name() : "";
}
// The parked car is a spawned copy, named after its template with "(Clone)" added, so the bare
// template name would not match Parked().
std::string CloneOf(VehicleList model) { return Content::Vehicles::VehicleTemplate(model).Name() + "(Clone)"; }
/// The hero walks up to the garage's open front.
void GoToTheGarage(Play& p) {
    const engine::SceneObject& garage = Game::GarageManager::Instance()->Owner();
    Game::Player& hero = play::Hero(p);
    // Nine units out along the garage's forward axis and turned by 180 degrees, so he faces back
    // towards it.
    hero.Teleport(garage.Position() + garage.Forward() * 9.0f + engine::Vec3{0, 0.5f, 0},
                  garage.Rotation() * engine::Euler({0, 180, 0}));
    // The car is placed only once the garage's sector is near, so Parked() needs this wait after
    // the jump.
    p.Seconds(3);
}
}  // namespace

TEST(ShopGarage, ABoughtCarStandsInTheGarageAndIsStillThereAfterARestart) {
    Play p(With(30000));
    IntoCity(p);
    EXPECT_TRUE(Keeps(VehicleList::SteelSnake));  // the garage's first car
    OpenShopAt(p, "Vehicles", Ids::GarageCervo);
    auto* card =
        dynamic_cast<Game::Shop::ShopInfoPanelVehicles*>(Game::Shop::ShopInfoPanelManager::Instance()->CurrentPanel());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->statViewHolder->ChildCount(), 4);  // speed, acceleration, armour and one feature
    p.Picture("shop_vehicle_panel");
    ASSERT_TRUE(p.Tap("Buy"));
    p.Frames(2);
    // 30000 at the start less the car's price of 8000.
    EXPECT_EQ(Game::PlayerInfoManager::Money(), 22000);
    EXPECT_TRUE(Visible("Equip"));
    // "Equip" is the button's object name; its text shows that buying alone already made the car
    // the main one.
    EXPECT_EQ(Game::ShopManager::Instance()->Links.EquipButtonText->GetText(), "UNEQUIPE");
    EXPECT_TRUE(Keeps(VehicleList::Cervo));
    ASSERT_TRUE(p.Tap("ShopExit"));
    p.Restart();
    IntoCity(p);
    // The choice can be checked at once, but the car itself only after the walk to the garage.
    EXPECT_TRUE(Keeps(VehicleList::Cervo));
    GoToTheGarage(p);
    EXPECT_EQ(Parked(), CloneOf(VehicleList::Cervo));
    p.Picture("garage_cervo");
}

TEST(ShopGarage, TheFreeFirstCarIsOwnedOnALookAndChoosingItAgainChangesNothing) {
    Play p(With(0));
    IntoCity(p);
    OpenShopAt(p, "Vehicles", Ids::GarageSteelSnake);
    // Owned with an empty purse and no press of Buy: opening its entry is enough.
    EXPECT_EQ(Game::ShopManager::GetBIValue(Ids::GarageSteelSnake, false), 1);
    EXPECT_FALSE(Game::Shop::ShopInfoPanelManager::Instance()->BlockedItemPanel->ActiveSelf());
    EXPECT_EQ(Game::ShopManager::Instance()->Links.EquipButtonText->GetText(), "UNEQUIPE");
    ASSERT_TRUE(p.Tap("Equip"));
    p.Frames(1);
    EXPECT_TRUE(Keeps(VehicleList::SteelSnake));
    // The fallback is -1, so a missing key cannot pass for the expected 0.
    EXPECT_EQ(Game::BaseProfile::ResolveValue<int32_t>(Game::GarageManager::VehicleKey, -1), 0);  // nothing chosen
}
