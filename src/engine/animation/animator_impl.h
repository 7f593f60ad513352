#pragma once
// The animator's per-instance state, shared by its source files. Not for use outside this folder.
#include <array>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Rigidbody;

/// One clip of a state's motion with its share of the state.
struct WeightedClip {
    const Clip* clip = nullptr;
    float weight = 0;
    int slot = -1;  ///< the graph's slot it plays in, or -1
};

/// A state as it plays in one layer.
struct StatePlay {
    int state = -1;
    float time = 0;        ///< normalised, without the cycle offset
    float previous = 0;    ///< time before this update's advance
    bool entered = false;  ///< its enter hooks ran
    bool fresh = true;     ///< events at its start time still to fire
    int from = -1;         ///< the state it follows, to tell which sub-machines it enters
};

struct LayerRun {
    StatePlay current;
    StatePlay next;
    bool fading = false;
    float fadeElapsed = 0;
    float fadeDuration = 0;
    float weight = 1;
    std::vector<std::vector<std::unique_ptr<StateHook>>> stateHooks;    ///< per state
    std::vector<std::vector<std::unique_ptr<StateHook>>> machineHooks;  ///< per machine
};

/// A bone (or any object) that clips pose, found by path from the animator's object.
struct PoseBinding {
    std::string path;
    Ref<SceneObject> object;
    /// The object while it lies below the animator's, whose tree then counts its removal: a Ref's check of each
    /// bone, every update, waited on memory far from the bone.
    SceneObject* below = nullptr;
    Vec3 restPosition{0};
    Quat restRotation{1, 0, 0, 0};
    // this update's blended pose
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    bool touched = false;
};

struct PropertyBinding {
    std::string key;  ///< path and property name
    std::function<void(float)> set;
    float value = 0;
    bool touched = false;
};

/// Which binding each track of a clip writes.
struct ClipBinding {
    std::vector<int> tracks;      ///< per bone track, -1 when its object is missing
    std::vector<int> properties;  ///< per property track, -1 when its target is missing
    int timeline = -1;            ///< a track whose rotation keys fall at the times of every track's keys, or -1
};

struct IKGoalState {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    float positionWeight = 0;
    float rotationWeight = 0;
};

/// A handler of type T on the animator's object or below it, as last found; searched again only once that subtree
/// changed, since an animator without one searched its whole skeleton every step.
template <class T>
struct FoundHandler {
    T* handler = nullptr;
    Component* component = nullptr;  ///< the handler as a component, whose activation is asked each step
    uint64_t version = 0;
    bool searched = false;

    T* In(const SceneObject& owner) {
        if (searched && version == owner.HierarchyVersion()) return handler;
        handler = owner.Get<T>();
        if (!handler) handler = owner.GetInChildren<T>();
        component = dynamic_cast<Component*>(handler);
        version = owner.HierarchyVersion();
        searched = true;
        return handler;
    }
    /// Whether the handler found takes calls: one that is no component always does.
    bool Live() const { return !component || component->IsActiveAndEnabled(); }
};

struct Animator::Impl {
    explicit Impl(Animator& a) : self(a) {}

    Animator& self;
    std::vector<float> values;    ///< per graph parameter
    std::vector<float> velocity;  ///< damping state per float
    std::vector<LayerRun> layers;
    std::vector<PoseBinding> poses;
    uint64_t posesVersion = 0;  ///< the animator's tree when `below` was last taken
    bool posesFound = false;
    std::vector<PropertyBinding> properties;
    std::vector<std::vector<char>> layerPoses;  ///< per layer and pose: whether the layer's mask lets it pose it

