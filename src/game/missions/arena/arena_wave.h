#pragma once
// The wave counter of the arena's wave runs (the number of the wave being fought, -1 while none runs), the wave
// result table and the player's best wave.
#include "engine/scene/event.h"
#include "game/missions/arena/result_table.h"

namespace Game {

class ArenaWave {
public:
    static constexpr const char* WaveKey = "WaveKey";

    static int Number();
    /// Notifies also when the number stays the same.
    static void SetNumber(int number);
    static void Next() { SetNumber(Number() + 1); }
    static void Reset() { SetNumber(-1); }
    static ResultTablePtr Table();
    static void SetTable(ResultTablePtr table);
    static PlayerInfo& WavePlayerInfo();
    static engine::Event<int>& OnNumberUpdate();
    static engine::Event<>& OnTableUpdate();
    /// Keeps a copy as the default, adds the player's best to the given table and makes it the wave table.
    static ResultTablePtr InitTable(ResultTablePtr table);
    static void UpdateTable();
    /// The end of a wave run: the wave being fought is the result.
    static void SaveCurrentValue();
};

}  // namespace Game
