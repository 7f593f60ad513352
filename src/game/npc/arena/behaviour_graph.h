/*
 * Moves an entity between states along two paths that both end in the controller's
 * TransitionToState. On each ProcessUpdate the current state's actions run, then its processed
 * transitions are asked in list order until one changes the state. An event travels from its
 * decision through EventTransition::EventInvoke to the handler of the controller that subscribed.
 * Authoring works on ports and links, which SetupStates turns into target pointers. Stored lists
 * are untyped, and their typed views are cast once and cached, so records should be filled in
 * before they are first read.
 */
#pragma once
// A state machine for entities of type T, authored as a node graph. States hold actions (what the entity does
// there), processed transitions (conditions checked every tick, each with a true and a false target) and event
// transitions (conditions that fire on events). Actions and decisions are shared assets; per-entity data lives in
// tables keyed by the entity, and the only per-entity state of the machine is its controller's current state.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/config_asset.h"
#include "game/npc/arena/node_graph.h"

namespace Brekko::AI::StateSystem {

namespace NodeGraph = Game::NodeGraph;

// The untyped bases are the <void> forms, so that a state can store plain arrays of them.

template <class T = void>
class StateAction;
// The <void> form has to be complete before the general template below, because that template
// derives from it.
template <>
class StateAction<void> : public engine::ConfigAsset {
public:
    using engine::ConfigAsset::ConfigAsset;
};
template <class T>
class StateAction : public StateAction<void> {
public:
    using StateAction<void>::StateAction;
    // Runs before the new state's event transitions are subscribed, so an event raised in here is
    // not yet heard by them.
    virtual void OnStateEnter(T& entity) = 0;
    // Runs while the state's event transitions are still subscribed. It is also called when the
    // controller is destroyed, so clean-up placed here covers both ways of leaving.
    virtual void OnStateExit(T& entity) = 0;
    // Runs before the transitions of the same tick are checked, so the tick that leaves a state
    // still updates it once.
    virtual void OnStateUpdate(T& entity) = 0;
};

template <class T = void>
class ProcessedDecision;
template <>
class ProcessedDecision<void> : public engine::ConfigAsset {
public:
    using engine::ConfigAsset::ConfigAsset;
};
template <class T>
class ProcessedDecision : public ProcessedDecision<void> {
public:
    using ProcessedDecision<void>::ProcessedDecision;
    // Must not count on being asked every tick: in a transition with decisions A and B, B is not
    // asked while A is false.
    virtual bool GetDecision(T& entity) = 0;
};

/// A callback given the entity. Two handlers are equal when they come from the same object.
template <class T>
struct EntityHandler {
    // std::function objects cannot be compared with each other, so the address of the owner stands
    // in as the identity.
    const void* target = nullptr;
    std::function<void(T&)> call;
    bool operator==(const EntityHandler& o) const { return target == o.target; }
};

template <class T>
class EventDecision : public engine::ConfigAsset {
public:
    using engine::ConfigAsset::ConfigAsset;
    /// Call the handler with the entity whenever the event happens for it, until the matching unsubscription.
    virtual void Subscribe(T& entity, EntityHandler<T> subscribeFunction) = 0;
    // The handler passed here is built anew rather than being the object given to Subscribe.
    // Implementations have to find the old one with ==, which looks at the target only.
    virtual void Unsubscribe(T& entity, EntityHandler<T> unsubscribeFunction) = 0;
};

class IProcessedTransition {
public:
    virtual ~IProcessedTransition() = default;
};
class IEventTransition {
public:
    virtual ~IEventTransition() = default;
};

template <class T = void>
class ProcessedTransition;

/// The stored record: its decisions, its two targets and the names of the two output ports that carry them.
template <>
class ProcessedTransition<void> {
public:
    // Besides allowing deletion through the base, the virtual destructor makes the record
    // polymorphic, which the dynamic_pointer_cast in BehaviourState::ProcessedTransitions needs.
    virtual ~ProcessedTransition() = default;
    std::vector<std::shared_ptr<ProcessedDecision<>>> m_Decisions;
    engine::Ref<NodeGraph::Node> m_TrueState;
    engine::Ref<NodeGraph::Node> m_FalseState;
    // SetupStates looks the ports up by these names, so each must match an output port of the
    // state that owns the record.
    std::string TruePortName;
    std::string FalsePortName;
};

}  // namespace Brekko::AI::StateSystem

