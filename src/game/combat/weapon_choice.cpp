#include "game/combat/weapon_choice.h"

#include "game/combat/weapon_controller.h"

namespace Game {

void WeaponChoiceButton::Next() {
    if (auto* holder = WeaponController::PlayerController()) NextSlot(*holder);
}

void WeaponChoiceButton::NextSlot(WeaponController& holder) {
    const int n = static_cast<int>(holder.WeaponSet.Slots.size());
    for (int step = 1; step <= n; ++step) {
        const int i = (holder.currentSlotIndex + step) % n;
        const WeaponSlot& slot = holder.WeaponSet.Slots[static_cast<size_t>(i)];
        if (!slot.WeaponInstance || !slot.Available()) continue;
        holder.ChooseSlot(i);
        return;
    }
}

}  // namespace Game
