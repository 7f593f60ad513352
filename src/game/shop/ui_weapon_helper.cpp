/*
 * Keeps one slot button in step with the current player's weapon set. The slot is looked up anew
 * by index on each call and not stored, so a change of player or weapons needs only another
 * UpdateImage. A press either offers the purchase of a locked slot or chooses the slot and closes
 * the panel.
 */
#include "game/shop/ui_weapon_helper.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/combat/weapon.h"
#include "game/combat/weapon_controller.h"
#include "game/combat/weapon_manager.h"
#include "game/items/items_manager.h"
#include "game/player/player_manager.h"
#include "game/shop/shop_dialogs.h"
#include "game/shop/shop_manager.h"

namespace Game::Weapons {

namespace {
WeaponController* CurrentHolder() {
    auto* players = PlayerManager::Instance.TryGet();
    return players ? players->WeaponController.TryGet() : nullptr;
}
}  // namespace

void UIWeaponHelper::OnStart() {
    // References set in the scene are kept; only missing ones are looked up on this object.
    if (!Button) Button = Get<engine::ui::Button>();
    if (!ButtonIcon) ButtonIcon = Get<engine::ui::Image>();
    UpdateImage();
}

WeaponSlot* UIWeaponHelper::RelatedSlot() const {
    auto* holder = CurrentHolder();
    // The sign is tested before the cast to size_t, where a negative index would turn into a huge
    // one.
    if (!holder || RelatedSlotIndex < 0 || size_t(RelatedSlotIndex) >= holder->WeaponSet.Slots.size()) return nullptr;
    return &holder->WeaponSet.Slots[size_t(RelatedSlotIndex)];
}

bool UIWeaponHelper::SlotIsLocked() const {
    const WeaponSlot* slot = RelatedSlot();
    // A BuyToUnlock of 0 means that the slot needs no purchase.
    return slot && slot->BuyToUnlock != 0 && !ShopManager::BoughtAlredy(slot->BuyToUnlock);
}

void UIWeaponHelper::UpdateImage() {
    const WeaponSlot* slot = RelatedSlot();
    auto* button = Button.TryGet();
    auto* icon = WeaponIcon.TryGet();
    const bool filled = slot && slot->WeaponPrefab;
    const bool locked = SlotIsLocked();
    // An empty slot is pressable only to buy it.
    if (button) button->SetInteractable(filled || locked);
    // A locked slot without a weapon shows this mark as well as its lock icon.
    if (auto* mark = WaterMark.TryGet()) mark->SetActive(!filled);
    if (!icon) return;
    if (filled) {
        // Whether the slot is filled depends on the prefab, but the picture comes from the
        // instance. Until that exists the icon is switched off below.
        const Weapon* weapon = slot->WeaponInstance.TryGet();
        icon->Sprite = weapon ? weapon->image : nullptr;
    } else if (locked) {
        auto* shop = ShopManager::Instance();
        icon->Sprite = shop ? shop->ShopIcons.LockedSlotSprite : nullptr;
    } else {
        icon->Sprite = EmptySlotIcon;
    }
    icon->SetEnabled(icon->Sprite != nullptr);
}

void UIWeaponHelper::OnClick() {
    if (SlotIsLocked()) {
        auto* registry = Items::ItemsManager::Instance();
        // RelatedSlot cannot be null here, since SlotIsLocked is true only with a slot.
        Items::GameItem* unlock = registry ? registry->GetItem(RelatedSlot()->BuyToUnlock) : nullptr;
        // The purchase may finish after this button is gone, so the callback holds a Ref and tests
        // it instead of capturing the bare pointer.
        engine::Ref<UIWeaponHelper> self = this;
        if (unlock)
            WeaponDialogPanel::BuyWeaponSlot(*unlock, [self] {
                if (auto* s = self.TryGet()) s->UpdateImage();
            });
        return;
    }
    if (auto* holder = CurrentHolder()) holder->ChooseSlot(RelatedSlotIndex);
    if (auto* weapons = WeaponManager::Instance()) weapons->CloseWeaponPanel();
}

}  // namespace Game::Weapons
