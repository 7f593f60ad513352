/*
 * Counts chained kills and tells listeners about two chains: one over all kills, one over kills
 * with the same weapon. Each player kill reaches ComboCount, which updates both chains and raises
 * their events; FrameStep ends the chains and hides the meter once the time window has run out,
 * and the player's death ends them at once. Both chains share previousKillTime and previousWeapon,
 * where a weapon of None marks a fresh start. OnStart has to run first, since it subscribes to the
 * kills and sets the window.
 */
#include "game/combat/combo_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/combat/weapon_controller.h"
#include "game/core/quality_manager.h"
#include "game/npc/entity_manager.h"
#include "game/player/player.h"
#include "game/player/player_die_manager.h"
#include "game/player/player_interactions_manager.h"
#include "game/player/player_manager.h"
#include "game/vehicles/vehicle_status.h"

namespace Game {

namespace {
constexpr float kMeterGone = 0.001f;  ///< s of window left below which the meter goes

ComboManager*& Registered() {
    static ComboManager* instance = nullptr;
    static bool hooked = false;
    // The reset callback is registered once, on first use. It captures nothing and reaches the
    // pointer by calling Registered again, when hooked is already true.
    if (!hooked) {
        hooked = true;
        engine::Engine::RegisterStaticReset([] { Registered() = nullptr; });
    }
    return instance;
}

float Now() { return static_cast<float>(engine::Time::GameTime()); }

bool InVehicle() {
    auto* interactions = PlayerInteractionsManager::Instance.TryGet();
    return interactions && interactions->inVehicle;
}
}  // namespace

const char* WeaponDisplayName(WeaponNameList name) {
    // Indexed by the enum's numeric value, so the order here must follow WeaponNameList.
    static constexpr const char* kNames[] = {
        "Fists",   "Baton",        "Bat",    "SmallKnife",  "Crowbar",     "GolfClub", "Knife",
        "Axe",     "Glock",        "Magnum", "DesertEagle", "Ak74",        "M4A1",     "PKM",
        "Shotgun", "ShortShotgun", "SPAS",   "Uzi",         "Launcher",    "Blaster",  "Lasergun",
        "Railgun", "FLASH",        "RPG",    "Minigun",     "PlasmaBlades"};
    switch (name) {
        case WeaponNameList::SuperKick:
            return "SuperKick";
        case WeaponNameList::Ability:
            return "Ability";
        case WeaponNameList::Any:
            return "Any";
        case WeaponNameList::None:
            return "None";
        default:
            break;
    }
    // A negative value becomes huge as size_t, so the one bound check catches it as well.
    const auto i = static_cast<size_t>(name);
    return i < std::size(kNames) ? kNames[i] : "None";
}

ComboManager* ComboManager::Instance() { return Registered(); }

void ComboManager::OnCreate() { Registered() = this; }

void ComboManager::OnDestroy() {
    // If another manager has registered since, its registration stays.
    if (Registered() == this) Registered() = nullptr;
}

void ComboManager::OnStart() {
    if (DebugLog) engine::Log::Info("Combo manager started");
    EntityManager::Instance().PlayerKillEvent.Add(*this, &ComboManager::ComboCount);
    if (auto* deaths = PlayerDieManager::Instance()) deaths->PlayerDiedEvent.Add(*this, &ComboManager::OnPlayerDie);
    auto* manager = PlayerManager::Instance.TryGet();
    if (Player* player = manager ? manager->Player.TryGet() : nullptr)
        weaponController = player->Owner().Get<WeaponController>();
    if (AutoCalculateMaxTime) {
        const int pedestrians = QualityManager::CountPedestrians();
        // The quotient is whole, so part seconds are lost before AutoCalculateMult applies. A
        // count of 0 gives a window of 0 instead of a division by zero.
        const int quotient = pedestrians == 0 ? 0 : kWindowPerPedestrians / pedestrians;
        MaxTimeBetweenKills = AutoCalculateMult * static_cast<float>(quotient);
    }
    // Kill counting and the meter read this copy, so changing MaxTimeBetweenKills later has no
    // effect on them.
    maxTimeBetweenKills = MaxTimeBetweenKills;
    if (ComboPanel && ComboMeterText && ComboMeterSlider)
        ShowMeter(false);
    else
        engine::Log::Warning("Some components of ComboManager was NOT be seted. It's may cause some problems.");
}

void ComboManager::ComboCount(HitEntity& victim) {
    // Destroyed vehicles neither extend a chain nor refresh its window.
    if (dynamic_cast<Vehicle::VehicleStatus*>(&victim)) return;
    const float now = Now();
    // With a window of 5, a kill at 14 after one at 10 counts. After a reset previousWeapon is
    // None, which lets the first kill count whatever the gap.
    const bool counted = now - previousKillTime <= maxTimeBetweenKills || previousWeapon == WeaponNameList::None;
    WeaponNameList weapon = WeaponNameList::None;
    if (counted) {
        // An ability recorded on the victim takes precedence over the weapon in hand.
        weapon = victim.KilledByAbillity;
        if (weapon == WeaponNameList::None)
            if (const Weapon* w = weaponController ? weaponController->CurrentWeapon() : nullptr)
                weapon = w->WeaponNameInList;
        overallComboInfo = {weapon, overallComboInfo.ComboMultiplier + 1, &victim};
        // Compares with the previous kill's weapon, so previousWeapon may only be updated
        // afterwards. Bat, Bat, Axe gives 1, 2, 1 here and 1, 2, 3 overall.
        weaponComboInfo = {weapon, weapon == previousWeapon ? weaponComboInfo.ComboMultiplier + 1 : 1, &victim};
    }
    previousKillTime = now;
    previousWeapon = weapon;
    OverallComboEvent.Raise(overallComboInfo);
    // In a vehicle the weapon chain still advances; only its event is held back.
    if (!InVehicle()) WeaponComboEvent.Raise(weaponComboInfo);
    if (DebugLog) Log(victim);
}

void ComboManager::Log(const HitEntity& victim) const {
    engine::Log::Info("{} killed. X{} overallCOMBO by {}", victim.Owner().Name(), overallComboInfo.ComboMultiplier,
                      WeaponDisplayName(overallComboInfo.WeaponNameInList));
    engine::Log::Info("{} killed. X{} weaponCOMBO by {}", victim.Owner().Name(), weaponComboInfo.ComboMultiplier,
                      WeaponDisplayName(weaponComboInfo.WeaponNameInList));
}

void ComboManager::OnPlayerDie(double) { ResetAllCombos(); }

void ComboManager::ResetWeaponCombo() {
    // Clearing this as well lets the next kill count as the first of a new chain. LastVictim keeps
    // its old value.
    previousWeapon = WeaponNameList::None;
    weaponComboInfo.WeaponNameInList = WeaponNameList::None;
    weaponComboInfo.ComboMultiplier = 0;
}

void ComboManager::ResetOverallCombo() {
    previousWeapon = WeaponNameList::None;
    overallComboInfo.WeaponNameInList = WeaponNameList::None;
    overallComboInfo.ComboMultiplier = 0;
}

// Raises no combo event, so listeners are not told that the chains ended.
void ComboManager::ResetAllCombos() {
    UpdateComboMeter(0, "", true);
    ResetWeaponCombo();
    ResetOverallCombo();
}

float ComboManager::KillingDellay() const { return Now() - previousKillTime; }

// A kill at 10 with a window of 5 leaves 2 at time 13; past 15 the result stays at 0.
float ComboManager::TimeLeft() const { return std::max(0.0f, previousKillTime + maxTimeBetweenKills - Now()); }

void ComboManager::FrameStep() {
    if (Now() - previousKillTime > maxTimeBetweenKills) {
        ResetWeaponCombo();
        ResetOverallCombo();
    }
    const float left = TimeLeft();
    if (left <= kMeterGone && previousKillTime != 0) {
        UpdateComboMeter(0, "", true);
        // Zero marks that no kill is pending, so the meter is switched off once and not on every
        // frame.
        previousKillTime = 0;
    }
    // The slider shows the share of the window left, 2 s of 5 being 0.4, and is skipped while
    // hidden. A window of 0 shows 0 instead of dividing by it.
    if (auto* slider = ComboMeterSlider.TryGet(); slider && slider->Owner().ActiveInHierarchy())
        slider->SetValueWithoutNotify(maxTimeBetweenKills > 0 ? left / maxTimeBetweenKills : 0);
}

void ComboManager::ShowMeter(bool on) {
    if (auto* p = ComboPanel.TryGet()) p->SetActive(on);
    if (auto* t = ComboMeterText.TryGet()) t->Owner().SetActive(on);
    if (auto* s = ComboMeterSlider.TryGet()) s->Owner().SetActive(on);
}

void ComboManager::UpdateComboMeter(int multiplier, const std::string& weaponName, bool turnOff) {
    // All three parts must be present, because the text is used below without a further check.
    if (!ComboPanel || !ComboMeterText || !ComboMeterSlider) return;
    if (turnOff) {
        ShowMeter(false);
        ComboMeterText->SetText("");
    } else {
        // Only showing is held back by the cooldown; switching off goes through at once.
        if (Now() - previousComboMeterUpdateTime < ComboMeterUpdateCooldown) return;
        ShowMeter(true);
        ComboMeterText->SetText("X" + std::to_string(multiplier) + " COMBO with " + weaponName);
    }
    // Switching off stamps the time too, so a request to show the meter within the cooldown after
    // that is dropped.
    previousComboMeterUpdateTime = Now();
}

void CombosPlaceholder::OnStart() {
    // Without a registered manager the object keeps its current parent.
    if (auto* manager = ComboManager::Instance()) Owner().SetParent(&manager->Owner(), true);
}

}  // namespace Game
