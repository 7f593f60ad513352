/*
 * Wipes saved progress for a new game in two passes, then commits once. Run first deletes the
 * profile keys built from FixedKeyNames, then calls a table of steps, one per ProgressOwner value
 * in enum order. The table begins with defaults that mostly clear stored keys directly, and
 * SetStep lets an owner put its own function in place of its default.
 */
#include "game/core/new_game_reset.h"

#include <array>

#include "game/core/app_preferences.h"
#include "game/core/base_profile.h"

namespace Game {

namespace {

void DeleteUnprefixed(const char* key) {
    // The key is used exactly as written, without BaseProfile::FullKey, which Run applies to the
    // fixed names.
    if (AppPreferences::HasKey(key)) AppPreferences::DeleteKey(key);
}

// The order matters: "GemsPlayerInfo" is cleared with the other counters and then written again,
// so storing it first would lose the new balance. The received total is not in the cleared list
// and survives. With 120 gems received the new game starts with 120; with no stored total it
// starts with 0.
void ClearPlayerCounters() {
    for (const char* counter : {"Money", "Gems", "Experience", "LvL", "VipLvL", "UpgradePoints"})
        BaseProfile::ClearValue(std::string(counter) + "PlayerInfo");
    // A new game starts with every gem ever received.
    BaseProfile::StoreValue(BaseProfile::ResolveValue<int32_t>("AllReceivedGemsPlayerInfo", 0), "GemsPlayerInfo");
}

// Entries match ProgressOwner by position alone, so a new owner needs its step at the same place.
// A list that is too short still compiles and leaves null pointers at the end, which Run would
// call. Being built on first use, the table is ready however early SetStep is called.
std::array<NewGameReset::Step, static_cast<size_t>(ProgressOwner::Count)>& Steps() {
    static std::array<NewGameReset::Step, static_cast<size_t>(ProgressOwner::Count)> steps = {
        [] { BaseProfile::ClearArray("CompletedTrainingsArray"); },
        [] {
            BaseProfile::ClearArray("BoughtItemsKeys");
            BaseProfile::ClearArray("GemsBoughtItemsKeys");
        },
        [] { BaseProfile::ClearValue("Loadout"); },
        [] {
            BaseProfile::ClearArray("PlayerRelationsFactions");
            BaseProfile::ClearArray("PlayerRelationsValues");
        },
        ClearPlayerCounters,
        [] { DeleteUnprefixed("ChipsSurvival"); },
        [] { DeleteUnprefixed("ChipsWave"); },
        [] { DeleteUnprefixed("ArenaTutorial"); },
        [] {},
    };
    return steps;
}

}  // namespace

void NewGameReset::SetStep(ProgressOwner owner, Step step) {
    // Count is the table's size and not an owner, and a null step is refused because Run calls
    // entries unchecked. The replaced default no longer runs, so the new step has to clear the
    // stored keys as well.
    if (owner != ProgressOwner::Count && step) Steps()[static_cast<size_t>(owner)] = step;
}

void NewGameReset::Run() {
    for (const std::string& name : FixedKeyNames()) AppPreferences::DeleteKey(BaseProfile::FullKey(name));
    for (Step step : Steps()) step();
    // The removals above have no commit of their own.
    AppPreferences::Save();
}

// The spellings are part of the save format: changing one would leave the old key behind in
// existing saves.
const std::vector<std::string>& NewGameReset::StatNames() {
    static const std::vector<std::string> names = {"none",
                                                   "Health",
                                                   "HealthRegeneration",
                                                   "Stamina",
                                                   "StaminaRegeneration",
                                                   "DrivingMaxSpeed",
                                                   "CarAcceleration",
                                                   "MeleeWeaponDamage",
                                                   "MeleeWeaponAttackSpeed",
                                                   "ScatterBullets",
                                                   "SpecialWeaponDamage",
                                                   "SpecialWeaponStaminaCost",
                                                   "SuperFlySpeedMult",
                                                   "SuperFlySprintStaminaCost",
                                                   "ExplosionDamageMult",
                                                   "ExplosionForceMult",
                                                   "BulletsDefence",
                                                   "EnergyDefence",
                                                   "ExplosionsDefence",
                                                   "SpecialStat1",
                                                   "SpecialStat2",
                                                   "SpecialStat3",
                                                   "CarHealth",
                                                   "HealthPickupChance",
                                                   "BodyArmorPickupChance"};
    return names;
}

const std::vector<std::string>& NewGameReset::WeaponNames() {
    static const std::vector<std::string> names = {
        "SuperKick", "Ability",  "Any",     "None",         "Fists",   "Baton",       "Bat",         "SmallKnife",
        "Crowbar",   "GolfClub", "Knife",   "Axe",          "Glock",   "Magnum",      "DesertEagle", "Ak74",
        "M4A1",      "PKM",      "Shotgun", "ShortShotgun", "SPAS",    "Uzi",         "Launcher",    "Blaster",
        "Lasergun",  "Railgun",  "FLASH",   "RPG",          "Minigun", "PlasmaBlades"};
    return names;
}

const std::vector<std::string>& NewGameReset::FixedKeyNames() {
    // Joined once, on the first call: 25 stats, 30 weapons and 3 further names make 58. The stat
    // list is copied first, so appending does not alter the shared one.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all = StatNames();
        all.insert(all.end(), WeaponNames().begin(), WeaponNames().end());
        all.insert(all.end(), {"QwestStatus", "QwestArrow", "SkipTraining"});
        return all;
    }();
    return names;
}

}  // namespace Game
