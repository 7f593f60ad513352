#pragma once
// The player's upgradable stats: a six-value table per stat on the player template, indexed by the stat's
// stored level 0 to 5.
#include <string>
#include <vector>

#include "game/player/character_stat.h"
#include "game/player/stats_list.h"

namespace Game {

struct StatsMas {
    static constexpr int MaxLevel = 5;

    std::string name;
    StatsList stat = StatsList::none;
    std::vector<float> values = std::vector<float>(MaxLevel + 1, 0.0f);  ///< the value at levels 0 to 5
    int SpentPoints = 0;                                                 ///< the stat's level as last read

    float ActualValue() const;
};

class StatsManager {
public:
    /// The current player's record: the last one initialised, until it goes.
    static StatsManager* Instance;

    int TimeForFullStaminaRegeneration = 60;  ///< seconds for an empty stamina bar to fill
    CharacterStat stamina{"Stamina", 100, 0};
    std::vector<StatsMas> upgradeValues;

    StatsManager() = default;
    StatsManager(const StatsManager& o);
    StatsManager& operator=(const StatsManager& o);
    ~StatsManager();

    void Init();
    /// Stores a stat level, then refreshes the current player's record.
    static void SaveStat(StatsList stat, int value);
    /// The stored level, 0 when missing, kept within 0..5.
    static int GetStat(StatsList stat);
    void UpdateSpentPoints();
    void UpdateStats();
    /// The value of the last entry for the stat; 0 when none.
    float GetPlayerStat(StatsList stat) const;
};

}  // namespace Game