namespace Game {

// Transitions point to states and states hold transitions, so the names are declared ahead. The
// full types are needed only once the template bodies are instantiated.
template <class T>
class BehaviourState;
template <class T>
class BehaviourGraph;
template <class T>
class BehaviourController;
template <class T>
class EventTransition;

}  // namespace Game

namespace Brekko::AI::StateSystem {

/// A callback given the event transition that fired. Equal when it comes from the same object.
template <class T>
struct TransitionHandler {
    const void* target = nullptr;
    std::function<void(Game::EventTransition<T>&)> call;
    bool operator==(const TransitionHandler& o) const { return target == o.target; }
};

template <class T>
class ProcessedTransition : public ProcessedTransition<void>, public IProcessedTransition {
public:
    ProcessedTransition() = default;
    // Takes over the stored data only. The typed caches start unbuilt and are cast from the copied
    // fields on first read.
    explicit ProcessedTransition(const ProcessedTransition<void>& processed) : ProcessedTransition<void>(processed) {}

    const std::vector<ProcessedDecision<T>*>& Decisions() {
        if (!m_decisionsBuilt) {
            // Set once and not reset in this class, so later changes to m_Decisions do not reach
            // the typed list. Null entries and decisions for another entity type fail the cast and
            // are left out, which means they do not block the condition.
            m_decisionsBuilt = true;
            generic_Decisions.clear();
            for (const auto& d : m_Decisions)
                if (auto* typed = dynamic_cast<ProcessedDecision<T>*>(d.get())) generic_Decisions.push_back(typed);
        }
        return generic_Decisions;
    }
    Game::BehaviourState<T>* TrueState() { return Resolve(m_TrueState, generic_TrueState, m_initTrue); }
    Game::BehaviourState<T>* FalseState() { return Resolve(m_FalseState, generic_FalseState, m_initFalse); }
    void SetTrueState(Game::BehaviourState<T>* state) { Store(state, m_TrueState, generic_TrueState, m_initTrue); }
    void SetFalseState(Game::BehaviourState<T>* state) { Store(state, m_FalseState, generic_FalseState, m_initFalse); }

    /// All decisions hold, asked in order until the first that does not; none at all is true.
    bool CheckCondition(T& entity) {
        // Stopping at the first false also skips any side effects of the decisions after it.
        for (auto* decision : Decisions())
            if (!decision->GetDecision(entity)) return false;
        return true;
    }

private:
    // Casts the stored node on the first read and remembers the result, even a null one. A target
    // that is not a state of this entity type therefore reads as no target.
    static Game::BehaviourState<T>* Resolve(const engine::Ref<NodeGraph::Node>& stored,
                                            engine::Ref<Game::BehaviourState<T>>& typed, bool& init) {
        if (!init) {
            init = true;
            typed = dynamic_cast<Game::BehaviourState<T>*>(stored.TryGet());
        }
        return typed.TryGet();
    }
    // Writes the untyped and the typed reference together and marks the cache as built, so a later
    // read returns this state, or null, without casting again.
    static void Store(Game::BehaviourState<T>* state, engine::Ref<NodeGraph::Node>& stored,
                      engine::Ref<Game::BehaviourState<T>>& typed, bool& init) {
        stored = state;
        typed = state;
        init = true;
    }

    // Plain pointers borrowed from m_Decisions, whose shared pointers keep the decisions alive.
    std::vector<ProcessedDecision<T>*> generic_Decisions;
    bool m_decisionsBuilt = false;
    engine::Ref<Game::BehaviourState<T>> generic_TrueState;
    bool m_initTrue = false;
    engine::Ref<Game::BehaviourState<T>> generic_FalseState;
    bool m_initFalse = false;
};

}  // namespace Brekko::AI::StateSystem

namespace Game {

namespace StateSystem = Brekko::AI::StateSystem;

/// A transition that fires on an event of one of its decisions and leads to one destination.
template <class T>
class EventTransition : public StateSystem::IEventTransition {
public:
    std::vector<std::shared_ptr<StateSystem::EventDecision<T>>> m_Decisions;
    engine::Ref<NodeGraph::Node> m_DestinationState;
    std::string m_PortName;

