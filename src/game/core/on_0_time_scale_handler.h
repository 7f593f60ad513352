#pragma once
// Actions delayed in real time that run on while the game is paused. Other threads (ads, push messages, the
// remote parameters) enter the game through it; one lock guards the list.
#include <functional>
#include <mutex>
#include <vector>

#include "engine/scene/component.h"

namespace Tiverlund::Quality {

struct TimeScaleHandlerData {
    static constexpr float kNoDelay = -10;  ///< run at the next frame step
    static constexpr float kZeroDelay = -1;
    static constexpr float kUnseen = -1;

    TimeScaleHandlerData() = default;
    TimeScaleHandlerData(float delaySeconds, std::function<void()> run)
        : remainingTime(delaySeconds == 0 ? kZeroDelay : delaySeconds), action(std::move(run)) {}

    float inisialTime = kUnseen;  ///< real time at which it is due, set when the handler first sees it
    float remainingTime = kNoDelay;
    std::function<void()> action;
};

class On0TimeScaleHandler : public engine::Component {
public:
    /// The live handler; made on first use, which must be on the main thread.
    static On0TimeScaleHandler& Instance();
    void Run(float delaySeconds, std::function<void()> action);
    void Run(std::function<void()> action);
    void Run(TimeScaleHandlerData entry);
    int Pending() const;

protected:
    void OnCreate() override { Register(); }
    void OnDestroy() override;
    void FrameStep() override;

private:
    void Register();
    mutable std::mutex m_lock;
    std::vector<TimeScaleHandlerData> m_runnables;
};

}  // namespace Tiverlund::Quality
