// The shop card's panels by item kind: a gun's rounds bought through its own button, an item the player may not
// buy yet under its lock, and the jumps to the VIP and money bonuses.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "content/catalogue/catalogue.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "game/items/item_kinds.h"
#include "game/player/player_info_manager.h"
#include "game/shop/shop_manager.h"
#include "shop_play.h"

using namespace shop_play;
namespace Ids = Content::Catalogue::Ids;

namespace {
// Null when no entry is chosen or the entry has lost its item. A dynamic_cast of that null is null
// too, so the tests can cast first and assert once.
Game::Items::GameItem* Selected() {
    auto* entry = Game::ShopManager::Instance()->CurrentItem();
    return entry ? entry->GameItem.TryGet() : nullptr;
}
// The instance is dereferenced unchecked, so the tests come here only with the shop open.
Game::Shop::ShopInfoPanelManager& Panels() { return *Game::Shop::ShopInfoPanelManager::Instance(); }
/// The card's panel, when it is of that kind.
template <class T>
T* Card() {
    // The cast gives null for a panel of another kind. The tests ask again after each step instead
    // of keeping the pointer, as a new selection can bring up another panel.
    return dynamic_cast<T*>(Panels().CurrentPanel());
}
// The marker keeps a missing text object from passing for one that is merely empty.
std::string TextOf(const engine::Ref<engine::ui::Text>& text) { return text ? text->GetText() : "<none>"; }
/// The screen rectangle of the shown object of that name whose parent is `parent`.
std::optional<engine::ui::Rect> ScreenRectOf(Play& p, const char* parent, const char* name) {
    // The first match wins. The parent's name narrows the search to one place on the card, and
    // only the direct parent counts, not one further up.
    for (auto* rect : p.Engine().FindObjectsOfType<engine::ui::RectTransform>()) {
        auto& o = rect->Owner();
        // A root object has no parent, so that is tested before the parent's name is read.
        if (o.Name() == name && o.Parent() && o.Parent()->Name() == parent && o.ActiveInHierarchy())
            return rect->ScreenRect();
    }
    return std::nullopt;
}
}  // namespace

// An owned gun's card shows its rounds' button above the "Owned" line, clear of it.
TEST(ShopPanels, AnOwnedGunsRoundsButtonStandsClearOfTheOwnedLine) {
    // Nothing is bought here: the pistol is among the weapons the hero starts with.
    Play p(With(20000));
    IntoCity(p);
    OpenShopAt(p, "Weapons", Ids::Pistol);
    p.Frames(2);
    ASSERT_TRUE(Visible("AmmoJump"));
    ASSERT_EQ(TextOf(Game::ShopManager::Instance()->Links.Owned), "Owned");
    const auto button = ScreenRectOf(p, "AmmoType", "AmmoJump");
    const auto owned = ScreenRectOf(p, "Card", "Owned");
    ASSERT_TRUE(button && owned);
    // Screen y grows upwards here: the button's lower edge must lie above the line's upper edge. A
    // button starting at 210 clears a line ending at 200; one starting at 195 overlaps it.
    EXPECT_GT(button->min.y, owned->Max().y) << "the button runs into the line below it";
    p.Picture("shop_owned_gun");
}

