#include "game/combat/weapon_choice.h"

#include "game/combat/weapon_controller.h"

namespace Game {

void WeaponChoiceButton::Next() {
    if (auto* holder = WeaponController::PlayerController()) NextSlot(*holder);
}

namespace {
/// The slot of the weapon in hand. The fists come back without a choice (a purchase into the chosen slot), which
/// leaves the last chosen slot as it was: stepping on from there would skip the slots after the fists.
int SlotInHand(const WeaponController& holder) {
    const Weapon* current = holder.CurrentWeapon();
    for (size_t i = 0; current && i < holder.WeaponSet.Slots.size(); ++i)
        if (holder.WeaponSet.Slots[i].WeaponInstance.TryGet() == current) return static_cast<int>(i);
    return holder.currentSlotIndex;
}
}  // namespace

void WeaponChoiceButton::NextSlot(WeaponController& holder) {
    const int n = static_cast<int>(holder.WeaponSet.Slots.size());
    const int from = SlotInHand(holder);
    for (int step = 1; step <= n; ++step) {
        const int i = (from + step) % n;
        const WeaponSlot& slot = holder.WeaponSet.Slots[static_cast<size_t>(i)];
        if (!slot.WeaponInstance || !slot.Available()) continue;
        holder.ChooseSlot(i);
        return;
    }
}

}  // namespace Game
