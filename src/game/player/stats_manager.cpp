/*
 * Turns stored stat levels into the values the player has. Init makes a record current, reads each
 * entry's level from the profile and then sets up stamina from the result. SaveStat writes a level
 * and runs Init again on the current record, so a saved upgrade takes effect at once. Instance is
 * a plain pointer to that record, which therefore has to stay where it is while it is current.
 */
#include "game/player/stats_manager.h"

#include <algorithm>

#include "engine/math/math.h"
#include "game/core/base_profile.h"

namespace Game {

StatsManager* StatsManager::Instance = nullptr;

// SaveStat and GetStat use this text as the storage key, so changing a string leaves levels saved
// under the old one unread.
const char* ToString(StatsList stat) {
    switch (stat) {
        case StatsList::none:
            return "none";
        case StatsList::Health:
            return "Health";
        case StatsList::HealthRegeneration:
            return "HealthRegeneration";
        case StatsList::Stamina:
            return "Stamina";
        case StatsList::StaminaRegeneration:
            return "StaminaRegeneration";
        case StatsList::DrivingMaxSpeed:
            return "DrivingMaxSpeed";
        case StatsList::CarAcceleration:
            return "CarAcceleration";
        case StatsList::MeleeWeaponDamage:
            return "MeleeWeaponDamage";
        case StatsList::MeleeWeaponAttackSpeed:
            return "MeleeWeaponAttackSpeed";
        case StatsList::ScatterBullets:
            return "ScatterBullets";
        case StatsList::SpecialWeaponDamage:
            return "SpecialWeaponDamage";
        case StatsList::SpecialWeaponStaminaCost:
            return "SpecialWeaponStaminaCost";
        case StatsList::SuperFlySpeedMult:
            return "SuperFlySpeedMult";
        case StatsList::SuperFlySprintStaminaCost:
            return "SuperFlySprintStaminaCost";
        case StatsList::ExplosionDamageMult:
            return "ExplosionDamageMult";
        case StatsList::ExplosionForceMult:
            return "ExplosionForceMult";
        case StatsList::BulletsDefence:
            return "BulletsDefence";
        case StatsList::EnergyDefence:
            return "EnergyDefence";
        case StatsList::ExplosionsDefence:
            return "ExplosionsDefence";
        case StatsList::SpecialStat1:
            return "SpecialStat1";
        case StatsList::SpecialStat2:
            return "SpecialStat2";
        case StatsList::SpecialStat3:
            return "SpecialStat3";
        case StatsList::CarHealth:
            return "CarHealth";
        case StatsList::HealthPickupChance:
            return "HealthPickupChance";
        case StatsList::BodyArmorPickupChance:
            return "BodyArmorPickupChance";
    }
    // Reached by a number that is not in the enum, such as 30.
    return "";
}

float StatsMas::ActualValue() const {
    // Has to come before the clamp, whose upper bound would be -1 for an empty table, below its
    // lower bound of 0.
    if (values.empty()) return 0;
    // A table shorter than the level reached repeats its last value.
    const int index = std::clamp(SpentPoints, 0, static_cast<int>(values.size()) - 1);
    return values[index];
}

// A copy is a new record: only Init makes it the current one.
StatsManager::StatsManager(const StatsManager& o)
    : TimeForFullStaminaRegeneration(o.TimeForFullStaminaRegeneration),
      stamina(o.stamina),
      upgradeValues(o.upgradeValues) {}

// Leaves Instance as it is: assigning to the current record changes its contents, and it stays
// current.
StatsManager& StatsManager::operator=(const StatsManager& o) {
    TimeForFullStaminaRegeneration = o.TimeForFullStaminaRegeneration;
    stamina = o.stamina;
    upgradeValues = o.upgradeValues;
    return *this;
}

StatsManager::~StatsManager() {
    // Copies come and go without touching the pointer; only the end of the current record clears
    // it.
    if (Instance == this) Instance = nullptr;
}

void StatsManager::Init() {
    Instance = this;
    // Levels go first, since UpdateStats works out stamina from the SpentPoints read here.
    UpdateSpentPoints();
    UpdateStats();
}

void StatsManager::SaveStat(StatsList stat, int value) {
    // Stored before Init, which reads the level back. Without a current record the level is still
    // saved and is picked up by the next Init.
    BaseProfile::StoreValue<int32_t>(value, ToString(stat));
    if (Instance) Instance->Init();
}

int StatsManager::GetStat(StatsList stat) {
    // The limit is applied on reading, so a stored 7 counts as 5 and a stored -1 as 0.
    return std::clamp(BaseProfile::ResolveValue<int32_t>(ToString(stat), 0), 0, StatsMas::MaxLevel);
}

void StatsManager::UpdateSpentPoints() {
    for (auto& s : upgradeValues) s.SpentPoints = GetStat(s.stat);
}

void StatsManager::UpdateStats() {
    const float v = GetPlayerStat(StatsList::Stamina);
    stamina.Setup(v, v);
    // A stamina of 120 with 60 s to fill gives 2 per second. A time of zero or less turns
    // regeneration off.
    stamina.RegenPerSecond = TimeForFullStaminaRegeneration > 0 ? v / TimeForFullStaminaRegeneration : 0.0f;
}

float StatsManager::GetPlayerStat(StatsList stat) const {
    float value = 0;
    for (const auto& s : upgradeValues)
        if (s.stat == stat) value = s.ActualValue();
    return value;
}

}  // namespace Game
