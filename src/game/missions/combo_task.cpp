/*
 * Wins or tracks a combo task by listening to ComboManager. TaskStart subscribes to one of its two
 * events, OnCombo feeds the meter and the best chain and calls Succeed, and Finished or the
 * destructor unsubscribes. subscribedTo remembers the manager that was used, so removal goes to
 * that one.
 */
#include "game/missions/combo_task.h"

#include <fmt/core.h>

namespace Game::GlobalComponent::Qwest {

void ComboTask::TaskStart() {
    StartDialog(DialogData);
    // Drops a subscription left from an earlier start before a new one is added.
    Unsubscribe();
    auto* combos = ComboManager::Instance();
    if (!combos) return;
    (WeaponDependent ? combos->WeaponComboEvent : combos->OverallComboEvent).Add(*this, &ComboTask::OnCombo);
    subscribedTo = combos;
}

void ComboTask::Unsubscribe() {
    if (auto* combos = subscribedTo.TryGet()) {
        // Removes from both events, since WeaponDependent is public and may have changed after
        // TaskStart.
        combos->WeaponComboEvent.Remove(*this, &ComboTask::OnCombo);
        combos->OverallComboEvent.Remove(*this, &ComboTask::OnCombo);
    }
    subscribedTo = nullptr;
}

void ComboTask::Finished() {
    Unsubscribe();
    BaseTask::Finished();
}

void ComboTask::OnCombo(const ComboManager::ComboInfo& combo) {
    auto* combos = subscribedTo.TryGet();
    if (!combos) return;
    // Any turns the weapon filter off. A wrong weapon sets the meter to 0 but leaves the best
    // chain alone.
    if (WeaponDependent && RequiredWeapon != WeaponNameList::Any && combo.WeaponNameInList != RequiredWeapon) {
        combos->UpdateComboMeter(0, "", true);
        return;
    }
    combos->UpdateComboMeter(combo.ComboMultiplier, WeaponDisplayName(combo.WeaponNameInList), false);
    if (combo.ComboMultiplier > maxComboAchieved) maxComboAchieved = combo.ComboMultiplier;
    // The exact count, whatever the best so far: the best is never reset.
    if (combo.ComboMultiplier == RequiredComboCount) Succeed();
}

std::string ComboTask::TaskStatus() const {
    return fmt::format("{}\nMax combo achieved with {}: X{}/{}", TaskText, WeaponDisplayName(RequiredWeapon),
                       maxComboAchieved, RequiredComboCount);
}

}  // namespace Game::GlobalComponent::Qwest
