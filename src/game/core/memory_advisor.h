#pragma once
// Classifies the device's memory as OK, approaching its limit or critical, against limits from the remote
// parameter "MemAdvisorMB". Ads and level props ask it before memory-hungry work.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace Tiverlund::Quality {

class MemoryAdvisor : public engine::Component {
public:
    enum class MemoryState { OK = 0, ApproachingLimit = 1, Critical = 2 };
    using MemoryStateChanged = engine::Event<MemoryState, int64_t>;

    static constexpr const char* MemAdvisorMB = "0.1,100,0.12,150";
    /// The managed heap this game reports: it has none of its own, so a nominal one with nothing used.
    static constexpr int64_t kNominalHeapBytes = 256ll * 1024 * 1024;

    double criticalHeap = 0.2;
    int64_t criticalRamMB = 400;
    double nearCriticalHeap = 0.3;
    int64_t nearCriticalRamMB = 2500;

    /// The registered advisor, made on first use.
    static MemoryAdvisor& Instance();
    MemoryState GetMemoryState(bool recalculate);
    void CalculateMemoryState() { calculateForAndroid(); }
    /// Recalculates, then the available system memory in MB.
    int64_t AvailableRamMb();
    void calculateForAndroid();
    template <class T>
    static void AddOnMemoryStateChanged(T& owner, void (T::*callback)(MemoryState, int64_t)) {
        OnMemoryStateChanged().Add(owner, callback);
    }
    template <class T>
    static void RemoveOnMemoryStateChanged(T& owner, void (T::*callback)(MemoryState, int64_t)) {
        OnMemoryStateChanged().Remove(owner, callback);
    }

    /// Reads the four limits; an unreadable part keeps its limit and is logged.
    void ReadLimits(const std::string& text);
    /// The state for given figures, without side effects.
    MemoryState Classify(int64_t heapMax, int64_t heapUsed, int64_t availBytes) const;
    int64_t LastAvailableMb() const { return m_avlRamMb; }

protected:
    void OnCreate() override { Register(); }
    void OnStart() override;
    void OnDestroy() override;

private:
    static MemoryStateChanged& OnMemoryStateChanged();
    void Register();
    void OnRemoteConfigLoad(bool isUpdatedValues, int tryCount);
    int64_t m_avlRamMb = 1500;
    MemoryState m_memoryState = MemoryState::OK;
    bool m_registered = false;
};

const char* NameOf(MemoryAdvisor::MemoryState state);

}  // namespace Tiverlund::Quality

namespace Tiverlund::Quality {

/// Shows a blocking panel once memory turns critical; its button quits.
class MemoryAdvisorDialog : public engine::Component {
public:
    engine::Ref<engine::SceneObject> panel;

    void OnOkBtnClicked();
    void OnMemoryState(MemoryAdvisor::MemoryState state, int64_t availBytes);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tiverlund::Quality
