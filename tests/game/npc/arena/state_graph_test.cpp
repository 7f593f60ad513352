// The behaviour state graph by what a ticked entity does: which transition wins, what enters and leaves, and
// what event transitions do while the entity is in their state and after it left.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/npc/arena/behaviour_graph.h"
#include "game/npc/arena/behaviour_graph_builder.h"

namespace SS = Brekko::AI::StateSystem;

namespace {

// The bot carries the log and not the actions, so entries written by the notes of different states
// keep their true order and one vector comparison checks the whole sequence.
struct Bot : engine::Object {
    std::vector<std::string> log;
    bool ready = false;
};
struct OtherBot : engine::Object {};

using Graph = Game::BehaviourGraph<Bot>;
using State = Game::BehaviourState<Bot>;
using Builder = Game::BehaviourGraphBuilder<Graph, State>;

// Writes every callback it gets into the bot's log under its own name. One entry thus tells both
// which state was touched and whether it was entered, updated or left.
class Note : public SS::StateAction<Bot> {
public:
    explicit Note(std::string name) : m_name(std::move(name)) {}
    void OnStateEnter(Bot& b) override { b.log.push_back("enter " + m_name); }
    void OnStateExit(Bot& b) override { b.log.push_back("exit " + m_name); }
    void OnStateUpdate(Bot& b) override { b.log.push_back("update " + m_name); }

private:
    std::string m_name;
};

class Ready : public SS::ProcessedDecision<Bot> {
public:
    // Counts how often the graph evaluated this decision, whatever the answer was.
    int asked = 0;
    bool GetDecision(Bot& b) override {
        ++asked;
        return b.ready;
    }
};

class Always : public SS::ProcessedDecision<Bot> {
public:
    int asked = 0;
    // Counting and answering are one step: the first call makes it 1, and 1 > 0 holds. A count of
    // 0 therefore proves that the graph never got as far as this decision.
    bool GetDecision(Bot&) override { return ++asked > 0; }
};

/// A decision written for another kind of entity: a graph of bots must leave it out.
class Foreign : public SS::ProcessedDecision<OtherBot> {
public:
    // Answers no on purpose. Were it kept in a graph of bots, its transition could never hold, and
    // the test below could not reach C.
    bool GetDecision(OtherBot&) override { return false; }
};

/// An event a test raises by hand for one bot.
class Bell : public SS::EventDecision<Bot> {
public:
    void Subscribe(Bot& b, SS::EntityHandler<Bot> h) override {
        // One handler per bot: a second subscription for the same bot replaces the first.
        listeners[&b] = h;
        log.push_back("subscribe");
    }
    void Unsubscribe(Bot& b, SS::EntityHandler<Bot> h) override {
        // Only the handler that is registered now may remove the entry, so unsubscribing an older
        // one leaves a newer one in place. The lookup with contains comes first because operator[]
        // would insert an empty handler for an unknown bot. The log line is written in both cases:
        // it records the call, not its effect.
        if (listeners.contains(&b) && listeners[&b] == h) listeners.erase(&b);
        log.push_back("unsubscribe");
    }
    void Ring(Bot& b) {
        // A bot without a listener is passed over, so ringing after the bot left the state does
        // nothing.
        if (auto it = listeners.find(&b); it != listeners.end()) it->second.call(b);
    }
    std::map<Bot*, SS::EntityHandler<Bot>> listeners;
    std::vector<std::string> log;
};

std::shared_ptr<Note> N(const char* name) { return std::make_shared<Note>(name); }

}  // namespace

TEST(StateGraph, TheFirstTransitionThatChangesTheStateWinsAndEndsTheTick) {
    Builder b("G");
    auto& a = b.State("A", {N("A")});
    auto& c = b.State("C", {N("C")});
    auto& d = b.State("D", {N("D")});
    // Two separate counters: `first` serves two transitions, while `second` stands only on the
    // last one, so its count alone tells whether that one was reached.
    auto first = std::make_shared<Always>(), second = std::make_shared<Always>();
    b.Start(a);
    b.When(a, {}).Then(a);        // leads to itself: nothing, next transition
    b.When(a, {first}).Else(d);   // holds, but its true port is not linked: nothing
    b.When(a, {first}).Then(c);   // taken
    b.When(a, {second}).Then(d);  // not asked in this tick
    auto graph = b.Build();

    Bot bot;
    Game::BehaviourController<Bot> controller(bot, graph.get());
    // The constructor enters the start state itself, before any tick.
    EXPECT_EQ(bot.log, std::vector<std::string>{"enter A"});
    controller.ProcessUpdate();
    // A still gets its update in the tick that leaves it; C is entered in that tick but not
    // updated until the next.
    EXPECT_EQ(bot.log, (std::vector<std::string>{"enter A", "update A", "exit A", "enter C"}));
    EXPECT_EQ(second->asked, 0);
    EXPECT_EQ(controller.CurrentStateForDebug(), &c);
}

