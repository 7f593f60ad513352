#pragma once
// The state-machine graph an `Animator` runs, and the builder it is written with:
//
//     auto graph = std::make_shared<AnimatorGraph>("Hero");
//     graph->Float("Forward").Bool("OnGround").Trigger("Die");
//     auto base = graph->Layer("Base");
//     auto grounded = base.State("Grounded", Blend1D("Forward", {{0.0f, idle}, {1.0f, run}}));
//     auto air = base.State("Airborne", fall);
//     grounded.To(air).IfNot("OnGround").Fade(0.1f);
//     air.To(grounded).If("OnGround");
//     base.FromAny(base.State("Dead", die)).If("Die").NoSelf();
//
// A graph is shared by every animator that runs it; per-animator state (times, parameters, hooks) lives in the
// animator. Names are checked when the graph is built: a condition on an unknown parameter throws.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/math/math.h"

namespace engine {

class Animator;

/// The stable id of a state, tag or parameter name.
int AnimHash(std::string_view name);

enum class ParameterType { Float, Int, Bool, Trigger };

struct Parameter {
    std::string name;
    int id = 0;
    ParameterType type = ParameterType::Float;
    float defaultValue = 0;  ///< floats, ints and bools alike
};

enum class ConditionOp { If, IfNot, Greater, Less, Equals, NotEqual };

struct Condition {
    int parameter = 0;  ///< index into the graph's parameters
    ConditionOp op = ConditionOp::If;
    float threshold = 0;
};

/// What a state plays: one clip slot, or a blend of motions by one or two float parameters.
struct Motion {
    enum class Kind { Empty, Clip, Blend1D, Blend2D };
    struct Child;

    Kind kind = Kind::Empty;
    std::string slot;    ///< the clip slot, overridable per animator; the clip's name unless given
    int slotIndex = -1;  ///< the slot among the graph's, numbered when its state is added
    ClipRef clip;
    int parameterX = -1, parameterY = -1;  ///< indices into the graph's parameters, resolved when added
    std::string nameX, nameY;
    std::vector<Child> children;
};
struct Motion::Child {
    Motion motion;
    Vec2 position{0};  ///< threshold in x for 1D blends
};

Motion ClipMotion(ClipRef clip);
Motion ClipMotion(std::string slot, ClipRef clip);
/// Children at increasing thresholds of `parameter`.
Motion Blend1D(std::string parameter, std::vector<std::pair<float, Motion>> children);
/// Children at points of the plane of two parameters, weighted by gradient bands.
Motion Blend2D(std::string parameterX, std::string parameterY, std::vector<std::pair<Vec2, Motion>> children);

/// Playback of one state as hooks and callers see it.
struct StateInfo {
    int shortNameHash = 0;
    int fullPathHash = 0;  ///< "Layer.Machine.State"
    int tagHash = 0;
    float normalizedTime = 0;  ///< 0 at the start, 1 at the end of a cycle, growing past 1 while it repeats
    float length = 0;          ///< seconds of one cycle at speed 1
    float speed = 1;
    float speedMultiplier = 1;
    bool loop = false;
    bool valid = false;

    bool IsName(std::string_view name) const;
};

/// Behaviour attached to a state or a sub-machine; one instance per animator and state.
class StateHook {
public:
    virtual ~StateHook() = default;
    virtual void OnStateEnter(Animator&, const StateInfo&, int /*layer*/) {}
    virtual void OnStateUpdate(Animator&, const StateInfo&, int /*layer*/) {}
    virtual void OnStateExit(Animator&, const StateInfo&, int /*layer*/) {}
    /// Sub-machine hooks: entering and leaving the machine (or a state inside it).
    virtual void OnStateMachineEnter(Animator&, int /*machineHash*/) {}
    virtual void OnStateMachineExit(Animator&, int /*machineHash*/) {}
};
using HookFactory = std::function<std::unique_ptr<StateHook>()>;

struct Transition {
    enum class Target { State, Machine };
    Target targetKind = Target::State;
    int target = -1;  ///< state or machine index in the layer
    std::vector<Condition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;               ///< normalised time of the source
    float duration = 0.1f;            ///< seconds of cross-fade
    float offset = 0;                 ///< normalised start time of the destination
    bool canTransitionToSelf = true;  ///< any-state transitions only
};

struct AnimState {
    std::string name;
    std::string fullPath;
    int machine = 0;
    Motion motion;
    float speed = 1;
    int speedParameter = -1;  ///< float multiplier
    float cycleOffset = 0;
    int cycleOffsetParameter = -1;  ///< float, replaces cycleOffset
    std::string tag;
    std::vector<Transition> transitions;
    std::vector<HookFactory> hooks;
};

struct AnimMachine {
    std::string name;
    std::string fullPath;
    int parent = -1;
    int defaultState = -1;
    int defaultMachine = -1;              ///< entered instead of a default state when set
    std::vector<Transition> transitions;  ///< leave from any state inside this machine
    std::vector<HookFactory> hooks;
};

/// Bones a layer drives: each path includes its subtree. An empty mask drives everything.
struct BoneMask {
    std::vector<std::string> paths;
    bool Includes(std::string_view bonePath) const;
};

struct AnimLayer {
    std::string name;
    float defaultWeight = 1;
    BoneMask mask;
    bool ikPass = true;
    std::vector<AnimState> states;
    std::vector<AnimMachine> machines;  ///< [0] is the layer's own machine
    std::vector<Transition> anyTransitions;
};

class AnimatorGraph;

class TransitionBuilder {
public:
    TransitionBuilder(AnimatorGraph& g, std::function<Transition&()> locate)
        : m_graph(&g), m_locate(std::move(locate)) {}
    TransitionBuilder& If(std::string_view parameter);  ///< bool true, or trigger set
    TransitionBuilder& IfNot(std::string_view parameter);
    TransitionBuilder& Greater(std::string_view parameter, float value);
    TransitionBuilder& Less(std::string_view parameter, float value);
    TransitionBuilder& Equals(std::string_view parameter, int value);
    TransitionBuilder& NotEqual(std::string_view parameter, int value);
    /// Leaves only once the source reached this normalised time (with the conditions, if any).
    TransitionBuilder& ExitTime(float normalizedTime);
    TransitionBuilder& Fade(float seconds);
    TransitionBuilder& Offset(float normalizedTime);
    TransitionBuilder& NoSelf();

private:
    TransitionBuilder& Add(std::string_view parameter, ConditionOp op, float threshold);
    AnimatorGraph* m_graph;
    std::function<Transition&()> m_locate;  ///< by index, so later additions cannot leave it dangling
};

class MachineBuilder;

class StateBuilder {
public:
    StateBuilder(AnimatorGraph& g, int layer, int state) : m_graph(&g), m_layer(layer), m_state(state) {}
    StateBuilder& Speed(float speed);
    StateBuilder& SpeedParameter(std::string_view floatParameter);
    StateBuilder& CycleOffsetParameter(std::string_view floatParameter);
    StateBuilder& Tag(std::string tag);
    template <class T, class... A>
    StateBuilder& Hook(A... args) {
        Data().hooks.push_back([=]() -> std::unique_ptr<StateHook> { return std::make_unique<T>(args...); });
        return *this;
    }
    TransitionBuilder To(const StateBuilder& target);
    TransitionBuilder To(const MachineBuilder& target);

