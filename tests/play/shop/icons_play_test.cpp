// Icons: every item the shop lists, the guns the hero holds in the weapon dialog and the weapon on the HUD each
// show a picture a player can make out, drawn however early in the city's build it was asked for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/catalogue/catalogue.h"
#include "engine/core/engine.h"
#include "engine/render/texture.h"
#include "game/combat/weapon_controller.h"
#include "game/player/player_manager.h"
#include "game/shop/shop_dialogs.h"
#include "game/shop/shop_elements.h"
#include "game/shop/shop_manager.h"
#include "shop_play.h"

using namespace shop_play;
namespace Ids = Content::Catalogue::Ids;

namespace {
/// A picture a player can make out: a silhouette of some size that is not drawn in the dark.
bool Readable(const std::shared_ptr<engine::ui::Sprite>& sprite) {
    if (!sprite || !sprite->texture) return false;
    const std::vector<uint8_t>& rgba = sprite->texture->Pixels();
    size_t covered = 0;
    double light = 0;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        if (rgba[i + 3] < 128) continue;
        ++covered;
        light += std::max({rgba[i], rgba[i + 1], rgba[i + 2]}) / 255.0;
    }
    constexpr double kLeastCover = 0.04;  ///< of the square
    constexpr double kLeastLight = 0.3;   ///< mean brightest channel of the covered pixels
    return covered > rgba.size() / 4 * kLeastCover && light / double(covered) > kLeastLight;
}

play::PlayOptions Drawn(int money) {
    play::PlayOptions o = With(money);
    o.draws = true;  // icons are pictures: without drawing there are none
    return o;
}
}  // namespace

TEST(ShopIcons, EveryListedItemTheHeldGunsAndTheHudWeaponShowAPicture) {
    Play p(Drawn(30000));
    IntoCity(p);
    std::vector<std::string> unreadable;
    for (auto* entry : engine::Engine::Current().FindObjectsOfType<Game::Shop::ShopItem>(true)) {
        auto* icon = entry->Icon.TryGet();
        if (!icon || !icon->Enabled() || !Readable(icon->Sprite))
            unreadable.push_back(entry->GameItem->ShopVariables.Name);
    }
    EXPECT_EQ(unreadable, std::vector<std::string>{});

    auto* weapons = Game::PlayerManager::Instance->WeaponController.TryGet();
    ASSERT_NE(weapons, nullptr);
    ASSERT_TRUE(weapons->WeaponImage);
    EXPECT_TRUE(Readable(weapons->WeaponImage->Sprite)) << "the weapon button on the HUD";

    OpenShopAt(p, "Weapons", Ids::AssaultRifle);
    ASSERT_TRUE(p.Tap("Buy"));
    p.Frames(2);
    ASSERT_TRUE(Visible("WeaponDialog"));
    // The first two slots hold the bat and the pistol the hero starts with.
    auto& slots = Game::ShopManager::Instance()->CurrentDialogPanel()->DialogHelpers;
    ASSERT_GE(slots.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        auto* image = slots[i]->ItemIcon.TryGet();
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(image->Owner().ActiveSelf() && Readable(image->Sprite)) << slots[i]->Owner().Name();
    }
    p.Picture("shop_weapon_dialog_icons");
}