TEST(ShopPanels, AGunsRoundsAreBoughtThroughItsAmmunitionButton) {
    Play p(With(20000));
    IntoCity(p);
    OpenShopAt(p, "Weapons", Ids::AssaultRifle);
    // The rifle is only selected, never bought, so its rounds are on sale to a player without the
    // gun. The money check further down relies on this: only the two stacks are paid for.
    auto* rifle = dynamic_cast<Game::Items::GameItemWeapon*>(Selected());
    ASSERT_NE(rifle, nullptr);
    ASSERT_TRUE(Visible("AmmoJump"));
    ASSERT_NE(Card<Game::Shop::ShopInfoPanelWeapons>(), nullptr);
    EXPECT_EQ(TextOf(Card<Game::Shop::ShopInfoPanelWeapons>()->DamageTypeText), "DamageType: Bullet");
    p.Picture("shop_weapon_panel");
    // The jump moves the shop's selection from the gun to its rounds, so Selected() now gives
    // another item while `rifle` still points at the gun.
    ASSERT_TRUE(p.Tap("AmmoJump"));
    p.Frames(1);
    auto* rounds = dynamic_cast<Game::Items::GameItemAmmo*>(Selected());
    ASSERT_NE(rounds, nullptr);
    EXPECT_EQ(rounds->AmmoType, rifle->AmmoType);
    EXPECT_EQ(ShownName(), rounds->ShopVariables.Name);
    ASSERT_NE(Card<Game::Shop::ShopInfoPanelAmmo>(), nullptr);
    EXPECT_EQ(TextOf(Card<Game::Shop::ShopInfoPanelAmmo>()->CurrAmmoAmountText), "Current amount: 0");
    const int price = rounds->ShopVariables.price;
    ASSERT_TRUE(p.Tap("Buy"));
    p.Frames(1);
    ASSERT_TRUE(p.Tap("Buy"));
    p.Frames(1);
    // Each tap on Buy adds one stack, and the counts are in rounds, not stacks. With 30 to a
    // stack, two taps would give 60 rounds for twice the price.
    const int units = 2 * rounds->ShopVariables.PerStackAmount;
    EXPECT_EQ(Game::PlayerInfoManager::Money(), 20000 - 2 * price);
    EXPECT_EQ(Game::ShopManager::GetBIValue(rounds->ID, false), units);
    EXPECT_EQ(TextOf(Card<Game::Shop::ShopInfoPanelAmmo>()->CurrAmmoAmountText),
              "Current amount: " + std::to_string(units));
    p.Picture("shop_ammo_panel");
}

// Rounds are fired from the guns' reserve, which the shop's sold count knows nothing of.
TEST(ShopPanels, TheRoundsShownAreThoseLeftToFire) {
    Play p(With(30000));
    IntoCity(p);
    OpenShopAt(p, "Weapons", Ids::AssaultRifle);
    ASSERT_TRUE(p.Tap("Buy"));
    p.Frames(1);
    // Buying a gun brings up the slot dialog. The rifle goes into slot 3, the same number chosen
    // from the weapon choice later on.
    ASSERT_TRUE(p.Tap("WeaponSlot3"));
    p.Frames(1);
    ASSERT_TRUE(p.Tap("AmmoJump"));
    p.Frames(1);
    ASSERT_TRUE(p.Tap("Buy"));
    p.Frames(1);
    auto shown = [] { return TextOf(Game::ShopManager::Instance()->Links.Owned); };
    // "Current amount: " is 16 characters long, so "Current amount: 60" leaves "60". This works
    // only while the ammunition panel is up: on another panel the card is null.
    auto left = [] { return TextOf(Card<Game::Shop::ShopInfoPanelAmmo>()->CurrAmmoAmountText).substr(16); };
    EXPECT_EQ(shown(), "Owned: " + left());
    const std::string bought = left();
    // Kept as a plain number, because the selection is read here before the shop closes and the
    // list is opened again at the same rounds.
    const int rounds = Selected()->ID;

    ASSERT_TRUE(p.Tap("ShopExit"));
    p.Frames(2);
    p.Press(engine::Key::Tab);
    p.Frames(2);
    ASSERT_TRUE(p.Tap("WeaponChoice3"));
    p.Frames(2);
    p.KeyDown(engine::Key::F);
    p.Seconds(4);
    p.KeyUp(engine::Key::F);
    p.Seconds(3);  // a reload takes its rounds from the reserve
    OpenShopAt(p, "Ammo", rounds);
    // Compared as numbers, since as text "90" would sort after "120".
    EXPECT_LT(std::stoi(left()), std::stoi(bought)) << "the rifle fired some";
    EXPECT_EQ(shown(), "Owned: " + left()) << "the card's two lines agree";
}

TEST(ShopPanels, AMeleeWeaponHasNoRoundsToBuy) {
    Play p(With(0));
    IntoCity(p);
    OpenShopAt(p, "Weapons", Ids::Bat);
    ASSERT_NE(Card<Game::Shop::ShopInfoPanelWeapons>(), nullptr);
    EXPECT_EQ(TextOf(Card<Game::Shop::ShopInfoPanelWeapons>()->DamageTypeText), "DamageType: MeleeHit");
    EXPECT_FALSE(Visible("AmmoJump"));
}

