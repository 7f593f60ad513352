#pragma once
// The readiness gate of the back-end services: the remote parameters, push messages and analytics wait for it.
#include <functional>
#include <future>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace Tiverlund {

/// A timed routine's wait on an asynchronous task: `co_await YieldTask{task}.Wait()` goes on once the task has
/// completed, whatever it found.
struct YieldTask {
    std::shared_future<void> Task;
    bool keepWaiting() const;
    engine::detail::WaitAwaiter Wait() const;
};

class FirebaseInitializer : public engine::Component {
public:
    using InitializeAction = std::function<void()>;
    enum class DependencyStatus { Available = 0, UnavailableOther = 7 };

    /// The registered gate; made on first use.
    static FirebaseInitializer& Instance();
    bool isInitialized() const { return m_dependencyStatus == DependencyStatus::Available; }
    /// Runs once, when the gate opens; a later caller asks isInitialized first.
    static void OnFirebaseInitialize(InitializeAction action);

protected:
    void OnCreate() override { Register(); }
    void OnStart() override;
    void OnDestroy() override;

private:
    void Register();
    engine::Routine CheckDependencies();
    void Open();
    DependencyStatus m_dependencyStatus = DependencyStatus::UnavailableOther;
};

}  // namespace Tiverlund
