#pragma once
// Runs an `AnimatorGraph` on a body whose bones are scene objects: parameters, layered state machines with
// cross-fades, state hooks, clip events and property curves, root motion and the IK pass.
//
// Each update, layer by layer: times advance, transitions start, hooks hear of it; then the blended pose is written
// to the bones, the root motion goes to the handler (or to the body), the IK pass sets and solves its goals, and
// last the clip events of the update are raised.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_graph.h"
#include "engine/animation/clip.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/component.h"

namespace engine {

class Animator;

enum class AnimatorUpdateMode {
    Normal,          ///< after the frame's routines, in scaled time
    AnimatePhysics,  ///< inside each physics step, in the fixed step
    UnscaledTime,    ///< after the frame's routines, ignoring the time scale
};

enum class IKGoal { LeftFoot, RightFoot, LeftHand, RightHand };
enum class IKHint { LeftKnee, RightKnee, LeftElbow, RightElbow };

/// Takes over the root motion: while one is found the animator applies none itself.
class RootMotionHandler {
public:
    virtual ~RootMotionHandler() = default;
    virtual void OnAnimatorMove(Animator& animator) = 0;
};

/// Sets IK goals and look-at weights once per IK layer and update; they are solved right after.
class IKHandler {
public:
    virtual ~IKHandler() = default;
    virtual void OnAnimatorIK(Animator& animator, int layer) = 0;
};

/// A clip playing in a layer with its share of the layer's pose.
struct ClipWeight {
    ClipRef clip;
    float weight = 0;
};

class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    AnimatorUpdateMode UpdateMode = AnimatorUpdateMode::Normal;
    float Speed = 1.0f;           ///< multiplies every state's speed
    bool ApplyRootMotion = true;  ///< without a handler: moves the body by the clips' root motion
    bool FireEvents = true;
    bool KeepStateOnDisable = false;  ///< else switching it (or its object) off and on starts the graph afresh

    // --- set-up
    static int StringToHash(std::string_view name) { return AnimHash(name); }
    /// Swaps the graph live: states restart at their defaults and parameters take the new graph's defaults.
    void SetGraph(AnimatorGraphRef graph);
    const AnimatorGraphRef& Graph() const { return m_graph; }
    void SetAvatar(SkeletonRef skeleton);
    const SkeletonRef& Avatar() const { return m_avatar; }
    /// Rebinds bones by path (the first same-named child wins) and resets the state machines.
    void Rebind();
    /// A graph is set and bound and the object is active: parameter writes and state queries mean something.
    bool IsInitialized() const;
    /// Plays `clip` wherever the graph names `slot`, on this animator only; null restores the graph's clip.
    void OverrideClip(std::string_view slot, ClipRef clip);
    ClipRef ClipInSlot(std::string_view slot) const;

    // --- parameters; an unknown id is logged once and ignored
    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(AnimHash(name), value); }
    /// Moves the float toward `value`, critically damped over `dampTime` seconds.
    void SetFloat(int id, float value, float dampTime, float deltaTime);
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(AnimHash(name)); }
    void SetInteger(int id, int value);
    void SetInteger(std::string_view name, int value) { SetInteger(AnimHash(name), value); }
    int GetInteger(int id) const;
    int GetInteger(std::string_view name) const { return GetInteger(AnimHash(name)); }
    void SetBool(int id, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(AnimHash(name), value); }
    bool GetBool(int id) const;
    bool GetBool(std::string_view name) const { return GetBool(AnimHash(name)); }
    /// Latches until a transition uses it or it is reset.
    void SetTrigger(int id);
    void SetTrigger(std::string_view name) { SetTrigger(AnimHash(name)); }
    void ResetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(AnimHash(name)); }
    bool HasParameter(int id) const;

    // --- layers and states
    int LayerCount() const;
    void SetLayerWeight(int layer, float weight);
    StateInfo GetCurrentStateInfo(int layer) const;
    StateInfo GetNextStateInfo(int layer) const;  ///< invalid when not in a transition
    bool IsInTransition(int layer) const;
    float TransitionProgress(int layer) const;  ///< 0..1 of the running cross-fade
    std::vector<ClipWeight> GetCurrentClips(int layer) const;
    /// Jumps to a state, from its start unless it is already playing (then it plays on); a time of 0 or more
    /// starts it there in any case.
    void Play(std::string_view state, int layer = 0, float normalizedTime = -1);
    /// Advances by `seconds` now (the engine calls it by the update mode).
    void Step(float seconds);

    // --- root motion of the last update
    Vec3 DeltaPosition() const { return m_deltaPosition; }  ///< world
    Quat DeltaRotation() const { return m_deltaRotation; }
    Vec3 Velocity() const { return m_velocity; }  ///< world m/s
    Vec3 AngularVelocity() const { return m_angularVelocity; }
    Vec3 RootPosition() const;  ///< the body's position plus this update's delta
    Quat RootRotation() const;
    float StepTime() const { return m_stepTime; }
    /// What the animator does without a handler; a handler may call it too.
    void ApplyBuiltinRootMotion();
    /// Explicit handlers win; otherwise one is looked up on this object, then in its children.
    void SetRootMotionHandler(Ref<RootMotionHandler> handler);
    void SetIKHandler(Ref<IKHandler> handler);

    // --- IK, set from the IK pass; weights return to 0 after each solve
    void SetIKPosition(IKGoal goal, const Vec3& position);
    void SetIKPositionWeight(IKGoal goal, float weight);
    void SetIKRotation(IKGoal goal, const Quat& rotation);
    void SetIKRotationWeight(IKGoal goal, float weight);
    void SetIKHintPosition(IKHint hint, const Vec3& position);
    void SetIKHintPositionWeight(IKHint hint, float weight);
    /// Overall, body, head, eyes and clamp weights of the look-at; clamp 0 is free, 1 holds still.
    void SetLookAtWeight(float weight, float bodyWeight = 0, float headWeight = 1, float eyesWeight = 0,
                         float clampWeight = 0.5f);
    void SetLookAtPosition(const Vec3& position);

    // --- bones
    SceneObject* GetBoneTransform(HumanBone bone) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void DispatchEvents();

    struct Impl;
    std::unique_ptr<Impl> m_impl;
    friend struct Impl;

    AnimatorGraphRef m_graph;
    SkeletonRef m_avatar;
    Ref<RootMotionHandler> m_moveHandler;
    Ref<IKHandler> m_ikHandler;
    // The explicit handlers as components, cast once when set: each step asks whether they take calls.
    Component* m_moveHandlerComponent = nullptr;
    Component* m_ikHandlerComponent = nullptr;
    Vec3 m_deltaPosition{0};
    Quat m_deltaRotation{1, 0, 0, 0};
    Vec3 m_velocity{0};
    Vec3 m_angularVelocity{0};
    float m_stepTime = 0;
    bool m_resetOnEnable = false;
};

}  // namespace engine
