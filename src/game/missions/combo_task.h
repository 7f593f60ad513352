#pragma once
// A task won by a kill combo: a chain of the required length, with one weapon or any.
#include <string>

#include "game/combat/combo_manager.h"
#include "game/items/weapon_name_list.h"
#include "game/missions/qwest.h"

namespace Game::GlobalComponent::Qwest {

class ComboTask : public BaseTask {
public:
    bool WeaponDependent = true;  ///< counts the weapon's own chain, not the overall one
    WeaponNameList RequiredWeapon = WeaponNameList::Any;
    int RequiredComboCount = 10;
    int maxComboAchieved = 0;  ///< the best chain so far; kept across runs

    ~ComboTask() override { Unsubscribe(); }
    void TaskStart() override;
    void Finished() override;
    std::string TaskStatus() const override;

    void OnCombo(const ComboManager::ComboInfo& combo);

private:
    void Unsubscribe();
    engine::Ref<ComboManager> subscribedTo;
};

}  // namespace Game::GlobalComponent::Qwest
