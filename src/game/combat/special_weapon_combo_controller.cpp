/*
 * Turns combo events into running buffs and a combo meter, and closes the gate for a while after a
 * finisher. OnStart hooks the callbacks up, OnCombo does the work for each event, and FrameStep
 * reopens the gate when its time is over. The two share comboAllowed, the gate itself, and
 * stopCDTime, the game time at which it opens again.
 */
#include "game/combat/special_weapon_combo_controller.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/combat/combo_buffs.h"
#include "game/combat/weapon.h"
#include "game/player/player.h"
#include "game/player/player_die_manager.h"
#include "game/player/player_manager.h"

namespace Game {

namespace {
float Now() { return static_cast<float>(engine::Time::GameTime()); }
}  // namespace

void SpecialWeaponComboController::OnStart() {
    if (auto* combos = ComboManager::Instance()) {
        // The controller listens to one of the two chains, chosen once here; changing
        // WeaponDependent later does not move the subscription.
        auto& event = WeaponDependent ? combos->WeaponComboEvent : combos->OverallComboEvent;
        event.Add(*this, &SpecialWeaponComboController::OnCombo);
    }
    // A weapon set beforehand wins over one on the same object. With neither, combos are blocked
    // with no end time, so FrameStep does not lift the block.
    if (WeaponDependent && !LinkedWeapon) {
        LinkedWeapon = Owner().Get<Weapon>();
        if (!LinkedWeapon) {
            comboAllowed = false;
            if (DebugLog) engine::Log::Error("Не выставленно комбо-оружие! Комбо заблокированно!");
        }
    }
    if (auto* deaths = PlayerDieManager::Instance())
        deaths->PlayerDiedEvent.Add(*this, &SpecialWeaponComboController::OnPlayerDie);
    auto* players = PlayerManager::Instance.TryGet();
    if (Player* player = players ? players->Player.TryGet() : nullptr) {
        // The player holds one callback: chain onto whatever listens already.
        engine::Ref<SpecialWeaponComboController> self = this;
        // The previous callback is kept by value and runs first. The controller is held through a
        // reference that is tested on each call, as the player may keep this callback longer than
        // the controller lives.
        player->PlayerGetInOutVehicleEvent = [before = player->PlayerGetInOutVehicleEvent, self](bool isIn) {
            if (before) before(isIn);
            if (auto* controller = self.TryGet()) controller->OnPlayerEnterVehicle(isIn);
        };
    }
}

// For a weapon's own chain the linked weapon's custom name comes first, then its display name; the
// overall chain shows the weapon that the event reports.
std::string SpecialWeaponComboController::MeterName(const ComboManager::ComboInfo& info) const {
    if (!WeaponDependent) return WeaponDisplayName(info.WeaponNameInList);
    const Weapon* weapon = LinkedWeapon.TryGet();
    if (!weapon) return WeaponDisplayName(info.WeaponNameInList);
    return weapon->Name.empty() ? WeaponDisplayName(weapon->WeaponNameInList) : weapon->Name;
}

bool SpecialWeaponComboController::HeldByPlayer() const {
    if (!WeaponDependent) return true;
    const Weapon* weapon = LinkedWeapon.TryGet();
    const HitEntity* owner = weapon ? weapon->WeaponOwner().TryGet() : nullptr;
    auto* players = PlayerManager::Instance.TryGet();
    // A weapon without an owner counts as the player's; only a known owner who is someone else
    // makes this false.
    return !owner || (players && owner == players->Player.TryGet());
}

void SpecialWeaponComboController::HideMeter() const {
    if (auto* combos = ComboManager::Instance()) combos->UpdateComboMeter(0, "", true);
}

void SpecialWeaponComboController::OnCombo(const ComboManager::ComboInfo& info) {
    // A holstered weapon's controller keeps quiet, or it would hide the meter that the weapon in hand shows; so
    // does one in a passer-by's hands, as combos are the player's.
    if (!Owner().ActiveInHierarchy() || !HeldByPlayer()) return;
    const Weapon* weapon = LinkedWeapon.TryGet();
    const bool ours = !WeaponDependent || (weapon && info.WeaponNameInList == weapon->WeaponNameInList);
    // Unlike the silent return above, a blocked combo or one with another weapon clears the meter.
    if (!comboAllowed || !ours) {
        HideMeter();
        return;
    }
    const std::string name = MeterName(info);
    if (DebugLog)
        engine::Log::Info("X{} COMBO with {}!", info.ComboMultiplier, WeaponDisplayName(info.WeaponNameInList));
    if (auto* combos = ComboManager::Instance()) combos->UpdateComboMeter(info.ComboMultiplier, name, false);
    for (ComboEffectTrigger& trigger : comboEffectTriggers) {
        // Thresholds are cumulative and tested on each event: at a multiplier of 3 the triggers
        // for 1, 2 and 3 start their effects, and one for 4 waits.
        if (trigger.ComboTriggerMultiplier > info.ComboMultiplier) continue;
        for (auto& e : trigger.ComboEffects) {
            auto* effect = e.TryGet();
            if (!effect) continue;
            if (effect->IsFinisher) {
                // Everything is stopped before the finisher starts, as the sweep includes the
                // finisher itself. With a duration of 8 s at game time 100, the gate opens again
                // at 108.
                StopAllEffects();
                stopCDTime = Now() + effect->EffectDuration;
                comboAllowed = false;
            }
            effect->StartEffect(info);
        }
    }
}

void SpecialWeaponComboController::StopAllEffects() {
    // Goes through all listed effects, whether or not their trigger was reached, so StopEffect is
    // also called on effects that were not started.
    for (ComboEffectTrigger& trigger : comboEffectTriggers)
        for (auto& e : trigger.ComboEffects)
            if (auto* effect = e.TryGet()) effect->StopEffect();
}

void SpecialWeaponComboController::DisallowCombo(float coolDown) {
    // Replaces the end of a block already under way, so a shorter cool-down also shortens it.
    // Running effects are left alone.
    stopCDTime = Now() + coolDown;
    comboAllowed = false;
}

void SpecialWeaponComboController::OnPlayerDie(double) { StopAllEffects(); }

void SpecialWeaponComboController::OnPlayerEnterVehicle(bool) { StopAllEffects(); }

void SpecialWeaponComboController::FrameStep() {
    // An end time of 0 means that no timed block is pending. It is cleared below, so the reopening
    // happens once per block.
    if (stopCDTime == 0 || Now() < stopCDTime) return;
    stopCDTime = 0;
    comboAllowed = true;
    if (auto* combos = ComboManager::Instance()) {
        // The chain starts afresh after the block, and the meter is hidden to match.
        combos->ResetWeaponCombo();
        combos->UpdateComboMeter(0, "", true);
    }
}

}  // namespace Game
