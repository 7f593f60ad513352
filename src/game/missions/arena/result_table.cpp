/*
 * Keeps a bounded, sorted result table and the player's stored best. A finished run goes through
 * CheckResult, which compares it with the best and then publishes it class-wide through Last().
 * One table at a time is current, and its line changes are passed on through the shared
 * onTableUpdate event, so listeners need not follow a change of table.
 */
#include "game/missions/arena/result_table.h"

#include <algorithm>

#include "game/core/app_preferences.h"
#include "game/missions/arena/class_wide.h"

namespace Game {

using Brekko::GameModes::ResultLine;

// The bound is read from `lines` before the list is moved from, as m_MaxCount is declared ahead of
// m_ResultLines.
ResultTable::ResultTable(std::vector<ResultLine> lines, bool invers)
    : m_MaxCount(static_cast<int>(lines.size())), m_Invers(invers), m_ResultLines(std::move(lines)) {
    std::stable_sort(m_ResultLines.begin(), m_ResultLines.end(), ResultLineComparer{});
}

void ResultTable::Add(const ResultLine& line) {
    // Before the first equal result, else where the order stays.
    auto at = std::lower_bound(m_ResultLines.begin(), m_ResultLines.end(), line, ResultLineComparer{});
    m_ResultLines.insert(at, line);
    if (static_cast<int>(m_ResultLines.size()) > m_MaxCount) {
        // The worst line is last when lower is better, else first. Adding 25 to 10, 20, 30 drops
        // the 30 when inverted and the 10 otherwise; a new line that is itself the worst goes
        // straight out again.
        if (m_Invers)
            m_ResultLines.pop_back();
        else
            m_ResultLines.erase(m_ResultLines.begin());
    }
    OnLinesUpdate.Raise();
}

namespace {
struct LastRun {
    float lastResult = 0;
    bool lastIsRecord = false;
    ResultTablePtr currentTable;
    engine::Event<> onChangeLastResult;
    engine::Event<> onTableUpdate;
};
LastRun& Last() { return Arena::ClassWide<LastRun>(); }
struct TableListener {};
engine::Object& Listener() { return Arena::ClassWideOwner<TableListener>(); }
}  // namespace

PlayerInfo::PlayerInfo(std::string infoKey, float defaultValue)
    : m_InfoKey(std::move(infoKey)), m_DefaultValue(defaultValue) {}

float PlayerInfo::Value() const {
    if (m_InfoKey.empty() || !AppPreferences::HasKey(m_InfoKey)) return m_DefaultValue;
    return AppPreferences::GetFloat(m_InfoKey, m_DefaultValue);
}

void PlayerInfo::SetValue(float value) {
    if (m_InfoKey.empty()) return;
    AppPreferences::SetFloat(m_InfoKey, value);
    // Committed at once, as the save store does each write: a record shown as new must outlive a crash.
    AppPreferences::Save();
    OnValueUpdate.Raise();
}

void PlayerInfo::CheckResult(float result, bool invers) {
    const float best = Value();
    const bool record = invers ? result < best : best < result;
    // A tie is no record. Flag and best are written before SetLastResult raises its event, so its
    // listeners read both up to date.
    SetLastIsRecord(record);
    if (record) SetValue(result);
    SetLastResult(result);
}

float PlayerInfo::LastResult() { return Last().lastResult; }

void PlayerInfo::SetLastResult(float result) {
    Last().lastResult = result;
    Last().onChangeLastResult.Raise();
}

bool PlayerInfo::LastIsRecord() { return Last().lastIsRecord; }
void PlayerInfo::SetLastIsRecord(bool record) { Last().lastIsRecord = record; }
ResultTablePtr PlayerInfo::CurrentTable() { return Last().currentTable; }

void PlayerInfo::SetCurrentTable(ResultTablePtr table) {
    if (table == Last().currentTable) return;
    // Without this the old table would go on raising onTableUpdate.
    if (Last().currentTable) Last().currentTable->OnLinesUpdate.RemoveAll(&Listener());
    Last().currentTable = std::move(table);
    if (Last().currentTable) Last().currentTable->OnLinesUpdate.Add(Listener(), [] { Last().onTableUpdate.Raise(); });
    Last().onTableUpdate.Raise();
}

engine::Event<>& PlayerInfo::OnChangeLastResult() { return Last().onChangeLastResult; }
engine::Event<>& PlayerInfo::OnTableUpdate() { return Last().onTableUpdate; }

}  // namespace Game
