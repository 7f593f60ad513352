// Clothes bought in the shop stay on the hero through a knock-down: the body on the ground wears them, and so does
// the hero who gets up, and so does he after a restart.
#include <gtest/gtest.h>

#include "content/catalogue/catalogue.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/items/item_kinds.h"
#include "game/items/items_manager.h"
#include "game/items/stuff_helper.h"
#include "game/items/stuff_manager.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "play/harness/play.h"
#include "play/shop/shop_play.h"

namespace Ids = Content::Catalogue::Ids;
using play::Hero;
using play::Play;

namespace {

/// Whether the body's suit slot draws the suit's mesh in its materials.
bool Wears(const Game::StuffHelper* body, const Game::Items::GameItemClothes& suit) {
    const auto* renderer = body ? body->SlotRenderers.BodyRenderer.TryGet() : nullptr;
    return renderer && renderer->Owner().ActiveInHierarchy() && renderer->Mesh() == suit.SkinMesh &&
           renderer->SharedMaterials() == suit.SkinMaterials;
}

const Game::Items::GameItemClothes& Suit() {
    auto* suit =
        dynamic_cast<Game::Items::GameItemClothes*>(Game::Items::ItemsManager::Instance()->GetItem(Ids::HeroSuit));
    if (!suit) throw std::runtime_error("no suit in the catalogue");
    return *suit;
}

}  // namespace

TEST(ClothesPlay, ASuitStaysOnThroughAKnockDownTheGetUpAndARestart) {
    Play p(shop_play::With(30500));
    shop_play::IntoCity(p);
    shop_play::OpenShopAt(p, "Suits", Ids::HeroSuit);
    ASSERT_TRUE(p.Tap("Buy"));
    p.Frames(2);
    if (!Game::Items::StuffManager::AlredyEquiped(Suit())) {
        ASSERT_TRUE(p.Tap("Equip"));
    }
    p.Frames(2);
    ASSERT_TRUE(p.Tap("ShopExit"));
    p.Seconds(1);
    auto& players = *Game::PlayerManager::Instance;
    ASSERT_TRUE(Wears(players.DefaultStuffHelper(), Suit()));

    // A drop of ten metres: hard enough to throw him down, not to kill him.
    Game::Player& hero = Hero(p);
    hero.Teleport(hero.Owner().Position() + engine::Vec3{0, 10, 0}, hero.Owner().Rotation());
    ASSERT_TRUE(p.Until(5, [&] { return hero.CurrentRagdoll() != nullptr; })) << p.Describe();
    ASSERT_FALSE(hero.Dead);
    p.Seconds(0.3);
    p.Picture("clothes_knocked_down");
    EXPECT_TRUE(Wears(hero.CurrentRagdoll()->Get<Game::StuffHelper>(), Suit())) << "the body on the street";

    ASSERT_TRUE(p.Until(15, [&] { return hero.CurrentRagdoll() == nullptr && hero.Owner().ActiveSelf(); }))
        << p.Describe();
    p.Seconds(0.5);
    p.Picture("clothes_got_up");
    EXPECT_TRUE(Wears(players.DefaultStuffHelper(), Suit())) << "the hero who got up";
    EXPECT_TRUE(Game::Items::StuffManager::AlredyEquiped(Suit()));

    p.Restart();
    shop_play::IntoCity(p);
    EXPECT_TRUE(Wears(Game::PlayerManager::Instance->DefaultStuffHelper(), Suit())) << "after a restart";
}
