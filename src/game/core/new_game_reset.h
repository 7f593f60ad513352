#pragma once
// What a new game wipes beyond the fixed progress keys: each owner's own keys, cleared in a fixed order.
// Every step starts with the keys its owner is known to keep; an owner with live state replaces its step.
#include <string>
#include <vector>

namespace Game {

enum class ProgressOwner {
    CompletedTrainings,  ///< the array "CompletedTrainingsArray"
    BoughtItems,         ///< the arrays "BoughtItemsKeys", "GemsBoughtItemsKeys"; their values stay
    Loadout,             ///< the record "Loadout"
    PlayerRelations,     ///< the arrays "PlayerRelationsFactions", "PlayerRelationsValues"
    PlayerInfo,          ///< the player counters but the four lifetime totals
    SurvivalChips,       ///< unprefixed "ChipsSurvival"
    WaveChips,           ///< unprefixed "ChipsWave"
    ArenaTutorial,       ///< unprefixed "ArenaTutorial"
    AmmoReserves,        ///< the kept rounds of each ammunition kind; its owner gives the step
    Count
};

class NewGameReset {
public:
    using Step = void (*)();
    static void SetStep(ProgressOwner owner, Step step);
    /// Removes the fixed progress keys, then runs the owners' steps in order.
    static void Run();
    /// The names whose prefixed keys a new game removes first: stats, old weapon flags, quest profile, training.
    static const std::vector<std::string>& FixedKeyNames();
    /// The saved names of the stats, "none" first, in declaration order.
    static const std::vector<std::string>& StatNames();
    /// The names of the weapons, each the key of an old save's ownership flag, in declaration order.
    static const std::vector<std::string>& WeaponNames();
};

}  // namespace Game