    EventTransition() = default;
    // Copies the authored data only. Subscriptions stay behind because their handlers capture the
    // address of the original transition, and the copy builds its own caches.
    EventTransition(const EventTransition& eventTransition)
        : StateSystem::IEventTransition(),
          m_Decisions(eventTransition.m_Decisions),
          m_DestinationState(eventTransition.m_DestinationState),
          m_PortName(eventTransition.m_PortName) {}

    const std::vector<StateSystem::EventDecision<T>*>& Decisions() {
        if (!m_decisionsBuilt) {
            m_decisionsBuilt = true;
            for (const auto& d : m_Decisions)
                if (d) generic_Decisions.push_back(d.get());
        }
        return generic_Decisions;
    }
    BehaviourState<T>* DestinationState() {
        if (!s_initDestinationState) {
            s_initDestinationState = true;
            generic_DestinationState = dynamic_cast<BehaviourState<T>*>(m_DestinationState.TryGet());
        }
        return generic_DestinationState.TryGet();
    }

    void SubscribeTransitions(T& entity, StateSystem::TransitionHandler<T> transitionActivate) {
        // The entity's address is the key and try_emplace keeps an existing entry, so each entity
        // has at most one handler here, the first one given.
        TransitionActivateEvents.try_emplace(&entity, std::move(transitionActivate));
        for (auto* decision : Decisions()) decision->Subscribe(entity, Invoker());
    }
    void UnsubscribeTransitions(T& entity, StateSystem::TransitionHandler<T> /*transitionActivate*/) {
        // The handler goes first, so an event that arrives while the decisions are being
        // unsubscribed finds no entry and EventInvoke does nothing.
        TransitionActivateEvents.erase(&entity);
        for (auto* decision : Decisions()) decision->Unsubscribe(entity, Invoker());
    }
    void EventInvoke(T& entity) {
        const auto it = TransitionActivateEvents.find(&entity);
        if (it != TransitionActivateEvents.end() && it->second.call) it->second.call(*this);
    }

private:
    // Makes a new callback at each call, yet all of them compare equal because the target is this
    // transition. That is how Unsubscribe can match what Subscribe was given.
    StateSystem::EntityHandler<T> Invoker() {
        return {this, [this](T& entity) { EventInvoke(entity); }};
    }

    std::vector<StateSystem::EventDecision<T>*> generic_Decisions;
    bool m_decisionsBuilt = false;
    bool s_initDestinationState = false;
    engine::Ref<BehaviourState<T>> generic_DestinationState;
    // One transition serves every entity running the graph. Looking up by entity makes an event
    // for one of them reach that entity's controller and not the others.
    std::map<const T*, StateSystem::TransitionHandler<T>> TransitionActivateEvents;
};

class IBehaviourGraph;

/// What graph-building tools see of a state, whatever its entity type.
class IBehaviourState {
public:
    virtual ~IBehaviourState() = default;
    virtual IBehaviourGraph* graph() const = 0;
    virtual bool HasPort(const std::string& portName) const = 0;
    virtual void RemoveInstancePort(const std::string& portName) = 0;
    virtual NodeGraph::NodePort& AddInstanceOutput(NodeGraph::ConnectionType connectionType,
                                                   const std::string& fieldName) = 0;
    virtual StateSystem::IEventTransition& CreateEventTransition() = 0;
    virtual void RemoveEventTransitionAt(int index) = 0;
    virtual StateSystem::IProcessedTransition& CreateProcessedTransition() = 0;
    virtual void RemoveProcessedTransitionAt(int index) = 0;
    virtual const std::string& name() const = 0;
};

class IBehaviourGraph {
public:
    virtual ~IBehaviourGraph() = default;
    virtual IBehaviourState* StartStateBase() const = 0;
    /// Keeps the state when it is one of this graph's entity type, none otherwise.
    virtual void SetStartStateBase(IBehaviourState* state) = 0;
};

/// A state node. Its input port "Enter" takes the transition outputs of other states; each of its output ports
/// yields the state it is linked to.
template <class T>
class BehaviourState : public NodeGraph::Node, public IBehaviourState {
public:
    static constexpr const char* EnterPortName = "Enter";

    std::vector<std::shared_ptr<StateSystem::StateAction<>>> m_Actions;
    std::vector<std::shared_ptr<StateSystem::ProcessedTransition<>>> m_ProcessedTransitions;
    std::vector<std::shared_ptr<EventTransition<T>>> m_EventTransitions;

