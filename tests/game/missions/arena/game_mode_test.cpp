// The game-mode manager and its facade: interpreter sets, activation, hand-over between managers.
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "game/missions/arena/arena_fixture.h"
#include "game/missions/arena/game_mode.h"

using Brekko::GameModes::GameMode;
using Brekko::GameModes::Rule;
using Brekko::GameModes::RuleInterpreter;
using Game::GameModeManager;
using Game::Manager;

namespace {

// Drives GameModeManager objects, directly and through the static Manager facade, through mode
// changes, activation, restart, final and destruction, and checks which calls reach the rule
// interpreters and in what order. The recorders write "action name" strings into one shared list,
// which outlives a single test, so SetUp empties it before each one. Tests also empty it midway to
// leave out calls they have already covered, such as the begins of an activation. Counters
// subscribed to the events show how often each event is raised.
std::vector<std::string> g_calls;

class Recorder : public RuleInterpreter {
public:
    explicit Recorder(std::string name) : m_name(std::move(name)) {}
    void RuleBegin() override { g_calls.push_back("begin " + m_name); }
    void RuleProcess() override { g_calls.push_back("process " + m_name); }
    void RuleEnd() override { g_calls.push_back("end " + m_name); }
    void RuleRestart() override { g_calls.push_back("restart " + m_name); }

private:
    std::string m_name;
};

class GameModes : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        g_calls.clear();
    }
    // Each inner list becomes one Rule, and a recorder may appear in several. {{&X, &Y}, {&Y}}
    // builds two rules that share Y. The fixture owns the modes and rules, so the addresses handed
    // out stay valid after this returns, even when the vectors grow.
    GameMode& Mode(std::vector<std::vector<Recorder*>> rules) {
        auto& mode = *modes.emplace_back(std::make_unique<GameMode>());
        for (auto& list : rules) {
            // The parameter hides the member of the same name, so the owning vector needs this->.
            auto& rule = *this->rules.emplace_back(std::make_unique<Rule>());
            for (Recorder* r : list) rule.m_RuleInterpreters.emplace_back(r);
            mode.m_rules.emplace_back(&rule);
        }
        return mode;
    }
    GameModeManager& AddManager() { return Root("Modes").Add<GameModeManager>(); }

    // Declared ahead of modes and rules, so the recorders are destroyed after them.
    Recorder X{"X"}, Y{"Y"}, Z{"Z"};
    std::vector<std::unique_ptr<GameMode>> modes;
    std::vector<std::unique_ptr<Rule>> rules;
};

}  // namespace

TEST_F(GameModes, ChangingTheModeWhileActiveBeginsTheNewAndEndsTheDropped) {
    GameModeManager& manager = AddManager();
    manager.SetCurrentMod(&Mode({{&X, &Y}, {&Y}}));
    manager.Activate();
    engine->Frame(kFrame);
    // Y sits in both rules but is begun and processed once: the interpreters act as a set.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"begin X", "begin Y", "process X", "process Y"}));
    g_calls.clear();
    int changes = 0;
    engine::Object owner;
    manager.OnChangeGameMode().Add(owner, [&changes](GameMode*) { ++changes; });
    GameMode& b = Mode({{&Y, &Z}});
    manager.SetCurrentMod(&b);
    manager.SetCurrentMod(&b);
    // The sets go from {X, Y} to {Y, Z}: Z begins before X ends, and Y carries on without a call.
    // Setting the same mode again adds neither calls nor a change event.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"begin Z", "end X"}));
    EXPECT_EQ(changes, 1);
}

TEST_F(GameModes, RestartActivatesAnInactiveManagerAndFinalNeedsAnActiveOne) {
    GameModeManager& manager = AddManager();
    manager.SetCurrentMod(&Mode({{&X}}));
    int finals = 0, restarts = 0;
    engine::Object owner;
    manager.OnFinal().Add(owner, [&finals] { ++finals; });
    manager.OnRestart().Add(owner, [&restarts] { ++restarts; });
    manager.Final();
    EXPECT_EQ(finals, 0);
    manager.Restart();
    EXPECT_TRUE(manager.IsActivated());
    // The first Restart only begins X; no "restart X" is recorded, yet OnRestart is raised.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"begin X"}));
    EXPECT_EQ(restarts, 1);
    manager.Restart();
    EXPECT_EQ(g_calls.back(), "restart X");
    manager.Final();
    EXPECT_EQ(finals, 1);
    EXPECT_TRUE(manager.IsActivated());  // final does not end the mode
}

TEST_F(GameModes, TheFacadeRemembersActivationForTheNextManager) {
    Manager::Final();  // no manager: nothing
    // No manager exists yet, so the activation is raised only once the first one is added, after
    // the counter has subscribed.
    Manager::Activate();
    int activations = 0;
    engine::Object owner;
    Manager::OnActivate().Add(owner, [&activations] { ++activations; });
    GameModeManager& first = AddManager();
    EXPECT_TRUE(first.IsActivated());
    EXPECT_EQ(activations, 1);
    GameModeManager& second = AddManager();
    EXPECT_TRUE(second.IsActivated());
    EXPECT_EQ(activations, 1);  // handed over, not activated again
    int finals = 0;
    Manager::OnFinal().Add(owner, [&finals] { ++finals; });
    first.Final();
    EXPECT_EQ(finals, 0);  // the first no longer reaches the facade
    second.Final();
    EXPECT_EQ(finals, 1);
}

TEST_F(GameModes, DestroyingAnActiveManagerEndsItsInterpretersFirst) {
    GameModeManager& manager = AddManager();
    manager.SetCurrentMod(&Mode({{&X, &Y}}));
    Manager::Activate();
    g_calls.clear();
    engine->DestroyImmediate(manager.Owner());
    EXPECT_EQ(g_calls, (std::vector<std::string>{"end X", "end Y"}));
    EXPECT_EQ(Manager::CurrentMod(), nullptr);
    EXPECT_FALSE(Manager::IsActivated());
}
