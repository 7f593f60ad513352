// The arena enemy's brain: how often it ticks its graph, and what a pooled enemy carries into its next life.
#include <gtest/gtest.h>

#include "core_fixture.h"
#include "engine/scene/scene_object.h"
#include "game/npc/arena/behaviour_graph_builder.h"
#include "game/npc/arena/npc_behaviour.h"

namespace NPC = Brekko::AI::NPC;

namespace {

class Count : public Brekko::AI::StateSystem::StateAction<NPC::NPCBehaviour> {
public:
    int updates = 0, enters = 0;
    void OnStateEnter(NPC::NPCBehaviour&) override { ++enters; }
    void OnStateExit(NPC::NPCBehaviour&) override {}
    void OnStateUpdate(NPC::NPCBehaviour&) override { ++updates; }
};

}  // namespace

class NPCBehaviourTicks : public test::EngineFixture {};

TEST_F(NPCBehaviourTicks, ATwentiethOfASecondBetweenTicksIsEveryThirdPhysicsStep) {
    auto count = std::make_shared<Count>();
    Game::BehaviourGraphBuilder<NPC::NPCBehaviourGraph, NPC::NPCBehaviourState> b("Counting");
    b.Start(b.State("Only", {count}));
    auto graph = b.Build();
    auto& enemy = engine->CreateObject("Enemy");
    enemy.Add<NPC::NPCBehaviour>().m_BehaviourGraph = graph;
    Frames(1, 0.02);  // start: the start state is entered
    EXPECT_EQ(count->enters, 1);
    const int before = count->updates;
    Frames(30, 0.02);
    // The clock must be strictly past the stored time: 0.05 s waits for the third step, 0.06 s.
    EXPECT_EQ(count->updates - before, 10);

    // Switched off and on again (as the pool does), it goes on in its state without entering it anew.
    enemy.SetActive(false);
    Frames(10, 0.02);
    const int paused = count->updates;
    EXPECT_EQ(paused - before, 10);
    enemy.SetActive(true);
    Frames(6, 0.02);
    EXPECT_EQ(count->enters, 1);
    EXPECT_GT(count->updates, paused);
}
