#pragma once
// The scene's pool keeper: one pool per template, keyed by its name, whose vacant copies wait deactivated under
// a holder. Hands out (activate, Init), takes back (before-return callbacks, deactivate, DeInit) and refills
// drained pools in the background, one copy per 0.6 s.
#include <cstdint>
#include <deque>
#include <map>
#include <span>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/core/pool_event_processor.h"
#include "game/core/slow_update_proc.h"

namespace Game::GlobalComponent {

class PoolManager : public engine::Component {
public:
    static constexpr int kDefaultInitialCount = 2;
    static constexpr int kDefaultMaximumCount = 100;
    static constexpr int kRefillRequestCount = 3;
    static constexpr float kRefillPeriod = 0.6f;  ///< s per copy made in the background
    static constexpr float kDebugPeriod = 10;     ///< s between debug reports

    struct PoolConfig {
        engine::Template Prefab;
        int InitialCount = kDefaultInitialCount;
        int MaximumCount = kDefaultMaximumCount;
        std::vector<std::type_index> InitableComponents;
        engine::Ref<engine::SceneObject> Wrapper;
        int ItemsInUse = 0;
    };

    bool IsDebug = false;  ///< keep hand-out times and report them
    int TotalItemsCount = 0;
    int ItemInUseCount = 0;

    /// Raises "PoolManager is not initialized" when none is registered.
    static PoolManager& Instance();
    static PoolManager* TryInstance();

    /// Makes the pool once, with that many copies made ahead.
    void InitPoolingPrefab(const engine::Template& prefab, int initialCount = kDefaultInitialCount);
    engine::SceneObject& GetFromPool(const engine::Template& prefab, const engine::Vec3& position = engine::Vec3{0},
                                     const engine::Quat& rotation = engine::Quat{1, 0, 0, 0});
    template <class T>
    T& GetFromPool(const engine::Template& prefab, const engine::Vec3& position = engine::Vec3{0},
                   const engine::Quat& rotation = engine::Quat{1, 0, 0, 0}) {
        return *GetFromPool(prefab, position, rotation).Get<T>();
    }
    /// A copy from an existing pool; raises "No such pool named ..." for an unknown pool or one at its maximum.
    engine::SceneObject& GetFromPoolNotInitable(const std::string& poolName, const engine::Vec3& position,
                                                const engine::Quat& rotation);
    bool ReturnToPool(engine::SceneObject* copy);
    bool ReturnToPool(engine::Component& part) { return ReturnToPool(&part.Owner()); }
    /// Returns the copy after that many game seconds, unless it came back and went out again meanwhile.
    bool ReturnToPoolWithDelay(engine::SceneObject* copy, float delaySeconds);
    template <class C>
    bool AddBeforeReturnEvent(engine::SceneObject* copy, C& owner, void (C::*member)(engine::SceneObject&)) {
        if (!copy || !InUse(*copy)) return false;
        m_eventProcessor.AddBeforeReturnToPoolEvent(*copy, owner, member);
        return true;
    }
    bool AddBeforeReturnEvent(engine::SceneObject* copy, const engine::Object& owner, PoolEventProcessor::PoolEvent fn);
    /// The template of a copy in use, or null.
    const engine::Template* PrefabOf(const engine::SceneObject& copy) const;
    bool InUse(const engine::SceneObject& copy) const { return Lookup(&copy) != nullptr; }
    /// Writes the T of each copy in use, in hand-out order, until the span is full.
    template <class T>
    int GetItemInUse(std::span<T*> out) const {
        int n = 0;
        for (const auto& item : m_activeItems) {
            if (n >= static_cast<int>(out.size())) break;
            if (auto* o = item.TryGet())
                if (auto* t = o->Get<T>()) out[n++] = t;
        }
        return n;
    }
    const PoolConfig* Config(const std::string& poolName) const;
    int VacantCount(const std::string& poolName) const;
    int PendingFillRequests() const { return static_cast<int>(m_fillRequests.size()); }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void PhysicsStep() override;

private:
    struct InUseItem {
        std::string pool;
        uint64_t handOut;  ///< which hand-out of the copy this is
        engine::Ref<engine::SceneObject> copy;
        double since;  ///< level time of the hand-out
    };
    struct PoolFillRequest {
        std::string pool;
        int ToFillCount;
    };

    /// The live entry of a copy; an entry left by a copy destroyed in use never matches a newer object.
    const InUseItem* Lookup(const engine::SceneObject* copy) const;
    void MakeCopy(PoolConfig& config, std::vector<engine::Ref<engine::SceneObject>>& vacant);
    /// One refill step: at most one copy, never past the maximum. Returns the copies made.
    int FillStep(const std::string& poolName);
    void Refill();
    void DebugReport();
    void CallInitables(engine::SceneObject& copy, const PoolConfig& config, bool init);
    engine::Routine DelayedReturn(engine::Ref<engine::SceneObject> copy, uint64_t handOut, float delaySeconds);

    std::map<std::string, std::vector<engine::Ref<engine::SceneObject>>> m_storage;
    std::unordered_map<const engine::SceneObject*, InUseItem> m_itemsInUse;
    std::vector<engine::Ref<engine::SceneObject>> m_activeItems;
    std::map<std::string, PoolConfig> m_poolConfigsByName;
    std::deque<PoolFillRequest> m_fillRequests;
    PoolEventProcessor m_eventProcessor;
    SlowUpdateProc m_slowUpdateProc;
    SlowUpdateProc m_autoFillUpdateProc;
    uint64_t m_handOuts = 0;
};

}  // namespace Game::GlobalComponent
