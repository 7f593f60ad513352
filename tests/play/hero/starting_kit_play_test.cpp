// A new game: the hero wears the rope and wall climbing from his first frame in the city, his fists in hand, with
// no visit to the shop; a restart keeps both.
#include <gtest/gtest.h>

#include "content/catalogue/catalogue.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_query.h"
#include "game/combat/powers/player_ability_manager.h"
#include "game/combat/weapon.h"
#include "game/combat/weapon_controller.h"
#include "game/items/item_kinds.h"
#include "game/items/items_manager.h"
#include "game/player/animation_controller.h"
#include "game/player/camera_requests.h"
#include "game/player/player.h"
#include "game/shop/shop_manager.h"
#include "play/harness/play.h"
#include "play/shop/shop_play.h"

namespace Key = engine::Key;
namespace Ids = Content::Catalogue::Ids;
using play::Hero;
using play::Play;

namespace {
Game::AnimationController& Driver(Play& p) { return *Hero(p).Owner().Get<Game::AnimationController>(); }

/// Worn as the shop keeps it: owned and in a slot of its kind.
bool Worn(int id) {
    auto* item = dynamic_cast<Game::Items::GameItemAbility*>(Game::Items::ItemsManager::Instance()->GetItem(id));
    return item && Game::ShopManager::BoughtAlredy(*item) && Game::PlayerAbilityManager::IsAbilityAdded(*item);
}

bool Shown(Play& p, const char* path) {
    engine::SceneObject* o = p.Engine().ActiveScene().Find(path);
    return o && o->ActiveInHierarchy();
}

/// Turns the camera by drags on the look pad, as a player does, until it looks along `dir` and a little up.
bool LookAlong(Play& p, engine::Vec3 dir) {
    constexpr int kMostDrags = 60;
    constexpr float kAligned = 0.99f;  ///< cosine of the angle left on the ground plane
    constexpr float kLeastUp = 0.05f;  ///< of the view's direction: above the roofs' edges, not the street
    const engine::Vec2 pad{700, 450};  ///< window pixels: an empty spot of the look pad
    dir = engine::Normalized(engine::Flat(dir));
    for (int i = 0; i < kMostDrags; ++i) {
        const engine::SceneObject* cam = Game::CameraRequests::CameraObject();
        if (!cam) return false;
        const engine::Vec3 f = engine::Normalized(engine::Flat(cam->Forward()));
        const float along = glm::dot(f, dir);
        const float up = cam->Forward().y;
        if (along <= kAligned) {
            const float side = f.x * dir.z - f.z * dir.x;
            const float step = along > 0.8f ? 15.0f : 60.0f;
            p.Drag(pad, pad + engine::Vec2{side > 0 ? -step : step, 0}, 0.1);
        } else if (up < kLeastUp) {
            p.Drag(pad, pad + engine::Vec2{0, 15}, 0.1);
        } else {
            return true;
        }
        p.Frames(3);
    }
    return false;
}

constexpr const char* kRopeButton = "UI/Canvas/Game/Controls/Character/OnGroundControls/ShootRope";
}  // namespace

TEST(StartingKitPlay, ANewHeroRopesOntoAWallAndClimbsToItsRoofWithoutTheShopAndARestartKeepsBoth) {
    Play p(play::NewPlayer());
    ASSERT_TRUE(p.Until(15, [&] { return p.SceneIs("Menu") && engine::ui::LocateControl("PlayButton").visible; }));
    ASSERT_TRUE(p.Tap("PlayButton"));
    ASSERT_TRUE(p.Until(20, [&] { return p.SceneIs("Game"); }));
    p.Frames(1);
    // From the first frame: both powers worn, and nothing but the fists in hand.
    EXPECT_TRUE(Worn(Ids::Rope));
    EXPECT_TRUE(Worn(Ids::WallClimb));
    EXPECT_TRUE(Driver(p).useRope && Driver(p).enableClimbWalls);
    auto* weapons = Game::WeaponController::PlayerController();
    ASSERT_NE(weapons, nullptr);
    ASSERT_NE(weapons->CurrentWeapon(), nullptr);
    EXPECT_EQ(weapons->CurrentWeapon()->WeaponNameInList, Game::WeaponNameList::Fists);
    p.Seconds(1);
    EXPECT_TRUE(Shown(p, kRopeButton));

    Game::Player& hero = Hero(p);
    const engine::Vec3 start = hero.Owner().Position();
    // The first hints hold the game until the player has run and jumped.
    auto hint = [&] { return Shown(p, "UI/Canvas/Game/Training/TrainingPanel"); };
    for (const engine::KeyCode key : {Key::W, Key::Space}) {
        ASSERT_TRUE(p.Until(10, hint)) << p.Describe();
        ASSERT_TRUE(p.HoldUntil(key, 5, [&] { return !hint(); })) << p.Describe();
    }
    p.Seconds(2);
    // Across the street at the brick shops' wall south of the passage through them.
    const engine::Vec3 wall{-310, 0, -54.5f};
    ASSERT_TRUE(LookAlong(p, wall - hero.Owner().Position())) << p.Describe();
    p.Seconds(0.5);
    p.Picture("starting_kit_aim");
    p.Hold(Key::Q, 0.3);
    ASSERT_TRUE(p.Until(1, [&] { return Driver(p).IsRopeFlying(); })) << p.Describe();
    p.Picture("starting_kit_rope");
    ASSERT_TRUE(p.Until(4, [&] { return Driver(p).IsWallClimbing(); })) << p.Describe();
    p.Picture("starting_kit_on_wall");
    ASSERT_TRUE(p.HoldUntil(Key::W, 20, [&] { return !Driver(p).IsWallClimbing() && Driver(p).AnimOnGround(); }))
        << p.Describe();
    p.Seconds(1);
    const engine::Vec3 roof = hero.Owner().Position();
    p.Picture("starting_kit_roof");
    EXPECT_GT(roof.y, start.y + 10) << p.Describe();

    p.Restart();
    ASSERT_TRUE(play::EnterCity(p)) << p.Describe();
    EXPECT_TRUE(Worn(Ids::Rope));
    EXPECT_TRUE(Worn(Ids::WallClimb));
    EXPECT_TRUE(Driver(p).useRope && Driver(p).enableClimbWalls);

    // Taken off in the shop, wall climbing stays off after the next restart, and stays his.
    shop_play::OpenShopAt(p, "Powers", Ids::WallClimb);
    ASSERT_TRUE(p.Tap("Equip"));
    p.Frames(1);
    ASSERT_TRUE(p.Tap("ShopExit"));
    p.Frames(2);
    EXPECT_FALSE(Driver(p).enableClimbWalls);
    p.Restart();
    ASSERT_TRUE(play::EnterCity(p)) << p.Describe();
    EXPECT_FALSE(Driver(p).enableClimbWalls);
    EXPECT_FALSE(Worn(Ids::WallClimb));
    EXPECT_TRUE(Game::ShopManager::BoughtAlredy(Ids::WallClimb));
    EXPECT_TRUE(Worn(Ids::Rope));
}
