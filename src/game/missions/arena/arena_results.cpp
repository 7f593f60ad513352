/*
 * Keeps the arena's wave number, survival clock and poison gauge, and builds the result tables for
 * the first two. Each mode has one class-wide state object behind its static methods, so all
 * callers share it. A finished run goes through CheckResult first, then the table is rebuilt from
 * the kept default plus the player's line, and the rebuilt table becomes the current one.
 * InitTable has to run before that, since without a default there is nothing to rebuild from.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/time.h"
#include "game/missions/arena/arena_wave.h"
#include "game/missions/arena/class_wide.h"
#include "game/missions/arena/survival_timer.h"

namespace Game {

using Brekko::GameModes::ResultLine;

namespace {

/// One mode's table: the authored default, the refreshed table and the stored best.
struct ModeTables {
    ResultTablePtr resultTable;
    // Taken from the authored lines before the player's line is added, so repeated rebuilds do not
    // pile up player lines.
    ResultTablePtr defaultTable;
    // Created on first use with the key passed then; later keys are ignored, so one ModeTables
    // must stay with one key.
    std::optional<PlayerInfo> info;
    engine::Event<> onTableUpdate;

    PlayerInfo& Info(const char* key) {
        if (!info) info.emplace(key, 0.0f);
        return *info;
    }
    void SetTable(ResultTablePtr table) {
        // Compares pointers, not contents: setting the same table again raises no event even if
        // its lines have changed.
        if (table == resultTable) return;
        resultTable = std::move(table);
        onTableUpdate.Raise();
    }
    void Update(const char* key) {
        if (!defaultTable) return;
        // A new object each time, so a table pointer fetched earlier still shows the old lines;
        // fetch it again on onTableUpdate.
        resultTable = std::make_shared<ResultTable>(defaultTable->ResultLines(), defaultTable->IsInvers());
        resultTable->Add({PlayerInfo::PlayerName(), Info(key).Value()});
        onTableUpdate.Raise();
    }
    void KeepDefault(const ResultTable& table) {
        defaultTable = std::make_shared<ResultTable>(table.ResultLines(), table.IsInvers());
    }
};

struct WaveState {
    int number = -1;
    ModeTables tables;
    engine::Event<int> onNumberUpdate;
};
WaveState& Wave() { return Arena::ClassWide<WaveState>(); }

struct ClockState {
    // Kept as double so that the subtraction happens before narrowing. Around 100000 seconds a
    // float moves in steps of about 0.008.
    double startedTime = 0;
    bool isStarted = false;
    ModeTables tables;
};
ClockState& Clock() { return Arena::ClassWide<ClockState>(); }

struct PoisonState {
    float value = 0;
    float activateValue = 0;
    bool activate = false;
    engine::Event<> onActivate;
    engine::Event<> onDeactivate;
};
PoisonState& Poison() { return Arena::ClassWide<PoisonState>(); }

}  // namespace

// --- waves

int ArenaWave::Number() { return Wave().number; }

void ArenaWave::SetNumber(int number) {
    // Stored before the event, so a listener that calls Number() gets the new value. The event is
    // raised even when the number is unchanged.
    Wave().number = number;
    Wave().onNumberUpdate.Raise(number);
}

ResultTablePtr ArenaWave::Table() { return Wave().tables.resultTable; }
void ArenaWave::SetTable(ResultTablePtr table) { Wave().tables.SetTable(std::move(table)); }
PlayerInfo& ArenaWave::WavePlayerInfo() { return Wave().tables.Info(WaveKey); }
engine::Event<int>& ArenaWave::OnNumberUpdate() { return Wave().onNumberUpdate; }
engine::Event<>& ArenaWave::OnTableUpdate() { return Wave().tables.onTableUpdate; }

ResultTablePtr ArenaWave::InitTable(ResultTablePtr table) {
    if (!table) return nullptr;
    // Must precede the Add below, which changes the caller's own table.
    Wave().tables.KeepDefault(*table);
    table->Add({PlayerInfo::PlayerName(), WavePlayerInfo().Value()});
    SetTable(table);
    return table;
}

void ArenaWave::UpdateTable() { Wave().tables.Update(WaveKey); }

void ArenaWave::SaveCurrentValue() {
    // The result is checked in before the rebuild, because UpdateTable reads the player's value
    // back from the same PlayerInfo.
    WavePlayerInfo().CheckResult(static_cast<float>(Number()), false);
    UpdateTable();
    PlayerInfo::SetCurrentTable(Table());
}

// --- the survival clock

void SurvivalTimer::Start() {
    // Starting a running clock again moves its start and drops the earlier stretch without
    // recording it.
    Clock().startedTime = engine::Time::GameTime();
    Clock().isStarted = true;
}

float SurvivalTimer::Stop() {
    if (!Clock().isStarted) return 0;
    // Cleared first, so a second Stop returns 0 and records nothing.
    Clock().isStarted = false;
    const auto elapsed = static_cast<float>(engine::Time::GameTime() - Clock().startedTime);
    if (elapsed > 0) ResultHandler(elapsed);
    return elapsed;
}

bool SurvivalTimer::IsStarted() { return Clock().isStarted; }
double SurvivalTimer::StartedTime() { return Clock().startedTime; }

// Reads 0 once stopped; the final time is available only as Stop's return value.
float SurvivalTimer::CurrentTime() {
    return Clock().isStarted ? static_cast<float>(engine::Time::GameTime() - Clock().startedTime) : 0.0f;
}

int SurvivalTimer::CurrentTimeToInt() {
    const double elapsed = engine::Time::GameTime() - Clock().startedTime;
    return Clock().isStarted && elapsed > 0 ? static_cast<int>(std::floor(elapsed)) : 0;
}

ResultTablePtr SurvivalTimer::Table() { return Clock().tables.resultTable; }
void SurvivalTimer::SetTable(ResultTablePtr table) { Clock().tables.SetTable(std::move(table)); }
PlayerInfo& SurvivalTimer::SurvivalPlayerInfo() { return Clock().tables.Info(SurvivalKey); }
engine::Event<>& SurvivalTimer::OnTableUpdate() { return Clock().tables.onTableUpdate; }

ResultTablePtr SurvivalTimer::InitTable(ResultTablePtr table) {
    if (!table) return nullptr;
    Clock().tables.KeepDefault(*table);
    // Listeners are told twice: here for the rebuilt table, then by SetTable for the given one.
    UpdateTable();
    SetTable(table);  // the given table replaces the one just built, without the player's line
    return table;
}

void SurvivalTimer::UpdateTable() { Clock().tables.Update(SurvivalKey); }

void SurvivalTimer::ResultHandler(float seconds) {
    // Whole seconds count: 75.8 is entered as 75.
    SurvivalPlayerInfo().CheckResult(std::floor(seconds), false);
    UpdateTable();
    PlayerInfo::SetCurrentTable(Table());
}

// --- poison

float ZombiePosionTimer::Value() { return Poison().value; }

// Events mark crossings only. With an activate value of 10, setting 12 stores 10 and raises
// onActivate, setting 11 next raises nothing, and setting 4 raises onDeactivate.
void ZombiePosionTimer::SetValue(float value) {
    PoisonState& p = Poison();
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    p.value = std::clamp(value, 0.0f, std::max(0.0f, p.activateValue));
    const bool full = p.value == p.activateValue;
    if (full == p.activate) return;
    p.activate = full;
    if (full)
        p.onActivate.Raise();
    else
        p.onDeactivate.Raise();
}

float ZombiePosionTimer::ActivateValue() { return Poison().activateValue; }
// Only stores the threshold; the gauge is compared with it at the next SetValue.
void ZombiePosionTimer::SetActivateValue(float value) { Poison().activateValue = value; }
bool ZombiePosionTimer::Activate() { return Poison().activate; }
// Changes the flag without an event, and the next SetValue measures its crossing against it.
void ZombiePosionTimer::SetActivate(bool full) { Poison().activate = full; }
engine::Event<>& ZombiePosionTimer::OnActivate() { return Poison().onActivate; }
engine::Event<>& ZombiePosionTimer::OnDeactivate() { return Poison().onDeactivate; }

}  // namespace Game
