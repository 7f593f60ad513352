#pragma once
// The frame loop and everything that lives for one run: scenes, time, routines, modules and class-wide state.
//
// One frame: input; physics steps (component steps, physics-mode animators, solver, contacts, physics waits);
// frame steps; routines and delayed calls; animators; late steps; drawing; end-of-frame waits; deferred
// destruction and scene loads.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/time.h"
#include "engine/scene/config_asset.h"
#include "engine/scene/event.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace engine {

enum class Stage {
    Input,           ///< platform events become pointer and key state
    PhysicsAnimate,  ///< animators in physics mode, inside each physics step
    Simulate,        ///< solver and contacts, inside each physics step
    Animate,         ///< normal animators, after routines
    Draw,            ///< cameras, UI and sound read the world
};

/// An engine service with work at fixed stages of the frame (physics world, renderer, audio, UI).
class Module {
public:
    virtual ~Module() = default;
    virtual void OnStage(Stage) {}
    virtual void OnSceneUnloading(Scene&) {}
};

struct EngineSettings {
    TimeSettings time;
    uint64_t seed = 1;
};

class Engine {
public:
    explicit Engine(EngineSettings settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();

    /// Runs one frame that took `realSeconds` of real time.
    void Frame(double realSeconds);
    /// Disables and destroys every scene, in order, before the modules and the store close.
    void Shutdown();
    bool IsShutDown() const { return m_shutDown; }

    // --- modules
    template <class T, class... A>
    T& AddModule(A&&... args) {
        auto m = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *m;
        m_modules.push_back(std::move(m));
        return ref;
    }
    template <class T>
    T* GetModule() const {
        for (auto& m : m_modules)
            if (auto* t = dynamic_cast<T*>(m.get())) return t;
        return nullptr;
    }

    // --- scenes
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return m_builders.count(name) > 0; }
    /// Loads after the running callback returns: unload notice, creation steps, load notice, start steps.
    void LoadScene(const std::string& name, LoadMode mode = LoadMode::Single);
    std::shared_ptr<LoadOperation> LoadSceneAsync(const std::string& name, LoadMode mode = LoadMode::Single);
    void UnloadScene(const std::string& name);
    Scene& ActiveScene();
    Scene* FindScene(const std::string& name) const;
    std::vector<Scene*> LoadedScenes() const;
    Scene& PersistentScene() { return *m_persistent; }
    void DontDestroyOnLoad(SceneObject& object);
    Event<Scene&> SceneLoaded;
    Event<Scene&> SceneUnloaded;

    // --- objects
    SceneObject& CreateObject(std::string name, const Vec3& position = Vec3{0});
    /// Deferred to the frame's end (also while paused); with a delay, after that many game seconds.
    void Destroy(SceneObject& object, float delaySeconds = 0);
    void Destroy(Component& component);
    void DestroyImmediate(SceneObject& object);
    void DestroyImmediate(Component& component);
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
    /// First active object of any loaded scene with a T, also one not yet created.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Scene* s : SearchOrder())
            for (SceneObject* r : s->Roots())
                if (auto* t = r->GetInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Scene* s : SearchOrder())
            for (SceneObject* r : s->Roots())
                for (T* t : r->GetAllInChildren<T>(includeInactive)) out.push_back(t);
        return out;
    }

    /// Holds creation and enable callbacks until the guard ends, then runs them in authored order.
    class Hold {
    public:
        explicit Hold(Engine& e);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        Engine& m_engine;
    };

    // --- config assets: one instance a type for the run
    template <class T>
    T& Asset() {
        auto& slot = m_assets[std::type_index(typeid(T))];
        if (!slot) {
            slot = std::make_unique<T>();
            slot->OnLoad();
        }
        return static_cast<T&>(*slot);
    }

    // --- class-wide state: registered once, reset when an engine ends so a test can start again
    static void RegisterStaticReset(std::function<void()> reset);

    // --- failures at the callback boundary
    void ReportException(const Component* where, const char* what);
    int CaughtExceptions() const { return m_caughtExceptions; }

    // --- time (read through Time)
    const TimeSettings& TimeConfig() const { return m_settings.time; }
    /// The run's random seed (--seed), for streams of their own.
    uint64_t Seed() const { return m_settings.seed; }
    int64_t PhysicsStepCount() const { return m_physicsSteps; }
    /// The frame's game time, also inside a physics step, whose clock lags it: waits and delayed calls end by it.
    double FrameGameTime() const { return m_time.gameTime; }
    void SetRealTimeSource(std::function<double()> source) { m_realTime = std::move(source); }

    // --- routines and calls (used by Component)
    RoutineHandle StartRoutine(Component& owner, Routine::Handle handle);
    void ResumeStopped(Component& owner, const RoutineHandle& r);
    void StopRoutine(const RoutineHandle& r);
    void StopRoutines(Component& owner);
    /// Routines of `owner` that are started and not finished.
    int ScheduledRoutines(const Component& owner) const;
    void StartChild(Component& owner, const std::shared_ptr<RoutineState>& child);
    CallId AddCall(Component& owner, std::function<void()> fn, float delay, float period);
    void CancelCall(CallId id);
    void CancelCalls(Component& owner);

