#pragma once
// Result tables: a bounded, sorted list of named results mixing authored competitors with the player's own line,
// and the stored bests behind them.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/config_asset.h"
#include "engine/scene/event.h"

namespace Brekko::GameModes {

struct ResultLine {
    std::string Name;
    float Result = 0;
};

}  // namespace Brekko::GameModes

namespace Game {

/// Always sorted by result, smallest first; never longer than the lines it was made with.
class ResultTable {
public:
    /// Orders lines by result alone.
    struct ResultLineComparer {
        bool operator()(const Brekko::GameModes::ResultLine& a, const Brekko::GameModes::ResultLine& b) const {
            return a.Result < b.Result;
        }
    };

    ResultTable(std::vector<Brekko::GameModes::ResultLine> lines, bool invers);

    std::vector<Brekko::GameModes::ResultLine> ResultLines() const { return m_ResultLines; }
    bool IsInvers() const { return m_Invers; }
    int MaxCount() const { return m_MaxCount; }
    /// Inserts in order (before an equal result), then drops the worst line when over the bound.
    void Add(const Brekko::GameModes::ResultLine& line);
    engine::Event<> OnLinesUpdate;

private:
    int m_MaxCount = 0;
    bool m_Invers = false;
    std::vector<Brekko::GameModes::ResultLine> m_ResultLines;
};

using ResultTablePtr = std::shared_ptr<ResultTable>;

/// A stored best under a preferences key, and the class-wide result of the last run.
class PlayerInfo {
public:
    static constexpr const char* m_PlayerName = "Player";

    PlayerInfo(std::string infoKey, float defaultValue);

    float Value() const;
    /// An empty key stores nothing.
    void SetValue(float value);
    /// Records the run's result and keeps it as the best when it beats the stored one.
    void CheckResult(float result, bool invers);
    engine::Event<> OnValueUpdate;

    static const char* PlayerName() { return m_PlayerName; }
    static float LastResult();
    static void SetLastResult(float result);
    static bool LastIsRecord();
    static void SetLastIsRecord(bool record);
    static ResultTablePtr CurrentTable();
    /// Follows the new table's line changes; writing the current table again does nothing.
    static void SetCurrentTable(ResultTablePtr table);
    static engine::Event<>& OnChangeLastResult();
    static engine::Event<>& OnTableUpdate();

private:
    std::string m_InfoKey;
    float m_DefaultValue = 0;
};

}  // namespace Game

namespace Brekko::GameModes {

/// The authored competitors of one mode.
class ResultTableObject : public engine::ConfigAsset {
public:
    bool m_Invers = false;  ///< lower results are better
    std::vector<ResultLine> m_ResultLines;

    Game::ResultTablePtr GetResultTable() const { return std::make_shared<Game::ResultTable>(m_ResultLines, m_Invers); }
};

}  // namespace Brekko::GameModes
