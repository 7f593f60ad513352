/*
 * Turns chained builder calls into index-based tables: parameters, and layers holding states,
 * sub-machines and transitions. Names are hashed and looked up once, while building; conditions,
 * blends and speed settings then keep only a parameter's index, so a parameter must be declared
 * before anything refers to it. The builders own no graph data: they hold a pointer to the graph
 * plus indices and look the entry up again on each call, which keeps them usable while the vectors
 * grow but requires the graph to outlive them and stay at its address. Names that do not fit throw
 * `std::invalid_argument` during the build.
 */
#include "engine/animation/animator_graph.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

int AnimHash(std::string_view name) {
    // FNV-1a: stable across runs and builds, so ids can be computed once and kept.
    uint32_t h = 2166136261u;
    for (char c : name) {
        // The cast keeps the id equal on platforms where `char` is signed: byte 0xC3 would
        // otherwise widen to 0xFFFFFFC3 and flip the upper 24 bits too.
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    // Hashes from 0x80000000 up come out negative, so a negative id is a normal id and must not be
    // read as "absent".
    return static_cast<int>(h);
}

// ---------------------------------------------------------------- motions

Motion ClipMotion(ClipRef clip) {
    // The name is read in its own statement because the next line moves `clip`; in one call the
    // order of the two arguments would be unspecified.
    std::string slot = clip ? clip->Name() : std::string();
    return ClipMotion(std::move(slot), std::move(clip));
}

Motion ClipMotion(std::string slot, ClipRef clip) {
    Motion m;
    m.kind = Motion::Kind::Clip;
    m.slot = std::move(slot);
    m.clip = std::move(clip);
    return m;
}

Motion Blend1D(std::string parameter, std::vector<std::pair<float, Motion>> children) {
    Motion m;
    m.kind = Motion::Kind::Blend1D;
    m.nameX = std::move(parameter);
    // Sorting lets callers list children in any order: thresholds 1, 0, 0.5 are stored as 0, 0.5,
    // 1. The stable sort keeps children with equal thresholds in the order given.
    std::stable_sort(children.begin(), children.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [threshold, motion] : children) m.children.push_back({std::move(motion), Vec2{threshold, 0}});
    return m;
}

// Keeps the points in the order given. Both parameter names stay plain text here and become
// indices only when a state takes the motion.
Motion Blend2D(std::string parameterX, std::string parameterY, std::vector<std::pair<Vec2, Motion>> children) {
    Motion m;
    m.kind = Motion::Kind::Blend2D;
    m.nameX = std::move(parameterX);
    m.nameY = std::move(parameterY);
    for (auto& [point, motion] : children) m.children.push_back({std::move(motion), point});
    return m;
}

// ---------------------------------------------------------------- state info and masks

bool StateInfo::IsName(std::string_view name) const {
    int h = AnimHash(name);
    // `valid` is tested because a default-constructed info carries hashes of 0, which are not the
    // hash of a real state. The tag is not compared.
    return valid && (h == shortNameHash || h == fullPathHash);
}

bool BoneMask::Includes(std::string_view bonePath) const {
    if (paths.empty()) return true;
    for (const auto& p : paths) {
        if (bonePath.size() < p.size() || bonePath.compare(0, p.size(), p) != 0) continue;
        // A prefix counts only if it ends at a path separator: "Hips/Spine" includes "Hips/Spine"
        // and "Hips/Spine/Neck", but not "Hips/Spine1".
        if (bonePath.size() == p.size() || bonePath[p.size()] == '/') return true;
    }
    return false;
}

// ---------------------------------------------------------------- graph

AnimatorGraph& AnimatorGraph::AddParameter(std::string name, ParameterType type, float value) {
    int id = AnimHash(name);
    // Compared by hash, so ids stay unique within a graph and a lookup by id can have only one
    // result.
    if (ParameterIndex(id) >= 0)
        throw std::invalid_argument("graph '" + m_name + "' has parameter '" + name + "' twice");
    m_parameters.push_back({std::move(name), id, type, value});
    return *this;
}

AnimatorGraph& AnimatorGraph::Float(std::string name, float v) {
    return AddParameter(std::move(name), ParameterType::Float, v);
}
AnimatorGraph& AnimatorGraph::Int(std::string name, int v) {
    // Defaults share one float field, which holds integers exactly up to 16777216 in magnitude.
    return AddParameter(std::move(name), ParameterType::Int, static_cast<float>(v));
}
AnimatorGraph& AnimatorGraph::Bool(std::string name, bool v) {
    return AddParameter(std::move(name), ParameterType::Bool, v ? 1.0f : 0.0f);
}
AnimatorGraph& AnimatorGraph::Trigger(std::string name) {
    return AddParameter(std::move(name), ParameterType::Trigger, 0);
}

int AnimatorGraph::ParameterIndex(int id) const {
    for (size_t i = 0; i < m_parameters.size(); ++i)
        if (m_parameters[i].id == id) return static_cast<int>(i);
    return -1;
}

// Tells a missing name from a wrong type in its message. The returned index stays good because
// parameters are only ever appended.
int AnimatorGraph::RequireParameter(std::string_view name, std::initializer_list<ParameterType> types) const {
    int i = ParameterIndex(AnimHash(name));
    if (i < 0) throw std::invalid_argument("graph '" + m_name + "' has no parameter '" + std::string(name) + "'");
    if (std::find(types.begin(), types.end(), m_parameters[i].type) == types.end())
        throw std::invalid_argument("parameter '" + std::string(name) + "' of graph '" + m_name +
                                    "' has the wrong type for this use");
    return i;
}

LayerBuilder AnimatorGraph::Layer(std::string name, float defaultWeight) {
    AnimLayer layer;
    // The first layer ignores the weight passed in and gets 1; later ones are clamped, so 1.5
    // becomes 1.
    layer.defaultWeight = m_layers.empty() ? 1.0f : Clamp01(defaultWeight);
    AnimMachine root;
    root.name = name;
    root.fullPath = name;
    // Machine 0 must exist before a builder is handed out: the returned `LayerBuilder` is a
    // machine builder for index 0, and the layer's name starts the full path of everything inside
    // it.
    layer.machines.push_back(std::move(root));
    layer.name = std::move(name);
    m_layers.push_back(std::move(layer));
    return LayerBuilder(*this, static_cast<int>(m_layers.size()) - 1, 0);
}

// A short name may occur in several sub-machines; the state added first then wins. Pass the hash
// of the full path to pick one exactly. A layer out of range gives -1, like an unknown name.
int AnimatorGraph::FindState(int layer, int nameHash) const {
    if (layer < 0 || layer >= static_cast<int>(m_layers.size())) return -1;
    const auto& states = m_layers[layer].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (AnimHash(states[i].name) == nameHash || AnimHash(states[i].fullPath) == nameHash)
            return static_cast<int>(i);
    return -1;
}

namespace {
void CollectClips(const Motion& m, std::vector<ClipRef>& out) {
    // A clip used by several states or blend children is listed once, at its first occurrence.
    if (m.clip && std::find(out.begin(), out.end(), m.clip) == out.end()) out.push_back(m.clip);
    for (const auto& c : m.children) CollectClips(c.motion, out);
}
}  // namespace

// Numbers follow first use and never change. Two motions naming the same slot get the same number,
// so one override reaches both.
int AnimatorGraph::AddSlot(std::string_view slot) {
    auto it = std::find(m_slots.begin(), m_slots.end(), slot);
    if (it == m_slots.end()) it = m_slots.insert(m_slots.end(), std::string(slot));
    return static_cast<int>(it - m_slots.begin());
}

std::vector<ClipRef> AnimatorGraph::Clips() const {
    std::vector<ClipRef> out;
    for (const auto& l : m_layers)
        for (const auto& s : l.states) CollectClips(s.motion, out);
    return out;
}

// ---------------------------------------------------------------- builders

namespace {
// Walks the whole motion tree, so a blend nested inside a blend is resolved too. An empty motion
// passes through unchanged, which is how a state without a clip is allowed.
void ResolveMotion(AnimatorGraph& g, Motion& m) {
    if (m.kind == Motion::Kind::Clip) m.slotIndex = g.AddSlot(m.slot);
    if (m.kind == Motion::Kind::Blend1D || m.kind == Motion::Kind::Blend2D)
        m.parameterX = g.RequireParameter(m.nameX, {ParameterType::Float});
    if (m.kind == Motion::Kind::Blend2D) m.parameterY = g.RequireParameter(m.nameY, {ParameterType::Float});
    for (auto& c : m.children) ResolveMotion(g, c.motion);
}

Transition MakeTransition(Transition::Target kind, int target) {
    Transition t;
    t.targetKind = kind;
    t.target = target;
    return t;
}
}  // namespace

TransitionBuilder& TransitionBuilder::Add(std::string_view parameter, ConditionOp op, float threshold) {
    int index = -1;
    // The operator decides which types fit: tests for true or false take bools and triggers,
    // ordering takes floats and ints, and equality takes ints only.
    switch (op) {
        case ConditionOp::If:
        case ConditionOp::IfNot:
            index = m_graph->RequireParameter(parameter, {ParameterType::Bool, ParameterType::Trigger});
            break;
        case ConditionOp::Greater:
        case ConditionOp::Less:
            index = m_graph->RequireParameter(parameter, {ParameterType::Float, ParameterType::Int});
            break;
        case ConditionOp::Equals:
        case ConditionOp::NotEqual:
            index = m_graph->RequireParameter(parameter, {ParameterType::Int});
            break;
    }
    m_locate().conditions.push_back({index, op, threshold});
    return *this;
}

TransitionBuilder& TransitionBuilder::If(std::string_view p) { return Add(p, ConditionOp::If, 0); }
TransitionBuilder& TransitionBuilder::IfNot(std::string_view p) { return Add(p, ConditionOp::IfNot, 0); }
TransitionBuilder& TransitionBuilder::Greater(std::string_view p, float v) { return Add(p, ConditionOp::Greater, v); }
TransitionBuilder& TransitionBuilder::Less(std::string_view p, float v) { return Add(p, ConditionOp::Less, v); }
TransitionBuilder& TransitionBuilder::Equals(std::string_view p, int v) {
    return Add(p, ConditionOp::Equals, static_cast<float>(v));
}
TransitionBuilder& TransitionBuilder::NotEqual(std::string_view p, int v) {
    return Add(p, ConditionOp::NotEqual, static_cast<float>(v));
}
TransitionBuilder& TransitionBuilder::ExitTime(float t) {
    m_locate().hasExitTime = true;
    m_locate().exitTime = t;
    return *this;
}
TransitionBuilder& TransitionBuilder::Fade(float seconds) {
    // Negative durations become 0, so -0.2 gives a cut without a cross-fade.
    m_locate().duration = std::max(0.0f, seconds);
    return *this;
}
TransitionBuilder& TransitionBuilder::Offset(float t) {
    m_locate().offset = t;
    return *this;
}
TransitionBuilder& TransitionBuilder::NoSelf() {
    m_locate().canTransitionToSelf = false;
    return *this;
}

AnimState& StateBuilder::Data() const { return m_graph->MutableLayers().at(m_layer).states.at(m_state); }

StateBuilder& StateBuilder::Speed(float speed) {
    Data().speed = speed;
    return *this;
}
StateBuilder& StateBuilder::SpeedParameter(std::string_view p) {
    Data().speedParameter = m_graph->RequireParameter(p, {ParameterType::Float});
    return *this;
}
StateBuilder& StateBuilder::CycleOffsetParameter(std::string_view p) {
    Data().cycleOffsetParameter = m_graph->RequireParameter(p, {ParameterType::Float});
    return *this;
}
StateBuilder& StateBuilder::Tag(std::string tag) {
    Data().tag = std::move(tag);
    return *this;
}

namespace {
// The returned builder finds its transition by calling `list` again and indexing into it. A stored
// reference would dangle once another transition, state or layer made a vector reallocate.
// Transitions are kept in the order they were added.
TransitionBuilder AppendTo(AnimatorGraph& g, std::function<std::vector<Transition>&()> list, Transition t) {
    list().push_back(t);
    size_t index = list().size() - 1;
    return TransitionBuilder(g, [list, index]() -> Transition& { return list().at(index); });
}
}  // namespace

TransitionBuilder StateBuilder::To(const StateBuilder& target) {
    // Targets are stored as bare indices into the layer's own list, so index 2 taken from another
    // layer would name an unrelated state here.
    if (target.Layer() != m_layer) throw std::invalid_argument("a transition cannot leave its layer");
    auto* g = m_graph;
    int l = m_layer, s = m_state;
    return AppendTo(
        *g, [g, l, s]() -> std::vector<Transition>& { return g->MutableLayers()[l].states[s].transitions; },
        MakeTransition(Transition::Target::State, target.Index()));
}
TransitionBuilder StateBuilder::To(const MachineBuilder& target) {
    if (target.Layer() != m_layer) throw std::invalid_argument("a transition cannot leave its layer");
    auto* g = m_graph;
    int l = m_layer, s = m_state;
    return AppendTo(
        *g, [g, l, s]() -> std::vector<Transition>& { return g->MutableLayers()[l].states[s].transitions; },
        MakeTransition(Transition::Target::Machine, target.Index()));
}

AnimMachine& MachineBuilder::Data() const { return m_graph->MutableLayers().at(m_layer).machines.at(m_machine); }

StateBuilder MachineBuilder::State(std::string name, Motion motion) {
    // Resolving comes before the state is stored, so an unknown blend parameter throws without
    // leaving a half-built state in the layer.
    ResolveMotion(*m_graph, motion);
    auto& layer = m_graph->MutableLayers().at(m_layer);
    AnimState s;
    // Built before `name` is moved from on the next line. State "Idle" in machine "Air" of layer
    // "Base" becomes "Base.Air.Idle".
    s.fullPath = layer.machines[m_machine].fullPath + "." + name;
    s.name = std::move(name);
    s.machine = m_machine;
    s.motion = std::move(motion);
    // Tests the full path, so "Base.Ground.Idle" and "Base.Air.Idle" can coexist while a second
    // "Base.Air.Idle" throws.
    if (m_graph->FindState(m_layer, AnimHash(s.fullPath)) >= 0)
        throw std::invalid_argument("state '" + s.fullPath + "' is defined twice");
    layer.states.push_back(std::move(s));
    int index = static_cast<int>(layer.states.size()) - 1;
    auto& machine = layer.machines[m_machine];
    // Takes effect only while neither kind of default is set, so a sub-machine chosen earlier
    // through `Default` is not displaced by the first state added after it.
    if (machine.defaultState < 0 && machine.defaultMachine < 0) machine.defaultState = index;
    return StateBuilder(*m_graph, m_layer, index);
}

// Adding a sub-machine does not make it its parent's default; that takes a call to `Default`. The
// parent's index links the new machine into the tree.
MachineBuilder MachineBuilder::Machine(std::string name) {
    auto& layer = m_graph->MutableLayers().at(m_layer);
    AnimMachine m;
    m.fullPath = layer.machines[m_machine].fullPath + "." + name;
    m.name = std::move(name);
    m.parent = m_machine;
    layer.machines.push_back(std::move(m));
    return MachineBuilder(*m_graph, m_layer, static_cast<int>(layer.machines.size()) - 1);
}

MachineBuilder& MachineBuilder::Default(const StateBuilder& state) {
    Data().defaultState = state.Index();
    // At most one of the two defaults is set at a time: each overload clears the other's field, so
    // the last call wins.
    Data().defaultMachine = -1;
    return *this;
}
MachineBuilder& MachineBuilder::Default(const MachineBuilder& machine) {
    Data().defaultMachine = machine.Index();
    Data().defaultState = -1;
    return *this;
}

TransitionBuilder MachineBuilder::To(const StateBuilder& target) {
    // Machine 0 is the layer itself; transitions from anywhere in it belong in the layer's
    // any-state list, which `FromAny` fills.
    if (m_machine == 0) throw std::invalid_argument("use FromAny for transitions from the whole layer");
    auto* g = m_graph;
    int l = m_layer, m = m_machine;
    return AppendTo(
        *g, [g, l, m]() -> std::vector<Transition>& { return g->MutableLayers()[l].machines[m].transitions; },
        MakeTransition(Transition::Target::State, target.Index()));
}
TransitionBuilder MachineBuilder::To(const MachineBuilder& target) {
    if (m_machine == 0) throw std::invalid_argument("use FromAny for transitions from the whole layer");
    auto* g = m_graph;
    int l = m_layer, m = m_machine;
    return AppendTo(
        *g, [g, l, m]() -> std::vector<Transition>& { return g->MutableLayers()[l].machines[m].transitions; },
        MakeTransition(Transition::Target::Machine, target.Index()));
}
// Appends to the layer's list whichever machine it is called on, so calling it on a sub-machine
// does not limit the sources to that machine.
TransitionBuilder MachineBuilder::FromAny(const StateBuilder& target) {
    auto* g = m_graph;
    int l = m_layer;
    return AppendTo(
        *g, [g, l]() -> std::vector<Transition>& { return g->MutableLayers()[l].anyTransitions; },
        MakeTransition(Transition::Target::State, target.Index()));
}

LayerBuilder& LayerBuilder::Weight(float w) {
    auto& layer = m_graph->MutableLayers().at(m_layer);
    // The base layer's weight stays 1; the call is ignored there without an error, so a chain of
    // calls still works.
    if (m_layer > 0) layer.defaultWeight = Clamp01(w);
    return *this;
}
LayerBuilder& LayerBuilder::Mask(std::vector<std::string> paths) {
    m_graph->MutableLayers().at(m_layer).mask.paths = std::move(paths);
    return *this;
}
LayerBuilder& LayerBuilder::IKPass(bool on) {
    m_graph->MutableLayers().at(m_layer).ikPass = on;
    return *this;
}

}  // namespace engine
