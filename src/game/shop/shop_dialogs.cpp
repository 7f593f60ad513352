/*
 * Fills the slot buttons of the shop's dialogs and carries out a press on them. UpdatePanel walks
 * the buttons and asks the concrete dialog whether a slot fits the current item, which sprite it
 * shows and whether it is highlighted. A press goes from OnClick to ProceedSlot, or to BuySlot
 * while BuyFirst is set. The weapon dialog's availability check writes BuyFirst, so a press
 * follows the state of the last refresh.
 */
#include "game/shop/shop_dialogs.h"

#include <string>

#include "game/combat/powers/player_ability_manager.h"
#include "game/combat/weapon.h"
#include "game/combat/weapon_controller.h"
#include "game/hud/universal_yes_no_panel.h"
#include "game/items/item_kinds.h"
#include "game/items/items_manager.h"
#include "game/items/stuff_manager.h"
#include "game/shop/shop_manager.h"

namespace Game {

using Items::GameItem;

namespace {
/// The hero's own holder, also while a player changer runs.
WeaponController* DefaultHolder() { return WeaponController::PlayerController(); }
}  // namespace

// ---------------------------------------------------------------- slot buttons

void DialogSlotHelper::UpdateSlot(bool available, std::shared_ptr<engine::ui::Sprite> sprite, bool highlighted) {
    if (auto* b = Button.TryGet()) b->SetInteractable(available);
    // Highlighting wins over availability for the colour alone; a highlighted slot that is not
    // available still cannot be pressed.
    if (auto* icon = ButtonIcon.TryGet())
        icon->Color = highlighted ? HighlightedColor : available ? AvailavleColor : NotAvailavleColor;
    if (auto* item = ItemIcon.TryGet()) {
        item->Owner().SetActive(sprite != nullptr);
        item->Sprite = sprite;
    }
    if (auto* empty = EmptySlotIcon.TryGet()) empty->SetActive(sprite == nullptr);
}

void DialogSlotHelper::OnStart() {
    if (!Button) Button = Get<engine::ui::Button>();
    if (!ButtonIcon) ButtonIcon = Get<engine::ui::Image>();
}

void DialogSlotHelper::OnClick() {
    auto* dialog = DialogPanel.TryGet();
    if (!dialog) return;
    if (BuyFirst)
        dialog->BuySlot(*this);
    else
        dialog->ProceedSlot(*this);
}

// The pointer goes into the holder's Slots vector, so use it at once and do not keep it: a change
// to that vector can leave it dangling.
WeaponSlot* DialogWeaponSlotHelper::RelatedSlot() const {
    auto* holder = DefaultHolder();
    if (!holder || SlotIndex < 0 || SlotIndex >= static_cast<int>(holder->WeaponSet.Slots.size())) return nullptr;
    return &holder->WeaponSet.Slots[static_cast<size_t>(SlotIndex)];
}

// ---------------------------------------------------------------- dialogs

void ShopDialogPanel::UpdatePanel(GameItem* item) {
    // Null keeps the item already being placed, so a refresh without an item rechecks the slots
    // for the same one.
    if (item) currItem = item;
    GameItem* current = currItem.TryGet();
    for (auto& helper : DialogHelpers) {
        auto* slot = helper.TryGet();
        if (!slot) continue;
        // In this order: the weapon dialog's availability check decides whether the slot shows its lock.
        const bool available = CheckAvailable(*slot, current);
        auto sprite = GetImage(*slot);
        const bool highlighted = CheckHighlighted(*slot, current);
        slot->UpdateSlot(available, std::move(sprite), highlighted);
    }
}

void ShopDialogPanel::Deinit() {
    if (auto* shop = ShopManager::Instance()) shop->CloseDialogPanel();
}

// BuyFirst is set before the types are compared, so a locked slot shows its lock even when the
// weapon does not fit. A locked slot that fits still counts as available, because it must stay
// pressable to be bought. BuyToUnlock 0 means the slot needs no unlocking. Without a slot or a
// weapon the method returns early and BuyFirst keeps its last value.
bool WeaponDialogPanel::CheckAvailable(DialogSlotHelper& slot, GameItem* item) {
    auto* weaponSlot = dynamic_cast<DialogWeaponSlotHelper*>(&slot);
    auto* weapon = dynamic_cast<Items::GameItemWeapon*>(item);
    WeaponSlot* related = weaponSlot ? weaponSlot->RelatedSlot() : nullptr;
    if (!related || !weapon) return false;
    slot.BuyFirst = related->BuyToUnlock != 0 && !ShopManager::BoughtAlredy(related->BuyToUnlock);
    return related->WeaponSlotType == weapon->SlotType || related->WeaponSlotType == WeaponSlotTypes::Universal;
}

// The lock takes precedence over a weapon in the slot. An index outside the slots, or a slot
// without a weapon, gives null, which UpdateSlot turns into the empty-slot icon.
std::shared_ptr<engine::ui::Sprite> WeaponDialogPanel::GetImage(DialogSlotHelper& slot) {
    if (slot.BuyFirst) {
        auto* shop = ShopManager::Instance();
        return shop ? shop->ShopIcons.LockedSlotSprite : nullptr;
    }
    auto* holder = DefaultHolder();
    if (!holder || !dynamic_cast<DialogWeaponSlotHelper*>(&slot)) return nullptr;
    if (slot.SlotIndex < 0 || slot.SlotIndex >= static_cast<int>(holder->WeaponSet.Slots.size())) return nullptr;
    const Weapon* weapon = holder->WeaponSet.Slots[static_cast<size_t>(slot.SlotIndex)].WeaponInstance.TryGet();
    return weapon ? weapon->image : nullptr;
}

void WeaponDialogPanel::ProceedSlot(DialogSlotHelper& slot) {
    auto* weapon = dynamic_cast<Items::GameItemWeapon*>(currItem.TryGet());
    if (auto* stuff = Items::StuffManager::Instance(); stuff && weapon)
        stuff->EquipWeapon(weapon, slot.SlotIndex, false);
    Deinit();
}

// Neither equips nor closes: the dialog stays up so the slot can be picked once it is bought.
void WeaponDialogPanel::BuySlot(DialogSlotHelper& slot) {
    auto* weaponSlot = dynamic_cast<DialogWeaponSlotHelper*>(&slot);
    WeaponSlot* related = weaponSlot ? weaponSlot->RelatedSlot() : nullptr;
    auto* registry = Items::ItemsManager::Instance();
    GameItem* unlock = related && registry ? registry->GetItem(related->BuyToUnlock) : nullptr;
    if (unlock) BuyWeaponSlot(*unlock);
}

void WeaponDialogPanel::BuyWeaponSlot(GameItem& weaponSlot, std::function<void()> additionalAction) {
    auto* panel = UI::UniversalYesNoPanel::Instance();
    if (!panel) return;
    const bool canBuy = ShopManager::ItemAvailableForBuy(weaponSlot) && ShopManager::EnoughMoneyToBuyItem(weaponSlot);
    const std::string message = "Do you realy want to buy " + weaponSlot.ShopVariables.Name + " for " +
                                std::to_string(weaponSlot.ShopVariables.price) + " gems?";
    // The offer outlasts this call, so the callback holds a Ref and looks the item up again when
    // it runs, doing nothing if the item or the shop is gone.
    engine::Ref<GameItem> item = &weaponSlot;
    // Over the shop, which is raised over the rest of the HUD while it is open.
    if (auto* parent = panel->Owner().Parent()) panel->Owner().SetSiblingIndex(parent->ChildCount() - 1);
    panel->DisplayOffer(
        "Buy slot?", message,
        [item, additionalAction] {
            auto* shop = ShopManager::Instance();
            GameItem* unlock = item.TryGet();
            if (!shop || !unlock) return;
            // The purchase comes before the refresh, because CheckAvailable asks BoughtAlredy
            // whether to drop the lock.
            shop->Buy(unlock);
            shop->UpdateDialogPanel(nullptr);
            if (additionalAction) additionalAction();
        },
        nullptr, !canBuy);
}

bool SuperPowerDialogPanel::CheckAvailable(DialogSlotHelper& slot, GameItem* item) {
    auto* powerSlot = dynamic_cast<DialogSuperpowerSlotHelper*>(&slot);
    auto* ability = dynamic_cast<Items::GameItemAbility*>(item);
    return powerSlot && ability && powerSlot->Active == ability->IsActive;
}

// SlotIndex counts within the list chosen by Active, so an active and a passive slot can both have
// index 0 and show different powers. With two active powers in the list, active slot 2 lies past
// the end and gives null, hence the empty-slot icon.
std::shared_ptr<engine::ui::Sprite> SuperPowerDialogPanel::GetImage(DialogSlotHelper& slot) {
    auto* powerSlot = dynamic_cast<DialogSuperpowerSlotHelper*>(&slot);
    if (!powerSlot || slot.SlotIndex < 0) return nullptr;
    const size_t i = static_cast<size_t>(slot.SlotIndex);
    Items::GameItemAbility* held = nullptr;
    if (powerSlot->Active && i < PlayerAbilityManager::ActiveAbilities().size())
        held = PlayerAbilityManager::ActiveAbilities()[i];
    if (!powerSlot->Active && i < PlayerAbilityManager::PasiveAbilities().size())
        held = PlayerAbilityManager::PasiveAbilities()[i];
    return held ? held->ShopVariables.ItemIcon : nullptr;
}

void SuperPowerDialogPanel::ProceedSlot(DialogSlotHelper& slot) {
    auto* ability = dynamic_cast<Items::GameItemAbility*>(currItem.TryGet());
    if (auto* stuff = Items::StuffManager::Instance(); stuff && ability) stuff->EquipAbility(*ability, slot.SlotIndex);
    if (auto* shop = ShopManager::Instance()) shop->UpdateInfo();
    Deinit();
}

// The worn item is found by SlotType; SlotIndex plays no part here. A body slot with nothing on it
// gives null.
std::shared_ptr<engine::ui::Sprite> SkinDialogPanel::GetImage(DialogSlotHelper& slot) {
    auto* skinSlot = dynamic_cast<Shop::DialogSkinSlotHelper*>(&slot);
    GameItem* worn = skinSlot ? Items::StuffManager::ItemInSkinSlot(skinSlot->SlotType) : nullptr;
    return worn ? worn->ShopVariables.ItemIcon : nullptr;
}

}  // namespace Game
