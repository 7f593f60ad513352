// The state machines of an animator: transitions, times, blends and state hooks.
#include <algorithm>
#include <cmath>

#include "engine/animation/animator_impl.h"
#include "engine/core/engine.h"

namespace engine {

namespace {
enum HookPhase { kEnter, kUpdate, kExit };
constexpr float kEmptyStateLength = 1.0f;  ///< seconds; a state without clips still has a cycle

// Each call of a factory makes a new hook, so the hooks that land in a LayerRun belong to this
// animator alone, while the factories stay in the graph.
void Instantiate(const std::vector<HookFactory>& factories, std::vector<std::unique_ptr<StateHook>>& out) {
    for (const auto& f : factories) out.push_back(f());
}
}  // namespace

// Rebuilds the run state of each layer from the graph, which must be set. Weights return to their
// defaults, and hooks are indexed like the graph's states and machines, so both sides share their
// indices.
void Animator::Impl::ResetStates() {
    // Callers that run hooks keep a copy of this number; a difference afterwards tells them that
    // their LayerRun references are dead.
    ++generation;
    // The call may come from inside a hook that one of these layers owns. Moving the layers to
    // `retired` keeps that hook object alive until it has returned.
    for (auto& l : layers) retired.push_back(std::move(l));
    layers.clear();
    const AnimatorGraph& g = *self.m_graph;
    for (size_t i = 0; i < g.Layers().size(); ++i) {
        const AnimLayer& def = g.Layers()[i];
        LayerRun run;
        run.weight = def.defaultWeight;
        run.stateHooks.resize(def.states.size());
        for (size_t s = 0; s < def.states.size(); ++s) Instantiate(def.states[s].hooks, run.stateHooks[s]);
        run.machineHooks.resize(def.machines.size());
        for (size_t m = 0; m < def.machines.size(); ++m) Instantiate(def.machines[m].hooks, run.machineHooks[m]);
        // Starting a layer is treated as a transition into machine 0, the root, so the same
        // descent through default machines finds the first state.
        Transition entry;
        entry.targetKind = Transition::Target::Machine;
        entry.target = 0;
        run.current = StatePlay{};
        run.current.state = def.states.empty() ? -1 : EntryState(static_cast<int>(i), entry);
        layers.push_back(std::move(run));
    }
}

// Turns a transition's target into a state index, or -1 when there is none. A machine target is
// followed down through default machines until one has no default machine, and that one's default
// state is the answer.
int Animator::Impl::EntryState(int layer, const Transition& t) const {
    if (t.targetKind == Transition::Target::State) return t.target;
    const auto& machines = self.m_graph->Layers()[layer].machines;
    int m = t.target;
    // The guard ends a loop of machines that name each other as default: with 3 machines it gives
    // up after 4 rounds and returns -1.
    for (size_t guard = 0; guard <= machines.size() && m >= 0; ++guard) {
        if (machines[m].defaultMachine >= 0)
            m = machines[m].defaultMachine;
        else
            return machines[m].defaultState;
    }
    return -1;
}

// Lists the machines around a state from the innermost out to the root. TryTransitions relies on
// this order, and CallHooks walks it backward to enter the outermost first.
std::vector<int> Animator::Impl::Machines(int layer, int state) const {
    std::vector<int> out;
    if (state < 0) return out;
    const AnimLayer& def = self.m_graph->Layers()[layer];
    for (int m = def.states[state].machine; m >= 0; m = def.machines[m].parent) out.push_back(m);
    return out;
}

// ---------------------------------------------------------------- motions

const Clip* Animator::Impl::Resolve(const Motion& motion) const {
    if (overrides.empty()) return motion.clip.get();  // most animators override nothing
    if (motion.slotIndex >= 0 && static_cast<size_t>(motion.slotIndex) < slotClips.size()) {
        // Null means that the slot has no override, so the motion's own clip plays.
        const Clip* chosen = slotClips[static_cast<size_t>(motion.slotIndex)];
        return chosen ? chosen : motion.clip.get();
    }
    // a slot the graph numbered after the overrides were resolved
    if (auto it = overrides.find(motion.slot); it != overrides.end()) return it->second.get();
    return motion.clip.get();
}

// Looks each slot name up once, so that Resolve can index by number instead of searching the map.
// It has to run again whenever the overrides or the graph's slots change, as the list holds bare
// pointers.
void Animator::Impl::ResolveOverrides() {
    slotClips.clear();
    slotBindings.clear();
    if (!self.m_graph) return;
    const std::vector<std::string>& slots = self.m_graph->Slots();
    slotClips.assign(slots.size(), nullptr);
    slotBindings.assign(slots.size(), {});
    for (size_t i = 0; i < slots.size(); ++i)
        if (auto it = overrides.find(slots[i]); it != overrides.end()) slotClips[i] = it->second.get();
}

// Flattens a motion tree into weighted clips, handing each child its share of the parent's weight.
// Branches of zero weight are dropped at the top, so each listed clip weighs more than 0.
void Animator::Impl::Motions(const Motion& m, float weight, std::vector<WeightedClip>& out) const {
    if (weight <= 0.0f) return;
    switch (m.kind) {
        case Motion::Kind::Empty:
            return;
        case Motion::Kind::Clip:
            if (const Clip* c = Resolve(m)) out.push_back({c, weight, m.slotIndex});
            return;
        case Motion::Kind::Blend1D: {
            const auto& ch = m.children;
            if (ch.empty()) return;
            float v = values[m.parameterX];
            // Outside the range the end child takes the full weight. This and the search below
            // need the children sorted by rising x.
            if (v <= ch.front().position.x) return Motions(ch.front().motion, weight, out);
            if (v >= ch.back().position.x) return Motions(ch.back().motion, weight, out);
            for (size_t i = 0; i + 1 < ch.size(); ++i) {
                float a = ch[i].position.x, b = ch[i + 1].position.x;
                if (v > b) continue;
                // With children at 0 and 2 and a value of 0.5, t is 0.25, so the first child gets
                // 0.75 of the weight and the second 0.25.
                float t = b > a ? (v - a) / (b - a) : 1.0f;
                Motions(ch[i].motion, weight * (1 - t), out);
                Motions(ch[i + 1].motion, weight * t, out);
                return;
            }
            return;
        }
        case Motion::Kind::Blend2D: {
            // Gradient bands: each child's influence falls off toward each other child.
            const auto& ch = m.children;
            if (ch.empty()) return;
            Vec2 p{values[m.parameterX], values[m.parameterY]};
            std::vector<float> w(ch.size(), 0.0f);
            float total = 0;
            for (size_t i = 0; i < ch.size(); ++i) {
                float h = 1.0f;
                for (size_t j = 0; j < ch.size() && h > 0; ++j) {
                    if (i == j) continue;
                    Vec2 ij = ch[j].position - ch[i].position;
                    float len2 = glm::dot(ij, ij);
                    // Children at the same position have no direction between them; they don't
                    // reduce each other and would otherwise cause a division by zero.
                    if (len2 <= 0) continue;
                    // The projection of p on the line to the other child gives the falloff. With
                    // children at (0,0) and (1,0) and p at (0.25,0), the first keeps 0.75 and the
                    // second 0.25. The smallest result over all the others counts.
                    h = std::min(h, Clamp01(1.0f - glm::dot(p - ch[i].position, ij) / len2));
                }
                w[i] = h;
                total += h;
            }
            // The bands can leave each child at zero; the nearest one then plays alone, which also
            // avoids dividing by a zero total.
            if (total <= 0) {
                size_t nearest = 0;
                for (size_t i = 1; i < ch.size(); ++i)
                    if (glm::length(ch[i].position - p) < glm::length(ch[nearest].position - p)) nearest = i;
                return Motions(ch[nearest].motion, weight, out);
            }
            // Dividing by the total makes the shares add up to the weight passed in.
            for (size_t i = 0; i < ch.size(); ++i) Motions(ch[i].motion, weight * w[i] / total, out);
            return;
        }
    }
}

std::vector<WeightedClip> Animator::Impl::StateClips(int layer, int state) const {
    std::vector<WeightedClip> out;
    StateClips(layer, state, out);
    return out;
}

// Replaces the contents of `out`, so a caller can reuse one vector and spare the allocation.
void Animator::Impl::StateClips(int layer, int state, std::vector<WeightedClip>& out) const {
    out.clear();
    if (state >= 0) Motions(self.m_graph->Layers()[layer].states[state].motion, 1.0f, out);
}

// The mean of the clip lengths by weight, in seconds: 1.0 s at 0.25 and 0.6 s at 0.75 give 0.7 s.
// The result is above zero, which Advance needs as it divides by it. `lengthClips` is scratch
// space shared with StateLoops, so its contents last only until the next call of either.
float Animator::Impl::StateLength(int layer, int state) const {
    float sum = 0, weight = 0;
    StateClips(layer, state, lengthClips);
    for (const auto& c : lengthClips) {
        sum += c.weight * c.clip->Length();
        weight += c.weight;
    }
    return weight > 0 ? sum / weight : kEmptyStateLength;
}

// The first clip in the list decides for the whole blend; a state without clips does not loop.
bool Animator::Impl::StateLoops(int layer, int state) const {
    StateClips(layer, state, lengthClips);
    return !lengthClips.empty() && lengthClips.front().clip->Loop();
}

// Walks the same chain as Machines but builds no list, so CallHooks can ask this cheaply on each
// step.
bool Animator::Impl::HasHooks(int layer, int state) const {
    const LayerRun& run = layers[layer];
    if (!run.stateHooks[state].empty()) return true;
    const AnimLayer& def = self.m_graph->Layers()[layer];
    for (int m = def.states[state].machine; m >= 0; m = def.machines[m].parent)
        if (!run.machineHooks[m].empty()) return true;
    return false;
}

// The parameter multiplies the state's own speed, so a value of 0 holds the state and a negative
// one plays it backward.
float Animator::Impl::StateSpeed(int layer, int state) const {
    const AnimState& s = self.m_graph->Layers()[layer].states[state];
    return s.speed * (s.speedParameter >= 0 ? values[s.speedParameter] : 1.0f);
}

// A negative state yields the default info, with the rest left unfilled. The time is not wrapped:
// 2.25 means a quarter into the third cycle.
StateInfo Animator::Impl::Info(int layer, const StatePlay& play) const {
    StateInfo info;
    if (play.state < 0) return info;
    const AnimState& s = self.m_graph->Layers()[layer].states[play.state];
    info.shortNameHash = AnimHash(s.name);
    info.fullPathHash = AnimHash(s.fullPath);
    info.tagHash = AnimHash(s.tag);
    info.normalizedTime = play.time;
    info.length = StateLength(layer, play.state);
    info.speed = s.speed;
    info.speedMultiplier = s.speedParameter >= 0 ? values[s.speedParameter] : 1.0f;
    info.loop = StateLoops(layer, play.state);
    info.valid = true;
    return info;
}

// ---------------------------------------------------------------- transitions

bool Animator::Impl::Passes(const Transition& t) const {
    // All conditions must hold, and a transition without any passes. Flags and numbers alike are
    // stored as floats, so If and IfNot test against zero.
    for (const Condition& c : t.conditions) {
        float v = values[c.parameter];
        bool ok = false;
        switch (c.op) {
            case ConditionOp::If:
                ok = v != 0.0f;
                break;
            case ConditionOp::IfNot:
                ok = v == 0.0f;
                break;
            case ConditionOp::Greater:
                ok = v > c.threshold;
                break;
            case ConditionOp::Less:
                ok = v < c.threshold;
                break;
            case ConditionOp::Equals:
                // Both sides lose their fraction first, so 2.9 equals 2.
                ok = static_cast<int>(v) == static_cast<int>(c.threshold);
                break;
            case ConditionOp::NotEqual:
                ok = static_cast<int>(v) != static_cast<int>(c.threshold);
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Takes at most one transition, the first that fits: any-state ones, then those of the enclosing
// machines from the inside out, then the state's own. Must not be used during a fade, which is
// TryInterrupt's part.
bool Animator::Impl::TryTransitions(int layer) {
    LayerRun& run = layers[layer];
    const AnimLayer& def = self.m_graph->Layers()[layer];
    StatePlay& cur = run.current;
    if (cur.state < 0) return false;

    auto exitReached = [&](const Transition& t) {
        if (!t.hasExitTime) return true;
        const float e = t.exitTime;
        bool loop = StateLoops(layer, cur.state);
        float now = cur.time, before = cur.previous;
        // Time falls when playing backward, so a state that ran from 0 to -0.75 counts as 0.75
        // done.
        if (StateSpeed(layer, cur.state) * self.Speed < 0) {  // reversed: measure progress from the start
            now = -now;
            before = -before;
        }
        // A one-shot state, or an exit time of a full cycle or more, is a plain threshold and
        // stays reached once passed.
        if (!loop || e >= 1.0f) return now >= e;
        // In a loop, an exit time below 1 opens once per cycle, on the step that crosses it. For
        // 0.75 and a step from 1.7 to 1.8, the floors go from 0 to 1, so it is reached; the step
        // from 1.8 to 1.9 is not.
        return std::floor(now - e) > std::floor(before - e);
    };
    auto take = [&](const Transition& t) {
        if (!exitReached(t) || !Passes(t)) return false;
        int target = EntryState(layer, t);
        if (target < 0) return false;
        // Triggers are used up only once the transition is certain, so one that fails keeps them
        // for later. They are cleared before StartTransition because its exit hooks may set them
        // again or replace the graph that `t` lives in.
        for (const Condition& c : t.conditions)
            if (self.m_graph->Parameters()[c.parameter].type == ParameterType::Trigger) values[c.parameter] = 0;
        StartTransition(layer, target, t.duration, t.offset);
        return true;
    };

    for (const Transition& t : def.anyTransitions) {
        if (!t.canTransitionToSelf && EntryState(layer, t) == cur.state) continue;
        if (take(t)) return true;
    }
    for (int m : Machines(layer, cur.state)) {
        // The root comes last in the list, and its transitions are not considered.
        if (m == 0) break;
        for (const Transition& t : def.machines[m].transitions)
            if (take(t)) return true;
    }
    for (const Transition& t : def.states[cur.state].transitions)
        if (take(t)) return true;
    return false;
}

bool Animator::Impl::TryInterrupt(int layer) {
    // Only the layer's any-state transitions cut into a running fade, so a death or a rope shot is not kept
    // waiting; the state that weighs more by now becomes the one the new fade leaves.
    LayerRun& run = layers[layer];
    const AnimLayer& def = self.m_graph->Layers()[layer];
    for (const Transition& t : def.anyTransitions) {
        // Transitions with an exit time never interrupt, as there are two states playing and no
        // single progress to measure.
        if (t.hasExitTime || !Passes(t)) continue;
        const int target = EntryState(layer, t);
        // The fade already leads to this state, so starting over would only restart it on every
        // step while the condition holds.
        if (target < 0 || target == run.next.state) continue;
        if (!t.canTransitionToSelf && target == run.current.state) continue;
        for (const Condition& c : t.conditions)
            if (self.m_graph->Parameters()[c.parameter].type == ParameterType::Trigger) values[c.parameter] = 0;
        const uint64_t gen = generation;
        // The incoming state leads from the halfway point: 0.25 s into a 0.4 s fade, 0.5 >= 0.4
        // holds, so the outgoing state is dropped.
        const bool nextLeads = run.fadeDuration <= 0 || run.fadeElapsed * 2 >= run.fadeDuration;
        StatePlay& leaving = nextLeads ? run.current : run.next;
        // A state that has not had its enter call gets no exit call either.
        if (leaving.entered) CallHooks(layer, leaving, kExit);
        if (gen != generation) return true;
        if (nextLeads) run.current = run.next;
        // Cleared before StartTransition, which would otherwise send an exit call to `next` as the
        // target of a running fade.
        run.fading = false;
        StartTransition(layer, target, t.duration, t.offset);
        return true;
    }
    return false;
}

// Starts a cut or a fade to a state. The enter call is not made here: the new play begins with
// `entered` unset, and StepLayer makes the call when it next reaches its hooks. `offset` is in
// cycles, not seconds.
void Animator::Impl::StartTransition(int layer, int state, float duration, float offset) {
    LayerRun& run = layers[layer];
    StatePlay next;
    next.state = state;
    // Equal times mean that the first advance measures its crossings from the offset and not from
    // 0.
    next.time = next.previous = offset;
    next.from = run.current.state;
    // An exit hook may swap the graph; then this layer is gone and the new graph starts afresh.
    const uint64_t gen = generation;
    if (duration <= 0.0f || run.current.state < 0) {
        if (run.current.entered) CallHooks(layer, run.current, kExit);
        // The generation is tested first, since `run` may no longer be read after an exit hook has
        // rebuilt the layers.
        if (gen == generation && run.fading && run.next.entered) CallHooks(layer, run.next, kExit);
        if (gen != generation) return;
        run.current = next;
        run.fading = false;
        return;
    }
    if (run.fading && run.next.entered) {
        // A new fade replaces the running one; the state it was fading into leaves.
        CallHooks(layer, run.next, kExit);
        if (gen != generation) return;
    }
    run.next = next;
    run.fading = true;
    run.fadeElapsed = 0;
    run.fadeDuration = duration;
}

void Animator::Impl::JumpTo(int layer, int state, float normalizedTime) {
    LayerRun& run = layers[layer];
    // A negative time asks for the state without a restart, so a layer that already plays it
    // steadily is left alone; otherwise it starts at 0.
    if (normalizedTime < 0.0f && run.current.state == state && !run.fading) return;
    StartTransition(layer, state, 0, std::max(normalizedTime, 0.0f));
}

// ---------------------------------------------------------------- stepping

void Animator::Impl::Advance(int layer, StatePlay& play, float dt) {
    play.previous = play.time;
    if (play.state < 0) return;
    // Turns seconds into cycles: 0.1 s at speed 1 in a 0.5 s state adds 0.2.
    play.time += dt * StateSpeed(layer, play.state) / StateLength(layer, play.state);
}

// Tells the state's hooks, then those of its machines from the inside out. A hook may rebuild the
// layers, so after each call the generation is compared, and neither `play` nor `run` is touched
// once it differs.
void Animator::Impl::CallHooks(int layer, StatePlay& play, int phase) {
    if (play.state < 0) return;
    if (!HasHooks(layer, play.state)) {  // nobody to tell: the state's info is not worked out
        // Still recorded, or StepLayer would ask for the enter call on each step.
        if (phase == kEnter) play.entered = true;
        return;
    }
    const uint64_t gen = generation;
    LayerRun& run = layers[layer];
    StateInfo info = Info(layer, play);
    std::vector<StateHook*> hooks;
    for (auto& h : run.stateHooks[play.state]) hooks.push_back(h.get());
    std::vector<int> machines = Machines(layer, play.state);
    for (int m : machines)
        for (auto& h : run.machineHooks[m]) hooks.push_back(h.get());
    if (phase == kEnter) {
        // Set before any hook runs, because `play` may be gone afterwards.
        play.entered = true;
        // Sub-machines that the state's predecessor was not in are entered first, outermost first.
        std::vector<int> before = Machines(layer, play.from);
        for (auto it = machines.rbegin(); it != machines.rend(); ++it) {
            // Machines that also hold the previous state were never left, so they aren't entered
            // again. Without a previous state the list is empty and all but the root are entered.
            if (*it == 0 || std::find(before.begin(), before.end(), *it) != before.end()) continue;
            int hash = AnimHash(self.m_graph->Layers()[layer].machines[*it].fullPath);
            for (auto& h : run.machineHooks[*it]) {
                h->OnStateMachineEnter(self, hash);
                if (gen != generation) return;
            }
        }
    }
    for (StateHook* h : hooks) {
        switch (phase) {
            case kEnter:
                h->OnStateEnter(self, info, layer);
                break;
            case kUpdate:
                h->OnStateUpdate(self, info, layer);
                break;
            case kExit:
                h->OnStateExit(self, info, layer);
                break;
        }
        if (gen != generation) return;
    }
}

// One step of a layer: advance, choose transitions, fire events, call hooks, then close a finished
// fade. As advancing comes first, a state started in this step stays at its offset until the next.
void Animator::Impl::StepLayer(int layer, float dt) {
    const uint64_t gen = generation;
    LayerRun& run = layers[layer];
    if (run.current.state < 0) return;
    Advance(layer, run.current, dt);
    if (run.fading) {
        Advance(layer, run.next, dt);
        // The absolute value lets a fade finish when time runs backward too.
        run.fadeElapsed += std::fabs(dt);
        TryInterrupt(layer);
    } else {
        TryTransitions(layer);
    }
    if (gen != generation) return;
    FireEvents(layer, run.current);
    if (run.fading) FireEvents(layer, run.next);

    const bool finishing = run.fading && run.fadeElapsed >= run.fadeDuration;
    // In the step that completes the fade, the outgoing state gets its exit call in place of an
    // update. A 0.25 s fade stepped by 0.1 s gets there on the third step after its start, at 0.3.
    CallHooks(layer, run.current, !run.current.entered ? kEnter : finishing ? kExit : kUpdate);
    if (gen != generation) return;
    if (run.fading) {
        CallHooks(layer, run.next, run.next.entered ? kUpdate : kEnter);
        if (gen != generation) return;
    }
    if (finishing) {
        // The whole play moves over with its time and its `entered` flag, so the state goes on
        // without a second enter call.
        run.current = run.next;
        run.fading = false;
    }
    run.current.fresh = false;
    run.next.fresh = false;
}

}  // namespace engine
