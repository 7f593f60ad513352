#pragma once
// Writes a behaviour graph in code through the same operations graph tools use: states with their actions, then
// transitions whose true and false ports are linked to the states they lead to.
//
//     BehaviourGraphBuilder<NPCBehaviourGraph, NPCBehaviourState> b("Walker");
//     auto& follow = b.State("Follow", {move});
//     auto& attack = b.State("Attack", {hit});
//     b.Start(follow);
//     b.When(follow, {near}).Then(attack);
//     b.When(attack, {near}).Else(follow);
//     auto graph = b.Build();
#include <memory>
#include <string>
#include <vector>

#include "game/npc/arena/behaviour_graph.h"

namespace Game {

template <class GraphT, class StateT>
class BehaviourGraphBuilder {
public:
    using Action = std::shared_ptr<StateSystem::StateAction<>>;
    using Decision = std::shared_ptr<StateSystem::ProcessedDecision<>>;

    /// One transition of a state: where it leads when its decisions all hold, and where when one does not.
    class Transition {
    public:
        Transition(StateT& from, int index) : m_from(&from), m_index(index) {}
        Transition& Then(StateT& target) { return Link(TruePort(), target); }
        Transition& Else(StateT& target) { return Link(FalsePort(), target); }

    private:
        std::string TruePort() const { return "true" + std::to_string(m_index); }
        std::string FalsePort() const { return "false" + std::to_string(m_index); }
        Transition& Link(const std::string& port, StateT& target) {
            m_from->GetOutputPort(port)->Connect(target.Enter());
            return *this;
        }
        StateT* m_from;
        int m_index;
    };

    explicit BehaviourGraphBuilder(std::string name) : m_graph(std::make_shared<GraphT>(std::move(name))) {}

    StateT& State(std::string name, std::vector<Action> actions) {
        StateT& state = m_graph->template AddNode<StateT>(std::move(name));
        state.SetActions(std::move(actions));
        return state;
    }
    BehaviourGraphBuilder& Start(StateT& state) {
        m_graph->StartState = &state;
        return *this;
    }
    /// A processed transition of `from` over these decisions, ports "true<i>" and "false<i>".
    Transition When(StateT& from, std::vector<Decision> decisions) {
        auto& record = from.CreateProcessedTransition();
        const int index = static_cast<int>(from.ProcessedTransitions().size()) - 1;
        record.m_Decisions = std::move(decisions);
        record.TruePortName = "true" + std::to_string(index);
        record.FalsePortName = "false" + std::to_string(index);
        from.AddInstanceOutput(NodeGraph::ConnectionType::Override, record.TruePortName);
        from.AddInstanceOutput(NodeGraph::ConnectionType::Override, record.FalsePortName);
        return Transition(from, index);
    }
    std::shared_ptr<GraphT> Build() { return m_graph; }

private:
    std::shared_ptr<GraphT> m_graph;
};

}  // namespace Game
