// The preview room behind the shop: the chosen weapon in the dummy's hand, a suit tried on without touching the
// hero's outfit, a second tap back to his own look, and a closed shop handing the screen back to the game camera.
#include <gtest/gtest.h>

#include "content/catalogue/catalogue.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/items/item_kinds.h"
#include "game/items/player_store_profile.h"
#include "game/items/stuff_helper.h"
#include "game/items/stuff_manager.h"
#include "game/shop/preview_manager.h"
#include "game/shop/shop_manager.h"
#include "shop_play.h"

using namespace shop_play;
namespace Ids = Content::Catalogue::Ids;
using Game::Shop::PreviewManager;
using Anim = Game::PrevewAnimationController::PreviewAnimType;

namespace {
Game::PreviewStuffHelper& Dummy(PreviewManager& room) { return *room.previewHelper; }
/// Whether the dummy's body shows that suit's look (compared by its first material, to keep failures short).
bool Wears(PreviewManager& room, const Game::Items::GameItemClothes& suit) {
    const auto& shown = Dummy(room).SlotRenderers.BodyRenderer->SharedMaterials();
    return !shown.empty() && !suit.SkinMaterials.empty() && shown.front() == suit.SkinMaterials.front();
}
int BodyId(const Game::Shop::Loadout& loadout) {
    const int32_t* id = loadout.Skin.Find("BodyID");
    return id ? *id : -1;
}
bool Under(const engine::SceneObject* child, const engine::SceneObject* parent) {
    for (; child; child = child->Parent())
        if (child == parent) return true;
    return false;
}
}  // namespace

TEST(ShopPreview, TheChosenWeaponIsInTheDummysHandAndASuitIsTriedOnOnly) {
    Play p(With(0));
    IntoCity(p);
    auto* room = PreviewManager::Instance();
    ASSERT_NE(room, nullptr) << "the preview room loads with the city";
    EXPECT_FALSE(room->ShopObject->ActiveSelf());

    OpenShopAt(p, "Weapons", Ids::AssaultRifle);
    p.Frames(90);  // the camera's glide
    EXPECT_TRUE(room->ShopObject->ActiveInHierarchy());
    EXPECT_FALSE(room->needToMove);
    ASSERT_TRUE(room->currentPreviewObject);
    EXPECT_TRUE(Under(room->currentPreviewObject.TryGet(), Dummy(*room).PreviewWeaponPlaceholder.TryGet()));
    EXPECT_EQ(room->currentPreviewAnim, Anim::Rifle);
    // At rest the backdrop has faded: the room shows between the lists and the card, and no game control over it.
    EXPECT_LT(Game::ShopManager::Instance()->Links.Background->Color.w, 0.05f);
    EXPECT_FALSE(Visible("WeaponButton"));
    p.Picture("shop_preview_weapon");

    const int heroBody = BodyId(*Game::PlayerStoreProfile::CurrentLoadout);
    // Opening the category selects its first entry, the suit: it is tried on at the wardrobe.
    ASSERT_TRUE(p.Tap("CategorySuits"));
    p.Frames(90);
    EXPECT_FALSE(room->currentPreviewObject) << "the rifle's model goes with the next preview";
    auto* suit =
        dynamic_cast<Game::Items::GameItemClothes*>(Game::ShopManager::Instance()->CurrentItem()->GameItem.TryGet());
    ASSERT_NE(suit, nullptr);
    ASSERT_EQ(suit->ID, Ids::HeroSuit);
    EXPECT_TRUE(Wears(*room, *suit));
    EXPECT_EQ(BodyId(*room->PreviewLoadout), Ids::HeroSuit);
    EXPECT_EQ(BodyId(*Game::PlayerStoreProfile::CurrentLoadout), heroBody) << "trying on buys nothing";
    EXPECT_TRUE(Under(room->PreviewDummy.TryGet(), room->GetTransform(Game::Shop::PreviewDummyPositions::Wardrobe)));
    p.Picture("shop_preview_suit");

    // A second tap shows the hero's own look at the same station; a third tries the suit on again.
    ASSERT_TRUE(TapEntry(p, Ids::HeroSuit));
    p.Frames(5);
    EXPECT_FALSE(Wears(*room, *suit));
    EXPECT_EQ(BodyId(*room->PreviewLoadout), heroBody);
    ASSERT_TRUE(TapEntry(p, Ids::HeroSuit));
    p.Frames(5);
    EXPECT_TRUE(Wears(*room, *suit));

    ASSERT_TRUE(p.Tap("ShopExit"));
    p.Frames(3);
    EXPECT_FALSE(room->ShopObject->ActiveSelf());
    ASSERT_NE(engine::Camera::Main(), nullptr) << "the game camera is back";
    EXPECT_FALSE(Game::ShopManager::IsOpen());
    p.Picture("shop_preview_closed");
}

TEST(ShopPreview, ABoughtSuitIsWornByTheHero) {
    Play p(With(40000));
    IntoCity(p);
    OpenShopAt(p, "Suits", Ids::HeroSuit);
    auto* suit =
        dynamic_cast<Game::Items::GameItemClothes*>(Game::ShopManager::Instance()->CurrentItem()->GameItem.TryGet());
    ASSERT_NE(suit, nullptr);
    ASSERT_TRUE(p.Tap("Buy"));
    p.Frames(2);
    if (!Game::Items::StuffManager::AlredyEquiped(*suit)) {
        ASSERT_TRUE(p.Tap("Equip"));
        p.Frames(2);
    }
    auto heroWears = [&] {
        auto* hero = Game::Items::StuffManager::DefaultStuffHelper();
        auto* body = hero ? hero->SlotRenderers.BodyRenderer.TryGet() : nullptr;
        return body && !body->SharedMaterials().empty() &&
               body->SharedMaterials().front() == suit->SkinMaterials.front();
    };
    EXPECT_TRUE(heroWears());
    ASSERT_TRUE(p.Tap("ShopExit"));
    p.Frames(3);
    p.Picture("shop_suit_on_hero");
}