    AnimState& Data() const;
    int Layer() const { return m_layer; }
    int Index() const { return m_state; }

private:
    AnimatorGraph* m_graph;
    int m_layer, m_state;
};

class MachineBuilder {
public:
    MachineBuilder(AnimatorGraph& g, int layer, int machine) : m_graph(&g), m_layer(layer), m_machine(machine) {}
    /// A state in this machine; the first one becomes the machine's default.
    StateBuilder State(std::string name, Motion motion = {});
    MachineBuilder Machine(std::string name);
    MachineBuilder& Default(const StateBuilder& state);
    MachineBuilder& Default(const MachineBuilder& machine);
    template <class T, class... A>
    MachineBuilder& Hook(A... args) {
        Data().hooks.push_back([=]() -> std::unique_ptr<StateHook> { return std::make_unique<T>(args...); });
        return *this;
    }
    /// From whichever state of this sub-machine is playing.
    TransitionBuilder To(const StateBuilder& target);
    TransitionBuilder To(const MachineBuilder& target);
    /// From any state of the layer; without an exit time it also cuts into a running cross-fade.
    TransitionBuilder FromAny(const StateBuilder& target);

    AnimMachine& Data() const;
    int Layer() const { return m_layer; }
    int Index() const { return m_machine; }

protected:
    AnimatorGraph* m_graph;
    int m_layer, m_machine;
};

class LayerBuilder : public MachineBuilder {
public:
    using MachineBuilder::MachineBuilder;
    LayerBuilder& Weight(float defaultWeight);
    LayerBuilder& Mask(std::vector<std::string> bonePaths);
    LayerBuilder& IKPass(bool on);
};

class AnimatorGraph {
public:
    explicit AnimatorGraph(std::string name = "Graph") : m_name(std::move(name)) {}

    AnimatorGraph& Float(std::string name, float defaultValue = 0);
    AnimatorGraph& Int(std::string name, int defaultValue = 0);
    AnimatorGraph& Bool(std::string name, bool defaultValue = false);
    AnimatorGraph& Trigger(std::string name);
    /// Adds a layer; the first is the base layer and always has weight 1.
    LayerBuilder Layer(std::string name, float defaultWeight = 1);

    const std::string& Name() const { return m_name; }
    const std::vector<Parameter>& Parameters() const { return m_parameters; }
    int ParameterIndex(int id) const;  ///< -1 when absent
    /// Index of a parameter of one of the given types; throws naming the parameter otherwise.
    int RequireParameter(std::string_view name, std::initializer_list<ParameterType> types) const;
    const std::vector<AnimLayer>& Layers() const { return m_layers; }
    std::vector<AnimLayer>& MutableLayers() { return m_layers; }
    int FindState(int layer, int nameHash) const;  ///< by short name or full path; -1 when absent
    /// Every clip the graph names, for binding.
    std::vector<ClipRef> Clips() const;
    /// The clip slots its states play, numbered so an animator resolves its overrides once, not every step.
    const std::vector<std::string>& Slots() const { return m_slots; }
    int AddSlot(std::string_view slot);  ///< the slot's number, new or as given before

private:
    AnimatorGraph& AddParameter(std::string name, ParameterType type, float value);

    std::string m_name;
    std::vector<Parameter> m_parameters;
    std::vector<AnimLayer> m_layers;
    std::vector<std::string> m_slots;
};

using AnimatorGraphRef = std::shared_ptr<const AnimatorGraph>;

}  // namespace engine