    explicit BehaviourState(std::string name = "State") : NodeGraph::Node(std::move(name)) {
        // Multiple lets any number of transitions lead into the same state.
        AddPort(EnterPortName, NodeGraph::PortDirection::Input, NodeGraph::ConnectionType::Multiple);
    }

    // Dereferences without a check and so relies on the port added by the constructor still being
    // there.
    NodeGraph::NodePort& Enter() const { return *GetInputPort(EnterPortName); }

    // --- typed views, built on first read
    const std::vector<StateSystem::StateAction<T>*>& Actions() {
        if (!m_actionsBuilt) {
            m_actionsBuilt = true;
            generic_Actions.clear();
            // Actions written for another entity type, and null ones, are dropped here without a
            // message.
            for (const auto& a : m_Actions)
                if (auto* typed = dynamic_cast<StateSystem::StateAction<T>*>(a.get())) generic_Actions.push_back(typed);
        }
        return generic_Actions;
    }
    // Clearing the flag makes the next Actions() call rebuild its borrowed pointers. Assigning
    // m_Actions directly after a first read would leave them pointing at the old actions.
    void SetActions(std::vector<std::shared_ptr<StateSystem::StateAction<>>> actions) {
        m_Actions = std::move(actions);
        m_actionsBuilt = false;
    }
    // Records that are already typed are shared with the stored list, while plain ones are wrapped
    // in typed copies. Null records are skipped, so an index into this list can differ from one
    // into m_ProcessedTransitions until the two are brought level.
    const std::vector<std::shared_ptr<StateSystem::ProcessedTransition<T>>>& ProcessedTransitions() {
        if (!m_processedBuilt) {
            m_processedBuilt = true;
            generic_ProcessedTransitions.clear();
            for (const auto& stored : m_ProcessedTransitions) {
                if (!stored) continue;
                auto typed = std::dynamic_pointer_cast<StateSystem::ProcessedTransition<T>>(stored);
                generic_ProcessedTransitions.push_back(
                    typed ? typed : std::make_shared<StateSystem::ProcessedTransition<T>>(*stored));
            }
        }
        return generic_ProcessedTransitions;
    }
    // These are stored with their entity type already, so no cast or cached view is needed.
    const std::vector<std::shared_ptr<EventTransition<T>>>& EventTransitions() { return m_EventTransitions; }

    // --- called by the controller
    void OnStateEnter(T& entity) {
        for (auto* action : Actions()) action->OnStateEnter(entity);
    }
    void OnStateExit(T& entity) {
        for (auto* action : Actions()) action->OnStateExit(entity);
    }
    void OnStateUpdate(T& entity) {
        for (auto* action : Actions()) action->OnStateUpdate(entity);
    }
    void SubscribeTransitions(T& entity, const StateSystem::TransitionHandler<T>& transitionActivate) {
        for (const auto& t : EventTransitions())
            if (t) t->SubscribeTransitions(entity, transitionActivate);
    }
    void UnsubscribeTransitions(T& entity, const StateSystem::TransitionHandler<T>& transitionActivate) {
        for (const auto& t : EventTransitions())
            if (t) t->UnsubscribeTransitions(entity, transitionActivate);
    }

    /// Resolves the transitions' targets from the output ports.
    void SetupStates() {
        // A record without its true port is passed over whole and keeps both targets; one that
        // lacks just the false port still gets its true target.
        for (const auto& record : ProcessedTransitions()) {
            auto* truePort = GetOutputPort(record->TruePortName);
            if (!truePort) continue;
            record->SetTrueState(PortState(*truePort));
            auto* falsePort = GetOutputPort(record->FalsePortName);
            if (!falsePort) continue;
            record->SetFalseState(PortState(*falsePort));
        }
        // Puts the typed records in place of plain ones, so both lists hold the same objects from
        // here on. The loop above has already built the typed list, so this cannot empty the
        // stored one by mistake.
        m_ProcessedTransitions.assign(generic_ProcessedTransitions.begin(), generic_ProcessedTransitions.end());
        for (const auto& record : m_EventTransitions) {
            auto* port = GetOutputPort(record->m_PortName);
            if (!port) continue;
            record->m_DestinationState = PortState(*port);
        }
    }

