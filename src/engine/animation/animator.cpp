/*
 * Plays an animator graph on an object. Setting the graph or avatar goes through Rebind, which
 * resets parameters and states; game code then writes parameters, and Step reads them to advance
 * the layers, evaluate the pose, move the body, run IK and raise clip events, in that order.
 * Parameters of all types share one float array, indexed as in the graph. User hooks may swap the
 * graph in the middle of a step, so a generation counter tells Step to stop and replaced layers
 * are retired before they are destroyed.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator_impl.h"
#include "engine/animation/root_motion_body.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {
constexpr float kDampLanding = 1e-3f;  ///< a damped value this near its target is at it
}  // namespace

// Impl is built on a reference to this animator and uses it as `self`, so the animator must stay
// at its address.
Animator::Animator() : m_impl(std::make_unique<Impl>(*this)) {}
// Defaulted here, where Impl is a complete type, because unique_ptr needs that to delete it.
Animator::~Animator() = default;

void Animator::OnCreate() { Rebind(); }
void Animator::OnEnable() {
    if (m_resetOnEnable) Rebind();  // a pooled body comes back in its default state
    m_resetOnEnable = false;
    AnimationSystem::Get().Add(*this);
}

void Animator::OnDisable() {
    m_resetOnEnable = !KeepStateOnDisable;
    // The engine or the module may already be gone at shutdown. AnimationSystem::Get would add a
    // new module, so this only looks for an existing one.
    if (Engine* e = Engine::TryCurrent())
        if (auto* s = e->GetModule<AnimationSystem>()) s->Remove(*this);
}

// ---------------------------------------------------------------- set-up

void Animator::SetGraph(AnimatorGraphRef graph) {
    // Rebind puts every parameter back to its default, so set values after the graph and the
    // avatar, not before.
    m_graph = std::move(graph);
    Rebind();
}

void Animator::SetAvatar(SkeletonRef skeleton) {
    m_avatar = std::move(skeleton);
    Rebind();
}

void Animator::Rebind() {
    Impl& d = *m_impl;
    d.values.clear();
    d.velocity.clear();
    if (m_graph)
        for (const auto& p : m_graph->Parameters()) d.values.push_back(p.defaultValue);
    // One damping speed per parameter, at the same index as its value.
    d.velocity.assign(d.values.size(), 0.0f);
    d.warnedIds.clear();
    d.bound = false;
    d.ResolveOverrides();
    if (!m_graph) {
        // No graph: nothing plays and nothing is bound; running hooks live to the end of their step.
        ++d.generation;
        for (auto& l : d.layers) d.retired.push_back(std::move(l));
        d.layers.clear();
        d.poses.clear();
        d.properties.clear();
        d.clipBindings.clear();
        return;
    }
    d.Bind();
    d.ResetStates();
    d.bound = true;
    // Binding is repeated at the start of the next Step, so it works on the hierarchy as it stands
    // then.
    d.bindPending = true;
}

bool Animator::IsInitialized() const { return m_graph && m_impl->bound && Owner().ActiveInHierarchy(); }

void Animator::OverrideClip(std::string_view slot, ClipRef clip) {
    // An empty clip removes the override, and the slot falls back to the graph's own clip.
    if (clip)
        m_impl->overrides[std::string(slot)] = std::move(clip);
    else if (auto it = m_impl->overrides.find(slot); it != m_impl->overrides.end())
        m_impl->overrides.erase(it);
    m_impl->ResolveOverrides();
    // A new clip may pose bones the old ones did not.
    m_impl->bindPending = m_impl->bound;
}

ClipRef Animator::ClipInSlot(std::string_view slot) const {
    // An override wins over the graph's clip of that name; a slot known to neither gives null.
    if (auto it = m_impl->overrides.find(slot); it != m_impl->overrides.end()) return it->second;
    if (m_graph)
        for (const auto& c : m_graph->Clips())
            if (c->Name() == slot) return c;
    return nullptr;
}

// ---------------------------------------------------------------- parameters

int Animator::Impl::Index(int id) const { return self.m_graph ? self.m_graph->ParameterIndex(id) : -1; }

bool Animator::Impl::Warn(int id) {
    // Each id is logged once until the next Rebind, so a setter called every frame does not flood
    // the log. Setters also come here when the parameter exists but has another type.
    if (std::find(warnedIds.begin(), warnedIds.end(), id) != warnedIds.end()) return false;
    warnedIds.push_back(id);
    Log::Warning("animator on '{}' has no parameter with id {}", self.Owner().Path(), id);
    return false;
}

namespace {
// The index must be valid, so callers test for a negative one first.
bool IsType(const AnimatorGraph& g, int index, ParameterType type) { return g.Parameters()[index].type == type; }
}  // namespace

void Animator::SetFloat(int id, float value) {
    int i = m_impl->Index(id);
    if (i < 0 || !IsType(*m_graph, i, ParameterType::Float)) return void(m_impl->Warn(id));
    m_impl->values[i] = value;
}

void Animator::SetFloat(int id, float value, float dampTime, float deltaTime) {
    int i = m_impl->Index(id);
    if (i < 0 || !IsType(*m_graph, i, ParameterType::Float)) return void(m_impl->Warn(id));
    // Without damping this is a plain set. The stored speed is cleared too, or a later damped call
    // would start with leftover motion.
    if (dampTime <= 0.0f) {
        m_impl->values[i] = value;
        m_impl->velocity[i] = 0;
        return;
    }
    float& current = m_impl->values[i];
    // The speed is kept between calls, so the value eases over successive frames. The huge limit
    // means in effect no cap on speed.
    current = SmoothDamp(current, value, m_impl->velocity[i], dampTime, 1e30f, deltaTime);
    // The damping only nears its target: a blend weight left at a trace keeps its clip's full root motion (a walk's
    // pace, at an idle), so a value this close lands on the target.
    if (std::abs(current - value) < kDampLanding) {
        // With a target of 0, a value of 0.0008 becomes exactly 0. The speed is cleared so that
        // the next call does not carry it off again.
        current = value;
        m_impl->velocity[i] = 0;
    }
}

float Animator::GetFloat(int id) const {
    // Getters neither warn nor check the type: an unknown id reads as zero or false, and a
    // parameter of another type gives its stored number.
    int i = m_impl->Index(id);
    return i < 0 ? 0.0f : m_impl->values[i];
}

void Animator::SetInteger(int id, int value) {
    int i = m_impl->Index(id);
    if (i < 0 || !IsType(*m_graph, i, ParameterType::Int)) return void(m_impl->Warn(id));
    // A float holds whole numbers exactly only up to 16777216, so larger ones may be rounded.
    m_impl->values[i] = static_cast<float>(value);
}

int Animator::GetInteger(int id) const {
    int i = m_impl->Index(id);
    return i < 0 ? 0 : static_cast<int>(m_impl->values[i]);
}

void Animator::SetBool(int id, bool value) {
    int i = m_impl->Index(id);
    if (i < 0 || !IsType(*m_graph, i, ParameterType::Bool)) return void(m_impl->Warn(id));
    m_impl->values[i] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(int id) const {
    int i = m_impl->Index(id);
    return i >= 0 && m_impl->values[i] != 0.0f;
}

void Animator::SetTrigger(int id) {
    int i = m_impl->Index(id);
    if (i < 0 || !IsType(*m_graph, i, ParameterType::Trigger)) return void(m_impl->Warn(id));
    // A trigger is a flag, not a count: setting it twice before it is cleared leaves a single one
    // pending.
    m_impl->values[i] = 1;
}

void Animator::ResetTrigger(int id) {
    int i = m_impl->Index(id);
    if (i < 0 || !IsType(*m_graph, i, ParameterType::Trigger)) return void(m_impl->Warn(id));
    m_impl->values[i] = 0;
}

bool Animator::HasParameter(int id) const { return m_impl->Index(id) >= 0; }

// ---------------------------------------------------------------- layers and states

int Animator::LayerCount() const { return static_cast<int>(m_impl->layers.size()); }

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer <= 0 || layer >= LayerCount()) return;  // the base layer always counts fully
    m_impl->layers[layer].weight = Clamp01(weight);
}

StateInfo Animator::GetCurrentStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return {};
    return m_impl->Info(layer, m_impl->layers[layer].current);
}

StateInfo Animator::GetNextStateInfo(int layer) const {
    // The next state is read only while a fade runs; otherwise the answer is a default StateInfo.
    if (layer < 0 || layer >= LayerCount() || !m_impl->layers[layer].fading) return {};
    return m_impl->Info(layer, m_impl->layers[layer].next);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < LayerCount() && m_impl->layers[layer].fading;
}

float Animator::TransitionProgress(int layer) const {
    if (!IsInTransition(layer)) return 0;
    const LayerRun& l = m_impl->layers[layer];
    // A fade 0.1 s into 0.25 s gives 0.4. One of no length counts as complete, which also avoids
    // dividing by zero.
    return l.fadeDuration > 0 ? Clamp01(l.fadeElapsed / l.fadeDuration) : 1.0f;
}

std::vector<ClipWeight> Animator::GetCurrentClips(int layer) const {
    std::vector<ClipWeight> out;
    if (layer < 0 || layer >= LayerCount()) return out;
    // StateClips gives raw pointers, so the owning reference is looked up, overrides first. The
    // graph can be read without a check because without one there are no layers and the call has
    // already returned.
    auto find = [&](const Clip* clip) -> ClipRef {
        for (const auto& [slot, c] : m_impl->overrides)
            if (c.get() == clip) return c;
        for (const auto& c : m_graph->Clips())
            if (c.get() == clip) return c;
        return nullptr;
    };
    for (const auto& wc : m_impl->StateClips(layer, m_impl->layers[layer].current.state))
        out.push_back({find(wc.clip), wc.weight});
    return out;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    // With no graph the state index stays -1, so the call ends in the same warning as an unknown
    // state.
    int s = m_graph ? m_graph->FindState(layer, AnimHash(state)) : -1;
    if (s < 0 || layer >= LayerCount()) {
        Log::Warning("animator on '{}' has no state '{}' in layer {}", Owner().Path(), state, layer);
        return;
    }
    m_impl->JumpTo(layer, s, normalizedTime);
}

// ---------------------------------------------------------------- update

void Animator::Step(float seconds) {
    Impl& d = *m_impl;
    if (!IsInitialized()) return;
    // Layers retired by a graph swap are released here and not at the swap, when one of their
    // hooks might still have been running.
    d.retired.clear();
    d.pendingEvents.clear();
    if (d.bindPending) {
        d.Bind();
        d.bindPending = false;
    }
    const float dt = seconds * Speed;
    // Kept without Speed, as are the divisions below: at Speed 2 the body covers twice the
    // distance in the same time, so its velocity doubles.
    m_stepTime = seconds;
    const uint64_t generation = d.generation;
    for (int l = 0; l < LayerCount() && generation == d.generation; ++l) d.StepLayer(l, dt);
    if (generation != d.generation) return;  // a hook swapped the graph; the new one plays from the next step

    Vec3 localDelta{0};
    Quat localTurn = kIdentity;
    d.EvaluatePose(localDelta, localTurn, dt);

    const Quat bodyRotation = Owner().Rotation();
    // The motion comes out in the body's own space. For a body turned 90 degrees about +y, a local
    // step along +z becomes a world step along +x.
    m_deltaPosition = bodyRotation * localDelta;
    // Expresses the local turn in world space, so that multiplying it onto the body's rotation
    // from the left gives the same result as the local turn from the right.
    m_deltaRotation = bodyRotation * localTurn * Inverse(bodyRotation);
    m_velocity = seconds > 0 ? m_deltaPosition / seconds : Vec3{0};
    float angle = glm::angle(localTurn);
    // A turn of almost nothing has no meaningful axis, so it counts as no rotation.
    Vec3 axis = angle > 1e-6f ? glm::axis(m_deltaRotation) : Vec3{0};
    // Takes the short way round: 350 degrees becomes -10, so the angular velocity does not jump to
    // nearly a full turn.
    if (angle > kPi) angle -= 2 * kPi;
    m_angularVelocity = seconds > 0 ? axis * (angle / seconds) : Vec3{0};

    // The first match decides: a handler set by hand, then one found on the object, then the
    // built-in motion. A handler that is present but inactive still blocks the later choices, so
    // the body stays put. A handler that is not a component has no active state and is called
    // regardless.
    if (RootMotionHandler* chosen = m_moveHandler.TryGet()) {
        if (!m_moveHandlerComponent || m_moveHandlerComponent->IsActiveAndEnabled()) chosen->OnAnimatorMove(*this);
    } else if (RootMotionHandler* found = d.moveHandler.In(Owner())) {
        if (d.moveHandler.Live()) found->OnAnimatorMove(*this);
    } else if (ApplyRootMotion) {
        ApplyBuiltinRootMotion();
    }
    // IK comes after the body has moved, so it works from the new position, and events come last.
    d.RunIK();
    DispatchEvents();
}

void Animator::DispatchEvents() {
    // Raised after the pose is written, so a receiver that swaps the graph or disables the animator is safe.
    auto events = std::move(m_impl->pendingEvents);
    // A moved-from container is valid but its content is unspecified, so it is emptied explicitly.
    // Events queued by a receiver then land here and not in the list being walked.
    m_impl->pendingEvents.clear();
    for (auto& call : events) {
        try {
            call(Owner());
        } catch (const std::exception& ex) {
            Engine::Current().ReportException(this, ex.what());
        }
    }
}

// Adds the delta to the present position, so this is the target only until the motion is applied;
// afterwards the delta would count twice. The same holds for RootRotation.
Vec3 Animator::RootPosition() const { return Owner().Position() + m_deltaPosition; }
Quat Animator::RootRotation() const { return glm::normalize(m_deltaRotation * Owner().Rotation()); }

void Animator::ApplyBuiltinRootMotion() {
    ApplyRootMotionToBody(Owner(), m_impl->OwnBody(), m_deltaPosition, RootRotation(), m_stepTime);
}

Rigidbody* Animator::Impl::OwnBody() {
    // Its object's tree counts every component added, removed or destroyed there.
    const SceneObject& owner = self.Owner();
    // A search that found no body is remembered as well, which is why a flag is kept beside the
    // pointer. A change in the tree's version forces a new search.
    if (bodySearched && bodyVersion == owner.HierarchyVersion()) return body;
    body = owner.Get<Rigidbody>();
    bodyVersion = owner.HierarchyVersion();
    bodySearched = true;
    return body;
}

void Animator::SetRootMotionHandler(Ref<RootMotionHandler> handler) {
    m_moveHandler = std::move(handler);
    // The cast is done once here rather than at every step, and gives null for a handler that is
    // not a component.
    m_moveHandlerComponent = dynamic_cast<Component*>(m_moveHandler.TryGet());
}

void Animator::SetIKHandler(Ref<IKHandler> handler) {
    m_ikHandler = std::move(handler);
    m_ikHandlerComponent = dynamic_cast<Component*>(m_ikHandler.TryGet());
}

// ---------------------------------------------------------------- IK goals

namespace {
int Slot(IKGoal g) { return static_cast<int>(g); }
int Slot(IKHint h) { return static_cast<int>(h); }
}  // namespace

// These setters only store the goals. Weights are clamped to 0..1, positions and rotations are
// taken as given.
void Animator::SetIKPosition(IKGoal g, const Vec3& p) { m_impl->goals[Slot(g)].position = p; }
void Animator::SetIKPositionWeight(IKGoal g, float w) { m_impl->goals[Slot(g)].positionWeight = Clamp01(w); }
void Animator::SetIKRotation(IKGoal g, const Quat& r) { m_impl->goals[Slot(g)].rotation = r; }
void Animator::SetIKRotationWeight(IKGoal g, float w) { m_impl->goals[Slot(g)].rotationWeight = Clamp01(w); }
void Animator::SetIKHintPosition(IKHint h, const Vec3& p) { m_impl->hints[Slot(h)] = p; }
void Animator::SetIKHintPositionWeight(IKHint h, float w) { m_impl->hintWeights[Slot(h)] = Clamp01(w); }

void Animator::SetLookAtWeight(float weight, float body, float head, float eyes, float clamp) {
    m_impl->lookAtWeights = {Clamp01(weight), Clamp01(body), Clamp01(head), Clamp01(eyes), Clamp01(clamp)};
}
void Animator::SetLookAtPosition(const Vec3& p) { m_impl->lookAtPosition = p; }

SceneObject* Animator::GetBoneTransform(HumanBone bone) const {
    // Count is the end marker and not a bone, so it must not reach the array. The result is also
    // null when the bone's reference is empty.
    if (bone == HumanBone::Count) return nullptr;
    return m_impl->humanBones[static_cast<int>(bone)].TryGet();
}

}  // namespace engine
