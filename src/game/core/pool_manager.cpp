/*
 * Recycles scene objects by lending out copies of templates and storing them again instead of
 * destroying them. GetFromPool creates the pool on first use, takes a vacant copy, records it as
 * in use and activates it; ReturnToPool reverses this and parks the copy under the pool's holder.
 * The storage lists, the in-use table, the active list and the counters describe the same copies
 * and have to change together. A hand-out that drains a pool queues a request, which the physics
 * step works off gradually.
 */
#include "game/core/pool_manager.h"

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/core/initable.h"

namespace Game::GlobalComponent {

namespace {
engine::Ref<PoolManager> g_instance;
}

PoolManager& PoolManager::Instance() {
    if (auto* m = g_instance.TryGet()) return *m;
    throw std::runtime_error("PoolManager is not initialized");
}

PoolManager* PoolManager::TryInstance() { return g_instance.TryGet(); }

void PoolManager::OnCreate() {
    if (!g_instance) g_instance = this;  // a second manager stays alive but unregistered
    m_slowUpdateProc = SlowUpdateProc([this] { DebugReport(); }, kDebugPeriod);
    m_autoFillUpdateProc = SlowUpdateProc([this] { Refill(); }, kRefillPeriod);
}

void PoolManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void PoolManager::PhysicsStep() {
    m_slowUpdateProc.ProceedOnFixedUpdate();
    m_autoFillUpdateProc.ProceedOnFixedUpdate();
}

void PoolManager::InitPoolingPrefab(const engine::Template& prefab, int initialCount) {
    const std::string& name = prefab.Name();
    // The name alone identifies a pool: a second template with the same name shares the first
    // one's pool, and a later initialCount has no effect.
    if (m_poolConfigsByName.count(name)) return;
    // Checked before anything is stored, so a rejected name leaves no half-made pool behind.
    if (name.find("(Clone)") != std::string::npos)
        throw std::runtime_error(name + " _Prefab based objects are only allowed");

    PoolConfig config;
    config.Prefab = prefab;
    config.InitialCount = initialCount;
    // The types are gathered once from the prototype, so hand-outs and returns need not test every
    // component for the interface.
    for (const auto& c : prefab.Prototype().Components())
        if (dynamic_cast<IInitable*>(c.get())) config.InitableComponents.emplace_back(typeid(*c));
    auto& holder = Owner().AddChild(name + "_Pool");
    holder.SetPosition(engine::Vec3{0});
    config.Wrapper = holder;

    auto& vacant = m_storage[name];
    for (int i = 0; i < initialCount; ++i) MakeCopy(config, vacant);
    // Registered last, because the config is moved from here and MakeCopy above still needs it.
    m_poolConfigsByName.emplace(name, std::move(config));
}

void PoolManager::MakeCopy(PoolConfig& config, std::vector<engine::Ref<engine::SceneObject>>& vacant) {
    auto& copy = engine::Instantiate(config.Prefab, &config.Wrapper.Get());
    copy.SetPose(engine::Vec3{0}, engine::Quat{1, 0, 0, 0});
    copy.SetActive(false);
    vacant.emplace_back(copy);
    ++TotalItemsCount;
}

int PoolManager::FillStep(const std::string& poolName) {
    auto& config = m_poolConfigsByName.at(poolName);
    auto& vacant = m_storage[poolName];
    // Two limits apply. With a maximum of 100, 100 copies in use log a warning, while 97 in use
    // plus 3 vacant quietly make nothing, as the pool is full but not exhausted.
    if (config.ItemsInUse >= config.MaximumCount) {
        engine::Log::Warning("PoolManager: pool, named {} exceed maximum object count {}", config.Prefab.Name(),
                             config.MaximumCount);
        return 0;
    }
    if (config.ItemsInUse + static_cast<int>(vacant.size()) >= config.MaximumCount) return 0;
    MakeCopy(config, vacant);
    return 1;
}

// Serves only the front request, one copy per call, so pools refill in the order they drained. A
// request for 3 copies takes three periods of 0.6 s, about 1.8 s.
void PoolManager::Refill() {
    if (m_fillRequests.empty()) return;
    auto& request = m_fillRequests.front();
    request.ToFillCount -= FillStep(request.pool);
    if (request.ToFillCount <= 0) m_fillRequests.pop_front();
}

engine::SceneObject& PoolManager::GetFromPool(const engine::Template& prefab, const engine::Vec3& position,
                                              const engine::Quat& rotation) {
    InitPoolingPrefab(prefab, kDefaultInitialCount);
    return GetFromPoolNotInitable(prefab.Name(), position, rotation);
}

engine::SceneObject& PoolManager::GetFromPoolNotInitable(const std::string& poolName, const engine::Vec3& position,
                                                         const engine::Quat& rotation) {
    auto found = m_poolConfigsByName.find(poolName);
    if (found == m_poolConfigsByName.end()) throw std::runtime_error("No such pool named " + poolName);
    PoolConfig& config = found->second;
    auto& vacant = m_storage[poolName];
    // Copies destroyed by others while vacant are dropped, never handed out.
    std::erase_if(vacant, [](const engine::Ref<engine::SceneObject>& r) { return !r || r->IsDestroying(); });
    // A drained pool makes one copy on the spot, so the caller does not wait for the background
    // refill.
    if (vacant.empty()) FillStep(poolName);
    // Still empty means that FillStep refused because the pool is at its maximum.
    if (vacant.empty()) throw std::runtime_error("No such pool named " + poolName);

    engine::SceneObject& copy = vacant.back().Get();
    vacant.pop_back();
    copy.SetParent(nullptr);
    copy.SetPose(position, rotation);
    // Overwrites an entry left at the same address by a copy destroyed while in use. The new
    // number tells this hand-out from earlier ones of the same copy.
    m_itemsInUse.insert_or_assign(&copy, InUseItem{poolName, ++m_handOuts, copy, engine::Time::LevelTime()});
    m_activeItems.emplace_back(copy);
    // Taking the last vacant copy orders more: in a default pool of 2, the second hand-out queues
    // a request for 3.
    if (vacant.empty()) m_fillRequests.push_back({poolName, kRefillRequestCount});

    ++config.ItemsInUse;
    // Activated before Init, so initialisers run on an active copy.
    copy.SetActive(true);
    CallInitables(copy, config, true);
    ++ItemInUseCount;
    return copy;
}

void PoolManager::CallInitables(engine::SceneObject& copy, const PoolConfig& config, bool init) {
    for (const auto& type : config.InitableComponents) {
        for (const auto& c : copy.Components()) {
            // Compares exact types, so the cast below cannot give null: a listed type was found to
            // be initable on the prototype.
            if (c->IsDestroying() || std::type_index(typeid(*c)) != type) continue;
            auto* initable = dynamic_cast<IInitable*>(c.get());
            if (init)
                initable->Init();
            else
                initable->DeInit();
        }
    }
}

const PoolManager::InUseItem* PoolManager::Lookup(const engine::SceneObject* copy) const {
    auto it = m_itemsInUse.find(copy);
    if (it == m_itemsInUse.end() || it->second.copy.TryGet() != copy) return nullptr;
    return &it->second;
}

bool PoolManager::ReturnToPool(engine::SceneObject* copy) {
    if (!copy) return false;
    // Not in use: true for a copy already parked under this manager, which makes a second return
    // harmless, and false for a foreign object.
    if (!Lookup(copy)) return copy->IsChildOf(Owner());

    // Callbacks run while the copy is still active and listed as in use, so they can still query
    // the pool about it.
    m_eventProcessor.InvokeBeforeReturnToPoolEvents(*copy);
    const InUseItem* item = Lookup(copy);  // a callback may have returned it already
    if (!item) return true;
    // Copied because the erase below destroys the entry that holds the string, and the name is
    // needed after that.
    std::string poolName = item->pool;
    PoolConfig& config = m_poolConfigsByName.at(poolName);

    copy->SetActive(false);
    --config.ItemsInUse;
    CallInitables(*copy, config, false);

    m_itemsInUse.erase(copy);
    std::erase_if(m_activeItems, [copy](const engine::Ref<engine::SceneObject>& r) { return r == copy; });
    m_storage[poolName].emplace_back(*copy);
    copy->SetParent(&config.Wrapper.Get());
    copy->SetPose(engine::Vec3{0}, engine::Quat{1, 0, 0, 0});
    --ItemInUseCount;
    return true;
}

bool PoolManager::ReturnToPoolWithDelay(engine::SceneObject* copy, float delaySeconds) {
    if (!copy || !Owner().ActiveInHierarchy()) return false;
    const InUseItem* item = Lookup(copy);
    if (!item) return false;
    // The hand-out number travels with the timer. If hand-out 7 comes back early and the copy
    // leaves again as 8, the timer for 7 finds 8 and does nothing.
    StartRoutine(DelayedReturn(*copy, item->handOut, delaySeconds));
    return true;
}

engine::Routine PoolManager::DelayedReturn(engine::Ref<engine::SceneObject> copy, uint64_t handOut,
                                           float delaySeconds) {
    co_await engine::Seconds(delaySeconds);
    // The copy may have been destroyed during the wait; the reference then yields null.
    auto* target = copy.TryGet();
    if (!target) co_return;
    const InUseItem* item = Lookup(target);
    // Only the hand-out this return was asked for: a copy given out again belongs to its new owner.
    if (!item || item->handOut != handOut) co_return;
    ReturnToPool(target);
}

bool PoolManager::AddBeforeReturnEvent(engine::SceneObject* copy, const engine::Object& owner,
                                       PoolEventProcessor::PoolEvent fn) {
    // Refused for a copy that is not in use, as its callbacks would otherwise wait for some later
    // hand-out.
    if (!copy || !InUse(*copy)) return false;
    m_eventProcessor.AddBeforeReturnToPoolEvent(*copy, owner, std::move(fn));
    return true;
}

const engine::Template* PoolManager::PrefabOf(const engine::SceneObject& copy) const {
    const InUseItem* item = Lookup(&copy);
    // The pointer stays valid while the manager lives: pools are not removed, and map entries do
    // not move when others are added.
    return item ? &m_poolConfigsByName.at(item->pool).Prefab : nullptr;
}

const PoolManager::PoolConfig* PoolManager::Config(const std::string& poolName) const {
    auto it = m_poolConfigsByName.find(poolName);
    return it == m_poolConfigsByName.end() ? nullptr : &it->second;
}

// Includes copies destroyed while vacant until the next hand-out from that pool drops them.
int PoolManager::VacantCount(const std::string& poolName) const {
    auto it = m_storage.find(poolName);
    return it == m_storage.end() ? 0 : static_cast<int>(it->second.size());
}

void PoolManager::DebugReport() {
    if (!IsDebug) return;
    std::string text;
    for (const auto& item : m_activeItems) {
        auto* o = item.TryGet();
        if (!o) continue;
        if (const InUseItem* entry = Lookup(o)) text += fmt::format("{:.2f} {}\n", entry->since, o->Name());
    }
    engine::Log::Debug("PoolManager: {} in use\n{}", m_activeItems.size(), text);
}

}  // namespace Game::GlobalComponent