TEST(StateGraph, DecisionsStopAtTheFirstNoAndForeignOnesAreDropped) {
    Builder b("G");
    auto& a = b.State("A", {});
    auto& c = b.State("C", {});
    auto ready = std::make_shared<Ready>();
    auto after = std::make_shared<Always>();
    b.Start(a);
    // The Else leads back to A, the state it is already in, so a no leaves the bot where it is.
    b.When(a, {std::make_shared<Foreign>(), ready, after}).Then(c).Else(a);
    auto graph = b.Build();
    // Three decisions went in, two are left: the foreign one is gone, `ready` and `after` remain.
    ASSERT_EQ(a.ProcessedTransitions()[0]->Decisions().size(), 2u);

    Bot bot;
    Game::BehaviourController<Bot> controller(bot, graph.get());
    controller.ProcessUpdate();
    EXPECT_EQ(controller.CurrentStateForDebug(), &a);
    EXPECT_EQ(after->asked, 0);
    bot.ready = true;
    controller.ProcessUpdate();
    EXPECT_EQ(controller.CurrentStateForDebug(), &c);
    EXPECT_EQ(after->asked, 1);
}

TEST(StateGraph, AnUntypedRecordGetsATypedCopyWithItsTargetsAndPorts) {
    Graph graph("G");
    auto& a = graph.AddNode<State>("A");
    auto& c = graph.AddNode<State>("C");
    auto plain = std::make_shared<SS::ProcessedTransition<>>();
    plain->m_TrueState = &c;
    plain->TruePortName = "yes";
    plain->FalsePortName = "no";
    // The record is put into the state directly, past the builder, and carries no entity type.
    // ProcessedTransitions() has to hand it out as one for bots.
    a.m_ProcessedTransitions = {plain};
    graph.StartState = &a;

    ASSERT_EQ(a.ProcessedTransitions().size(), 1u);
    const auto& typed = a.ProcessedTransitions()[0];
    EXPECT_EQ(typed->TrueState(), &c);
    EXPECT_EQ(typed->FalsePortName, "no");
    Bot bot;
    Game::BehaviourController<Bot> controller(bot, &graph);
    controller.ProcessUpdate();
    // The record has no decisions at all, and a transition without decisions holds, so the first
    // tick takes it.
    EXPECT_EQ(controller.CurrentStateForDebug(), &c);
}

TEST(StateGraph, WithoutAStartStateTheControllerIdlesUntilAStateIsWritten) {
    Graph graph("Empty");
    auto& a = graph.AddNode<State>("A");
    a.SetActions({N("A")});
    Bot bot;
    Game::BehaviourController<Bot> controller(bot, &graph);
    // A tick without a current state must neither fail nor touch the bot.
    controller.ProcessUpdate();
    EXPECT_TRUE(bot.log.empty());
    controller.SetCurrentState(&a);
    controller.ProcessUpdate();
    EXPECT_EQ(bot.log, (std::vector<std::string>{"enter A", "update A"}));
}

TEST(StateGraph, EventsMoveTheBotOnlyWhileItIsInTheirState) {
    Builder b("G");
    auto& a = b.State("A", {N("A")});
    auto& c = b.State("C", {N("C")});
    b.Start(a);
    auto graph = b.Build();
    auto bell = std::make_shared<Bell>();
    // The transition is added before the controller exists, because entering A is what subscribes
    // its events. The port name ties the transition to the output connected below, so both must
    // say "event0".
    auto& ring = a.CreateEventTransition();
    ring.m_Decisions = {bell};
    ring.m_PortName = "event0";
    a.AddInstanceOutput(Game::NodeGraph::ConnectionType::Override, "event0").Connect(c.Enter());

    Bot bot;
    {
        // The controller lives in an inner scope so that its destruction can be checked while the
        // bot and its log are still there.
        Game::BehaviourController<Bot> controller(bot, graph.get());
        EXPECT_EQ(bell->log, std::vector<std::string>{"subscribe"});
        // No ProcessUpdate is needed: the event moves the bot at once, between ticks.
        bell->Ring(bot);
        EXPECT_EQ(controller.CurrentStateForDebug(), &c);
        // The exit ran before the unsubscription, the enter of C after it.
        EXPECT_EQ(bot.log, (std::vector<std::string>{"enter A", "exit A", "enter C"}));
        EXPECT_EQ(bell->log, (std::vector<std::string>{"subscribe", "unsubscribe"}));
        // Going back to A and out again subscribes and unsubscribes a second time, so the ring
        // below also shows that a repeated visit leaves no listener behind.
        controller.SetCurrentState(&a);
        controller.SetCurrentState(&c);
        bell->Ring(bot);  // left A: the bell no longer moves it
        EXPECT_EQ(controller.CurrentStateForDebug(), &c);
    }
    EXPECT_EQ(bot.log.back(), "exit C");  // the controller's end leaves its state
}