    // one update's blend, kept so an update allocates nothing
    struct Blend {
        std::vector<Vec3> position;
        std::vector<Vec4> rotation;
        std::vector<float> weight;
        std::vector<float> property, propertyWeight;
        std::vector<LocalPoseWrite> writes;
        std::vector<WeightedClip> clips;
    };
    Blend blend;
    mutable std::vector<WeightedClip> lengthClips;  ///< a state's clips while its length or loop is asked
    std::map<const Clip*, ClipBinding> clipBindings;
    std::map<std::string, ClipRef, std::less<>> overrides;
    std::vector<const Clip*> slotClips;  ///< per graph slot: its override, or null for the graph's clip
    /// Per graph slot, the binding of the clip last played in it (two states may give one slot different clips).
    struct SlotBinding {
        const Clip* clip = nullptr;
        const ClipBinding* binding = nullptr;
    };
    std::vector<SlotBinding> slotBindings;
    std::vector<int> warnedIds;
    std::array<Ref<SceneObject>, kHumanBoneCount> humanBones;
    bool bound = false;
    bool bindPending = false;
    bool warnedNonFinite = false;  ///< a broken clip is reported once, not every frame       ///< bind again before the
                                   ///< next update: the body may have grown since
    uint64_t generation = 0;       ///< raised by every reset, so a step notices a graph swapped by a hook
    std::vector<LayerRun> retired;  ///< hooks of a swapped graph live to the end of the step that swapped it
    std::vector<std::function<void(SceneObject&)>> pendingEvents;  ///< raised after the step, in order

    FoundHandler<RootMotionHandler> moveHandler;
    FoundHandler<IKHandler> ikHandler;
    /// The rigid body on the animator's object, as last found: the built-in root motion looked it up every step.
    Rigidbody* body = nullptr;
    uint64_t bodyVersion = 0;
    bool bodySearched = false;
    Rigidbody* OwnBody();

    std::array<IKGoalState, 4> goals;
    std::array<Vec3, 4> hints{};
    std::array<float, 4> hintWeights{};
    Vec3 lookAtPosition{0};
    std::array<float, 5> lookAtWeights{};  ///< weight, body, head, eyes, clamp

    // parameters (animator.cpp)
    int Index(int id) const;
    bool Warn(int id);
    float Value(int parameterIndex) const { return values[parameterIndex]; }

    // state machines (animator_states.cpp)
    void ResetStates();
    void StepLayer(int layer, float dt);
    void StartTransition(int layer, int state, float duration, float offset);
    bool TryTransitions(int layer);
    bool TryInterrupt(int layer);
    bool Passes(const Transition& t) const;  ///< its conditions hold
    int EntryState(int layer, const Transition& t) const;
    void Advance(int layer, StatePlay& play, float dt);
    float StateSpeed(int layer, int state) const;
    void CallHooks(int layer, StatePlay& play, int phase);
    std::vector<int> Machines(int layer, int state) const;  ///< innermost first, the layer's own last
    void JumpTo(int layer, int state, float normalizedTime);
    StateInfo Info(int layer, const StatePlay& play) const;
    void Motions(const Motion& motion, float weight, std::vector<WeightedClip>& out) const;
    std::vector<WeightedClip> StateClips(int layer, int state) const;
    void StateClips(int layer, int state, std::vector<WeightedClip>& out) const;  ///< into a kept list
    float StateLength(int layer, int state) const;
    bool StateLoops(int layer, int state) const;  ///< its first clip loops
    bool HasHooks(int layer, int state) const;    ///< the state or a machine it is in has hooks
    const Clip* Resolve(const Motion& motion) const;
    void ResolveOverrides();  ///< after the graph or an override changed

    // poses (animator_pose.cpp)
    void Bind();
    void BindMasks();
    void FindBonesBelow();  ///< takes each binding's `below` again once the animator's tree changed
    const ClipBinding& BindingOf(const Clip& clip);
    const ClipBinding& BindingOf(const WeightedClip& played);  ///< kept per slot, so a step looks nothing up
    void EvaluatePose(Vec3& rootDelta, Quat& rootTurn, float dt);
    void FireEvents(int layer, const StatePlay& play);

    // IK (animator_ik.cpp)
    void RunIK();
    struct LookShare {
        HumanBone bone;
        float amount;
    };
    void SolveLookAt();
    /// The look's turns of a chain of bones, written as one batch; false when the bones are no chain.
    bool TurnChain(std::span<const LookShare> shares, SceneObject& head, const Vec3& want);
    void SolveLimb(IKGoal goal);
};

}  // namespace engine