    // --- node
    engine::Object* GetValue(const NodeGraph::NodePort& port) const override {
        // Only the first link counts. An unlinked port yields null, which the controller treats as
        // no move when it comes from a processed transition.
        if (!port.IsConnected()) return nullptr;
        return dynamic_cast<BehaviourState<T>*>(&port.GetConnection(0)->node());
    }
    // The true and false targets are cached copies of the links, so a change of links has to
    // resolve them again.
    void OnCreateConnection(NodeGraph::NodePort& /*from*/, NodeGraph::NodePort& /*to*/) override { SetupStates(); }
    void OnRemoveConnection(NodeGraph::NodePort& /*port*/) override { SetupStates(); }

    // --- authoring
    IBehaviourGraph* graph() const override;
    // The Node:: qualification in this and the next two methods matters: an unqualified call would
    // find the override itself and recurse without end.
    bool HasPort(const std::string& portName) const override { return NodeGraph::Node::HasPort(portName); }
    void RemoveInstancePort(const std::string& portName) override { NodeGraph::Node::RemoveInstancePort(portName); }
    NodeGraph::NodePort& AddInstanceOutput(NodeGraph::ConnectionType connectionType,
                                           const std::string& fieldName) override {
        return NodeGraph::Node::AddInstanceOutput(connectionType, fieldName);
    }
    // The record comes back empty. Its m_PortName has to be set to an output port added to this
    // state, since SetupStates finds the link by that name.
    EventTransition<T>& CreateEventTransition() override {
        m_EventTransitions.push_back(std::make_shared<EventTransition<T>>());
        return *m_EventTransitions.back();
    }
    void RemoveEventTransitionAt(int index) override {
        if (index < 0 || index >= static_cast<int>(m_EventTransitions.size())) return;
        const std::string port = m_EventTransitions[size_t(index)]->m_PortName;
        if (HasPort(port)) RemoveInstancePort(port);
        m_EventTransitions.erase(m_EventTransitions.begin() + index);
    }
    StateSystem::ProcessedTransition<T>& CreateProcessedTransition() override {
        // Builds the typed list first, so the new record joins a complete list and its index there
        // is the size minus one. Both lists then share the one record.
        ProcessedTransitions();
        auto made = std::make_shared<StateSystem::ProcessedTransition<T>>();
        generic_ProcessedTransitions.push_back(made);
        m_ProcessedTransitions.push_back(made);
        return *made;
    }
    void RemoveProcessedTransitionAt(int index) override {
        ProcessedTransitions();
        // The index counts entries of the typed list, and one outside it is ignored.
        if (index < 0 || index >= static_cast<int>(generic_ProcessedTransitions.size())) return;
        // The shared pointer is copied because the record leaves both lists below while its port
        // names are still needed. With the record gone first, a SetupStates run during the port
        // removal no longer meets it.
        const auto record = generic_ProcessedTransitions[size_t(index)];
        generic_ProcessedTransitions.erase(generic_ProcessedTransitions.begin() + index);
        m_ProcessedTransitions.assign(generic_ProcessedTransitions.begin(), generic_ProcessedTransitions.end());
        if (HasPort(record->TruePortName)) RemoveInstancePort(record->TruePortName);
        if (HasPort(record->FalsePortName)) RemoveInstancePort(record->FalsePortName);
    }
    const std::string& name() const override { return Name(); }

private:
    static BehaviourState<T>* PortState(const NodeGraph::NodePort& port) {
        return dynamic_cast<BehaviourState<T>*>(port.GetOutputValue());
    }

    std::vector<StateSystem::StateAction<T>*> generic_Actions;
    bool m_actionsBuilt = false;
    std::vector<std::shared_ptr<StateSystem::ProcessedTransition<T>>> generic_ProcessedTransitions;
    bool m_processedBuilt = false;
};

template <class T>
class BehaviourGraph : public NodeGraph::Graph, public IBehaviourGraph {
public:
    using NodeGraph::Graph::Graph;

    engine::Ref<BehaviourState<T>> StartState;