private:
    friend class Time;
    friend class Component;
    friend class SceneObject;
    friend class Template;

    struct TimeState {
        float deltaTime = 0, unscaledDelta = 0, timeScale = 1;
        double gameTime = 0, levelTime = 0, levelStart = 0, unscaledTime = 0, physicsTime = 0, accumulator = 0;
        int64_t frame = 0;
        int gameTimeHolds = 0;
        bool inPhysics = false;
        bool steppedSincePause = false;
        float stepFraction = 1;
        /// The scale game time runs at: 0 while held.
        float RunningScale() const { return gameTimeHolds > 0 ? 0.0f : timeScale; }
    };
    struct DelayedCall {
        CallId id;
        Component* owner;
        std::function<void()> fn;
        double due;
        float period;  ///< 0 for a single call
    };
    struct TimedDestroy {
        Ref<SceneObject> target;
        double due;
    };
    struct PendingLoad {
        std::string name;
        LoadMode mode;
        std::shared_ptr<LoadOperation> op;
    };

    // component life
    void ActivateComponent(Component& c);
    void DeactivateComponent(Component& c);
    void OnObjectsActivated(const std::vector<SceneObject*>& objects);
    void OnObjectsDeactivated(const std::vector<SceneObject*>& objects);
    void Register(Component& c);
    void Unregister(Component& c);
    template <class F>
    void Guarded(Component& c, F&& fn);
    void RunStarts();
    void RunSteps(std::vector<Component*>& list, uint8_t bit, void (Component::*step)());
    void Compact(std::vector<Component*>& list);
    void PutBackWaking(std::vector<Component*>& list, uint8_t bit);

    // frame phases
    void PhysicsSteps();
    void RunStage(Stage s);
    void ResumeRoutines(WaitKind phase);
    void Resume(const std::shared_ptr<RoutineState>& r);
    bool Ready(const RoutineState& r, WaitKind phase) const;
    void RunCalls();
    void FlushDestroyed();
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void ProcessLoads();
    void DoLoad(const PendingLoad& load);
    void UnloadNow(Scene& scene);
    std::vector<Scene*> SearchOrder() const;
    Scene& CreateScene(const std::string& name);
    Scene& DormantScene();

    EngineSettings m_settings;
    TimeState m_time;
    std::function<double()> m_realTime;
    int64_t m_physicsSteps = 0;
    uint64_t m_componentOrder = 0;
    int m_nextSceneHandle = 1;
    int m_holdDepth = 0;
    int m_callDepth = 0;
    int m_caughtExceptions = 0;
    bool m_shutDown = false;

    std::vector<std::unique_ptr<Module>> m_modules;
    std::map<std::string, SceneBuilder> m_builders;
    std::vector<std::unique_ptr<Scene>> m_scenes;  ///< loaded, in load order
    std::unique_ptr<Scene> m_persistent;
    std::unique_ptr<Scene> m_dormant;
    Scene* m_active = nullptr;
    std::vector<PendingLoad> m_pendingLoads;
    std::vector<std::shared_ptr<LoadOperation>> m_asyncLoads;

    std::vector<Component*> m_frameList, m_physicsList, m_lateList;
    std::vector<Component*> m_waking;  ///< live again, to go back into the step lists they were taken out of
    std::vector<Ref<Component>> m_pendingStarts;
    std::vector<Ref<Component>> m_held;
    std::vector<std::shared_ptr<RoutineState>> m_routines;
    uint64_t m_routineOrder = 0;
    std::vector<DelayedCall> m_calls;
    CallId m_nextCall = 1;
    std::vector<Ref<Object>> m_toDestroy;
    std::vector<TimedDestroy> m_timedDestroys;
    std::map<std::type_index, std::unique_ptr<ConfigAsset>> m_assets;
    std::map<const void*, Ref<SceneObject>> m_prototypes;
};

}  // namespace engine
