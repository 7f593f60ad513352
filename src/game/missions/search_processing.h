#pragma once
// On-screen marks on the nearest pooled objects a task wants the player to go for: cars to steal, quest items,
// targets. A search re-aims a fixed set of marks a few times a second, nearest first.
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "game/core/pool_manager.h"
#include "game/core/slow_update_proc.h"

namespace Game::GlobalComponent {
class MarkContainer;
}

namespace Game {

class ISeachProcess {
public:
    virtual ~ISeachProcess() = default;
    virtual void Initialize() = 0;
    virtual void Processing() = 0;
    virtual void Release() = 0;
};

/// The marks of one search, made once and aimed by `Aim`; the typed search below only finds and filters.
class SearchMarks {
public:
    int countMarks = 10;
    std::string markType = "Kill";

    void Make();
    void Free();
    /// Aims the marks at `targets`, nearest first; marks beyond them get no target.
    void Aim(std::span<engine::SceneObject* const> targets);
    static engine::Vec3 PlayerPosition();
    const std::vector<std::shared_ptr<GlobalComponent::MarkContainer>>& Marks() const { return containersMarks; }

private:
    std::vector<std::shared_ptr<GlobalComponent::MarkContainer>> containersMarks;
};

template <class T>
class SearchProcess : public ISeachProcess, public SearchMarks {
public:
    static constexpr int FoundCapacity = 200;
    using ConditionFn = std::function<bool(T&)>;

    SearchProcess() = default;
    explicit SearchProcess(ConditionFn condition) : Condition(std::move(condition)) {}

    ConditionFn Condition = DefaultCondition;
    static bool DefaultCondition(T&) { return true; }

    void Initialize() override { Make(); }
    void Release() override { Free(); }
    void Processing() override {
        auto* pools = GlobalComponent::PoolManager::TryInstance();
        int n = pools ? pools->GetItemInUse(std::span<T*>(m_Founded)) : 0;
        const engine::Vec3 player = PlayerPosition();
        auto distance = [&](T* t) {
            engine::Vec3 d = t->Owner().Position() - player;
            return glm::dot(d, d);
        };
        std::stable_sort(m_Founded.begin(), m_Founded.begin() + n,
                         [&](T* a, T* b) { return distance(a) < distance(b); });
        m_targets.clear();
        for (int i = 0; i < n && static_cast<int>(m_targets.size()) < countMarks; ++i)
            if (Condition(*m_Founded[i])) m_targets.push_back(&m_Founded[i]->Owner());
        Aim(m_targets);
    }

private:
    std::array<T*, FoundCapacity> m_Founded{};
    std::vector<engine::SceneObject*> m_targets;  ///< kept between passes, so that a pass allocates nothing
};

/// Runs one search every 0.3 s of physics steps while it lives; destroying its object frees the marks.
class SearchProcessing : public engine::Component {
public:
    static constexpr float ProcessPeriod = 0.3f;  ///< s

    std::unique_ptr<ISeachProcess> process;

    void Init();

    /// A new object "SearchProcessing_" + `owner` carrying one search per entry of `searches`.
    static engine::SceneObject& Create(const std::string& owner, std::vector<std::unique_ptr<ISeachProcess>> searches);

protected:
    void PhysicsStep() override;
    void OnDestroy() override;

private:
    GlobalComponent::SlowUpdateProc updateProcess;
    bool isInit = false;
};

}  // namespace Game