    IBehaviourState* StartStateBase() const override { return StartState.TryGet(); }
    void SetStartStateBase(IBehaviourState* state) override { StartState = dynamic_cast<BehaviourState<T>*>(state); }
    /// The graph's text form: its name and its type.
    std::string ToString() const { return Name() + " (" + typeid(*this).name() + ")"; }
};

// The graph's node base and IBehaviourGraph are unrelated types, so this casts across the object.
// The result is null when the node has no graph or the graph is not a behaviour graph.
template <class T>
IBehaviourGraph* BehaviourState<T>::graph() const {
    return dynamic_cast<IBehaviourGraph*>(NodeGraph::Node::graph());
}

/// Runs a graph for one entity: enters the start state on construction, ticks, and exits on destruction.
template <class T>
class BehaviourController {
public:
    // Actions of the start state may run inside this constructor, so the entity must be ready for
    // them before the controller is made.
    BehaviourController(T& entity, BehaviourGraph<T>* behaviour) : m_entity(&entity), m_behaviour(behaviour) {
        if (behaviour)
            TransitionToState(behaviour->StartState.TryGet());
        else
            m_currentState = nullptr;
        // A missing graph and a graph without a start state both end here. The controller stays
        // usable, and ProcessUpdate does nothing while there is no state.
        if (!m_currentState)
            engine::Log::Error("Start state of {} is null ", behaviour ? behaviour->ToString() : std::string());
    }
    ~BehaviourController() {
        T* entity = m_entity.TryGet();
        BehaviourState<T>* state = m_currentState.TryGet();
        if (!entity || !state) return;
        state->OnStateExit(*entity);
        state->UnsubscribeTransitions(*entity, Activator());
    }
    // Subscribed handlers capture this controller's address, so a copy would leave them calling
    // the original.
    BehaviourController(const BehaviourController&) = delete;
    BehaviourController& operator=(const BehaviourController&) = delete;

    // Passing null exits the current state and leaves the machine idle until another state is set.
    void SetCurrentState(BehaviourState<T>* state) { TransitionToState(state); }
    /// The state now running, or null. For inspection; the machine itself reads no more than this.
    BehaviourState<T>* CurrentStateForDebug() const { return m_currentState.TryGet(); }

    void ProcessUpdate() {
        if (!m_entity || !m_behaviour || !m_currentState) return;
        ProcessActions();
        ProcessTransitions();
    }
    void ProcessActions() {
        // The entity is dereferenced unchecked; ProcessUpdate has tested it, and a direct caller
        // must do the same.
        if (auto* state = m_currentState.TryGet()) state->OnStateUpdate(*m_entity);
    }
    void ProcessTransitions() {
        for (size_t i = 0;; ++i) {
            // Read again on every round, since a decision may itself cause a change of state while
            // it is being asked.
            BehaviourState<T>* state = m_currentState.TryGet();
            if (!state || i >= state->ProcessedTransitions().size()) return;
            // Holding a shared pointer keeps the record alive during CheckCondition even if the
            // list is edited meanwhile.
            const auto transition = state->ProcessedTransitions()[i];
            const bool holds = transition->CheckCondition(*m_entity);
            BehaviourState<T>* target = holds ? transition->TrueState() : transition->FalseState();
            // A null target or the current state itself does not end the search. For example, with
            // only the false port linked to Follow, a true condition gives null and the next
            // transition is tried, while a false one moves to Follow and stops, so this loop makes
            // at most one move per call.
            if (target && TransitionToState(target)) return;
        }
    }

    /// False, doing nothing, when the state is already the current one.
    bool TransitionToState(BehaviourState<T>* nextState) {
        if (nextState == m_currentState.TryGet()) return false;
        T* entity = m_entity.TryGet();
        if (BehaviourState<T>* current = m_currentState.TryGet(); current && entity) {
            current->OnStateExit(*entity);
            current->UnsubscribeTransitions(*entity, Activator());
        }
        // Switched after the old state has been left and before the new one is entered, so an
        // action that looks up the current state in OnStateEnter sees the new one. Without an
        // entity the state still changes, but no callbacks run.
        m_currentState = nextState;
        if (nextState && entity) {
            nextState->OnStateEnter(*entity);
            nextState->SubscribeTransitions(*entity, Activator());
        }
        return true;
    }
    void EventTransitionActivate(EventTransition<T>& transition) { TransitionToState(transition.DestinationState()); }

private:
    // Names this controller as the target, so handlers made at different times compare equal.
    StateSystem::TransitionHandler<T> Activator() {
        return {this, [this](EventTransition<T>& t) { EventTransitionActivate(t); }};
    }

    engine::Ref<T> m_entity;
    engine::Ref<BehaviourGraph<T>> m_behaviour;
    engine::Ref<BehaviourState<T>> m_currentState;
};

}  // namespace Game
