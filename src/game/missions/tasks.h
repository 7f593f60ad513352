#pragma once
// The task kinds that need nothing but the player on foot.
#include "engine/math/math.h"
#include "game/missions/qwest.h"

namespace Game::GlobalComponent::Qwest {

class QwestPoint;

/// Succeeds when the player touches its point.
class ReachPointTask : public BaseTask {
public:
    engine::Vec3 PointPosition{0};
    float AdditionalPointRadius = 0;  ///< m; the point's scale is this + 1

    void TaskStart() override;
    void Finished() override;
    void PointReachedEvent(const engine::Vec3& position, BaseTask* task) override;
    bool HasPoint() const { return point.TryGet() != nullptr; }

private:
    engine::Ref<QwestPoint> point;
};

/// Loops the quest back to `ReturnTask` until it has started `TaskChecksCount` times.
class CounterTask : public BaseTask {
public:
    int TaskChecksCount = 0;
    BaseTask* ReturnTask = nullptr;

    void Init(Qwest& qwest) override;
    void TaskStart() override;

private:
    int checkedCount = 0;
};

}  // namespace Game::GlobalComponent::Qwest
