#pragma once
// Listens to a combo (a special weapon's own chain, or the overall one for a carrier object) and starts the combo
// buffs of every trigger whose multiplier the chain has reached. A finisher ends the others and blocks combos for
// its duration; the player's death and every get-in or get-out of a vehicle stop all effects.
#include <vector>

#include "engine/scene/component.h"
#include "game/combat/combo_manager.h"

namespace Game {

class Weapon;

class SpecialWeaponComboController : public engine::Component {
public:
    struct ComboEffectTrigger {
        int ComboTriggerMultiplier = 1;
        std::vector<engine::Ref<ComboManager::BaseComboEffect>> ComboEffects;
    };

    bool DebugLog = false;
    bool WeaponDependent = true;  ///< the linked weapon's chain; else the overall chain
    engine::Ref<Weapon> LinkedWeapon;
    std::vector<ComboEffectTrigger> comboEffectTriggers;
    bool comboAllowed = true;
    float stopCDTime = 0;  ///< game time at which a finisher's block ends; 0 = none

    void OnCombo(const ComboManager::ComboInfo& info);
    void StopAllEffects();
    /// Blocks combos for `coolDown` seconds from now.
    void DisallowCombo(float coolDown);
    void OnPlayerDie(double deathTime);
    void OnPlayerEnterVehicle(bool isIn);

protected:
    void OnStart() override;
    void FrameStep() override;

private:
    std::string MeterName(const ComboManager::ComboInfo& info) const;
    void HideMeter() const;
    bool HeldByPlayer() const;
};

}  // namespace Game