TEST(ShopPanels, AnItemAboveThePlayersLevelIsLockedWithTheLevelItNeeds) {
    Play p(With(100000));
    IntoCity(p);
    // The lock depends on this: a player already at level 2 would find the item open. The money is
    // ample, so a missing Buy button comes from the level and not the price.
    ASSERT_LT(Game::PlayerInfoManager::Level(), 2);
    OpenShopAt(p, "Powers", Ids::Fly);
    EXPECT_TRUE(Visible("BlockedItem"));
    EXPECT_EQ(TextOf(Panels().LvlText), "2");
    EXPECT_FALSE(Visible("BlockedVip"));  // the VIP level is not what is missing
    EXPECT_FALSE(Visible("Buy"));
    EXPECT_FALSE(Visible("NotEnough"));
    p.Picture("shop_locked_level");
    // An item within reach has no lock.
    ASSERT_TRUE(TapEntry(p, Ids::SuperKick));
    p.Frames(1);
    EXPECT_FALSE(Visible("BlockedItem"));
    EXPECT_TRUE(Visible("Buy"));
}

TEST(ShopPanels, AVipItemsLockLeadsToThatVipLevel) {
    Play p(With(100000, 500));
    IntoCity(p);
    OpenShopAt(p, "Suits", Ids::GildedSuit);
    ASSERT_TRUE(Visible("BlockedItem"));
    ASSERT_TRUE(Visible("BlockedVip"));
    p.Picture("shop_locked_vip");
    ASSERT_TRUE(p.Tap("BlockedVip"));
    p.Frames(1);
    ASSERT_NE(Selected(), nullptr);
    // The lock's button selects the VIP item itself, so the purchase below needs no search through
    // the list.
    EXPECT_EQ(Selected()->ID, Ids::Vip2);
    EXPECT_EQ(ShownName(), "VIP 2");
    ASSERT_TRUE(p.Tap("Buy"));
    p.Frames(1);
    EXPECT_EQ(Game::PlayerInfoManager::VipLevel(), 2);
    // VIP levels are paid for in gems: 500 less 120 leaves 380.
    EXPECT_EQ(Game::PlayerInfoManager::Gems(), 500 - 120);
    // Back at the suit: the lock is gone and it is for sale.
    ASSERT_TRUE(p.Tap("CategorySuits"));
    p.Frames(1);
    // Opening a category selects its first entry, so the suit is tapped explicitly.
    ASSERT_TRUE(TapEntry(p, Ids::GildedSuit));
    p.Frames(1);
    EXPECT_FALSE(Visible("BlockedItem"));
    EXPECT_TRUE(Visible("Buy"));
}

TEST(ShopPanels, TheMoneyButtonOpensTheCoinsAndAKitShowsHowManyAreOwned) {
    Play p(With(1000));
    IntoCity(p);
    OpenShopAt(p, "Kits", Ids::BodyArmor);
    // The card is dereferenced unchecked, so the lambda is first called after the assertion that
    // the panel is there.
    auto amount = [] { return TextOf(Card<Game::Shop::ShopInfoPanelBodyArmor>()->CurrBodyArmorAmountText); };
    ASSERT_NE(Card<Game::Shop::ShopInfoPanelBodyArmor>(), nullptr);
    // The text is compared with its colour markup, so a changed colour fails this as surely as a
    // wrong count.
    EXPECT_EQ(amount(), "Current amount: <color=4FDC78>0</color>");
    ASSERT_TRUE(p.Tap("Buy"));
    p.Frames(1);
    EXPECT_EQ(amount(), "Current amount: <color=4FDC78>1</color>");
    ASSERT_TRUE(p.Tap("MoneyJump"));
    p.Frames(1);
    ASSERT_NE(Selected(), nullptr);
    EXPECT_EQ(Selected()->ID, Ids::CoinPouch);
}

TEST(ShopPanels, OnASmallScreenTheCardStillShowsItsButtons) {
    play::PlayOptions o = With(30000);
    // The size has to be set before the play is built from these options.
    o.size = {800, 480};
    Play p(o);
    IntoCity(p);
    OpenShopAt(p, "Weapons", Ids::AssaultRifle);
    EXPECT_TRUE(Visible("AmmoJump"));
    EXPECT_TRUE(Visible("Buy"));
    p.Picture("shop_small_weapon");
    ASSERT_TRUE(p.Tap("Buy"));
    p.Frames(1);
    EXPECT_TRUE(Visible("WeaponSlot3"));
    p.Picture("shop_small_dialog");
}
