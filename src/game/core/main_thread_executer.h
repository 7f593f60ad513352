#pragma once
// A persistent queue of actions run on the main thread, a few per frame. Any thread may queue.
#include <deque>
#include <functional>
#include <mutex>

#include "engine/scene/component.h"

namespace Game::GlobalComponent {

class MainThreadExecuter : public engine::Component {
public:
    using Runnable = std::function<void()>;

    int RunsPerFrame = 5;  ///< most actions run in one frame

    /// The live executer, or null; it is never made on demand, so the first scene carries one.
    static MainThreadExecuter* Instance();
    void Run(Runnable action);
    int Pending() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void FrameStep() override;

private:
    mutable std::mutex m_lock;
    std::deque<Runnable> m_runnables;
};

}  // namespace Game::GlobalComponent
