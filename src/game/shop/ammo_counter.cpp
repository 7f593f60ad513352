/*
 * Drives the counter's screen: trigger events and the frame step decide when the offer shows, and
 * the buttons open, browse, buy and close. Opening hides the hero's controls, moves him to his
 * spot and presents the current weapon; browsing changes the index in AmmoShop and presents again.
 * AmmoShop owns the rack, the slides and the camera, while prices and rounds come from
 * ShopManager's catalogue. Each Open that succeeds needs a Close, which returns the weapon, the
 * camera and the controls.
 */
#include "game/shop/ammo_counter.h"

#include <fmt/core.h>
#include <any>

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/combat/ammo_types.h"
#include "game/core/game_layers.h"
#include "game/items/item_kinds.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/player/player_manager.h"
#include "game/shop/shop_info_panels.h"
#include "game/shop/shop_manager.h"

namespace Game::Shop {

namespace {
void SetShown(engine::Ref<engine::SceneObject>& object, bool shown) {
    // ShowOffer comes here every frame while the hero stands at the counter, so SetActive is
    // called only on a real change. An empty reference is ignored.
    if (auto* o = object.TryGet(); o && o->ActiveSelf() != shown) o->SetActive(shown);
}
void Write(engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (auto* t = text.TryGet()) t->SetText(value);
}
bool IsHero(const engine::Collider& other) { return other.Owner().CompareTag(Tags::Player); }

/// The counter's key is the vehicles' key too: it is offered only to a hero on foot with no vehicle offered, else one
/// press at a car's door seated him and put his controls away, the get-out button with them.
bool HeroFreeToShop() {
    auto* interactions = PlayerInteractionsManager::Instance.TryGet();
    // Without an interactions manager there is no vehicle to conflict with, so the hero counts as
    // free.
    if (!interactions) return true;
    if (interactions->inVehicle || interactions->MovePlayerToVehicle) return false;
    if (auto* getIn = interactions->GetInVehicleButton.TryGet(); getIn && getIn->ActiveSelf()) return false;
    const Player* hero = interactions->Player.TryGet();
    return !(hero && hero->MoveToCar);
}

/// The catalogue's entry for a weapon of the rack, for its name and the rounds it takes.
Items::GameItemWeapon* CatalogueWeapon(WeaponNameList name) {
    auto* shop = ShopManager::Instance();
    if (!shop) return nullptr;
    // The lookup wants somewhere to put the category and entry it finds; neither is used here.
    ShopCategory* category = nullptr;
    ShopItem* entry = nullptr;
    return shop->GetShopItemByType<Items::GameItemWeapon>(Items::ItemsTypes::Weapon, {name}, category, entry);
}
}  // namespace

// Points into the shop's Weapons vector, so use it at once and do not keep it across a change to
// that vector. Null when the index is out of range.
const AmmoShop::WeaponInSale* AmmoCounter::OnShow() const {
    const AmmoShop* shop = Shop.TryGet();
    if (!shop || shop->currentWeapIndex < 0 || size_t(shop->currentWeapIndex) >= shop->Weapons.size()) return nullptr;
    return &shop->Weapons[size_t(shop->currentWeapIndex)];
}

Items::GameItemAmmo* AmmoCounter::RoundsOnShow() const {
    const AmmoShop::WeaponInSale* weapon = OnShow();
    Items::GameItemWeapon* item = weapon ? CatalogueWeapon(weapon->WeaponName) : nullptr;
    auto* shop = ShopManager::Instance();
    // A weapon whose AmmoType is negative has no rounds to look up. Otherwise that number is the
    // key to the catalogue's ammunition entry.
    if (!item || item->AmmoType < 0 || !shop) return nullptr;
    ShopCategory* category = nullptr;
    ShopItem* entry = nullptr;
    return shop->GetShopItemByType<Items::GameItemAmmo>(Items::ItemsTypes::PatronContainer, {item->AmmoType}, category,
                                                        entry);
}

void AmmoCounter::Open() {
    AmmoShop* shop = Shop.TryGet();
    if (m_open || !shop || shop->Weapons.empty() || !HeroFreeToShop()) return;
    m_open = true;
    SetShown(OfferButton, false);
    SetShown(GameControls, false);
    SetShown(Panel, true);
    // The weapon of the last visit was already sent back by DeInitShop; forgetting it keeps
    // Present from starting a second return. The index is kept, so the counter reopens on the same
    // weapon.
    shop->lastMovableObject = nullptr;
    StepBack();
    Present();
}

void AmmoCounter::StepBack() {
    auto* manager = PlayerManager::Instance.TryGet();
    Player* hero = manager ? manager->Player.TryGet() : nullptr;  // the robot frame shops as well
    engine::SceneObject* spot = StandingSpot.TryGet();
    if (hero && spot) hero->Teleport(spot->Position(), spot->Rotation());
}

void AmmoCounter::Close() {
    if (!m_open) return;
    // Cleared before ShowOffer, which hides the button while the counter is open.
    m_open = false;
    if (auto* shop = Shop.TryGet()) shop->DeInitShop();
    SetShown(Panel, false);
    SetShown(GameControls, true);
    ShowOffer();
}

void AmmoCounter::Step(int by) {
    AmmoShop* shop = Shop.TryGet();
    if (!m_open || !shop || shop->Weapons.empty()) return;
    const int count = static_cast<int>(shop->Weapons.size());
    // C++ remainders keep the sign, hence the added count: with 5 weapons, stepping -1 from 0
    // gives (-1 + 5) % 5 = 4, and +1 from 4 wraps to 0.
    shop->currentWeapIndex = ((shop->currentWeapIndex + by) % count + count) % count;
    Present();
}

// The weapon before goes back onto the rack, this one slides out toward the viewer and the camera turns to it.
void AmmoCounter::Present() {
    AmmoShop* shop = Shop.TryGet();
    const AmmoShop::WeaponInSale* weapon = OnShow();
    if (!shop || !weapon) return;
    engine::SceneObject* shown = weapon->WeaponObject.TryGet();
    // In a rack of one, Next lands on the same weapon; without this comparison it would get two
    // slides in opposite directions.
    if (engine::SceneObject* last = shop->lastMovableObject.TryGet(); last && last != shown)
        shop->StartRoutine(shop->MoveWeapon(last, false));
    if (shown) shop->StartRoutine(shop->MoveWeapon(shown, true));
    // Remembered for the next Present and for DeInitShop, which both slide this weapon back.
    shop->lastMovableObject = shown;
    shop->InitCamera();
    Refresh();
}

void AmmoCounter::Refresh() {
    const AmmoShop::WeaponInSale* weapon = OnShow();
    if (!weapon) return;
    const Items::GameItemWeapon* item = CatalogueWeapon(weapon->WeaponName);
    Write(WeaponName, item ? item->ShopVariables.Name : "");
    Write(WeaponStats, fmt::format("Damage {:.0f}   {:.1f} shots a second", weapon->Damage, weapon->AttackSpeed));
    Items::GameItemAmmo* rounds = RoundsOnShow();
    // The null test comes first in both lines, so a weapon without rounds leaves the button
    // disabled instead of dereferencing null.
    const bool canBuy = rounds && ShopManager::ItemAvailableForBuy(*rounds);
    const bool enough = rounds && ShopManager::EnoughMoneyToBuyItem(*rounds);
    if (rounds) {
        Write(RoundsPrice,
              fmt::format("{} rounds for {}", rounds->ShopVariables.PerStackAmount, ShopManager::ShownPrice(*rounds)));
        Write(RoundsOwned, fmt::format("You carry {}", RoundsLeft(*rounds)));
    } else {
        Write(RoundsPrice, "No rounds to sell");
        Write(RoundsOwned, "");
    }
    if (auto* buy = BuyButton.TryGet()) buy->SetInteractable(canBuy && enough);
}

void AmmoCounter::BuyRounds() {
    Items::GameItemAmmo* rounds = RoundsOnShow();
    auto* shop = ShopManager::Instance();
    if (!m_open || !rounds || !shop) return;
    // Checked again because the button shows the state at the last Refresh, and the hero's money
    // may have changed since.
    if (!ShopManager::ItemAvailableForBuy(*rounds) || !ShopManager::EnoughMoneyToBuyItem(*rounds)) return;
    shop->Buy(rounds);
    // The purchase changes the rounds carried and the money left, so the text and the button are
    // worked out anew.
    Refresh();
}

void AmmoCounter::ShowOffer() { SetShown(OfferButton, HeroHere() && !m_open && HeroFreeToShop()); }

// A vehicle is offered or taken while he stands in the volume: no trigger tells of it.
void AmmoCounter::FrameStep() {
    if (HeroHere()) ShowOffer();
}

// Counted: the hero's body may bring more than one collider into the volume.
void AmmoCounter::OnTriggerEnter(engine::Collider& other) {
    if (!IsHero(other)) return;
    // With two colliders the count goes 1, 2 on the way in and 1, 0 on the way out; the offer goes
    // away at 0, not at the first exit.
    ++m_heroColliders;
    ShowOffer();
}

void AmmoCounter::OnTriggerExit(engine::Collider& other) {
    // After OnDisable has reset the count, a late exit would otherwise take it to -1, and the next
    // entry would reach only 0.
    if (!IsHero(other) || m_heroColliders == 0) return;
    --m_heroColliders;
    ShowOffer();
}

void AmmoCounter::OnDisable() {
    m_heroColliders = 0;
    SetShown(OfferButton, false);
}

}  // namespace Game::Shop
