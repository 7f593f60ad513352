#pragma once
// The clock of a survival run in game time (which stops while the game is paused), the survival result table and
// the player's best time.
#include "engine/scene/event.h"
#include "game/missions/arena/result_table.h"

namespace Game {

class SurvivalTimer {
public:
    static constexpr const char* SurvivalKey = "SurvivalKey";

    static void Start();
    /// Seconds run; a run longer than 0 s is recorded as a result. 0 when the clock was stopped.
    static float Stop();
    static bool IsStarted();
    static double StartedTime();
    /// Seconds since the start while a run goes, else 0.
    static float CurrentTime();
    /// Whole seconds since the start while a run goes, else 0.
    static int CurrentTimeToInt();
    static ResultTablePtr Table();
    static void SetTable(ResultTablePtr table);
    static PlayerInfo& SurvivalPlayerInfo();
    static engine::Event<>& OnTableUpdate();
    static ResultTablePtr InitTable(ResultTablePtr table);
    static void UpdateTable();
    static void ResultHandler(float seconds);
};

/// The zombie poison of a survival run, in seconds; full at `ActivateValue`.
class ZombiePosionTimer {
public:
    static float Value();
    /// Clamped to 0 ... ActivateValue; raises OnActivate or OnDeactivate when the fullness changes.
    static void SetValue(float value);
    static float ActivateValue();
    static void SetActivateValue(float value);
    static bool Activate();
    static void SetActivate(bool full);
    static engine::Event<>& OnActivate();
    static engine::Event<>& OnDeactivate();
};

}  // namespace Game
