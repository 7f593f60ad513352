/*
 * Drives the program's main loop: Run times each frame and hands it to Step, which pumps platform
 * events, runs the engine's frame and presents the picture. Asking to quit only sets a flag that
 * the loop reads; Quit then does the teardown once. A process-wide pointer to the newest
 * Application serves the static accessors.
 */
#include "engine/core/application.h"

#include <chrono>
#include <thread>

#include "engine/core/log.h"

namespace engine {

namespace {
Application* g_app = nullptr;
}

Application::Application(Platform& platform, Engine& engine, ApplicationInfo info)
    : m_platform(platform), m_engine(engine), m_info(std::move(info)) {
    g_app = this;
    m_engine.SetRealTimeSource([this] { return m_platform.GetClock().Seconds(); });
    m_platform.onMinimized = [this](bool minimized) { SetPaused(minimized); };
}

Application::~Application() {
    Quit();
    // The callback captures this, and the platform is held by reference and may outlive the
    // Application.
    m_platform.onMinimized = nullptr;
    if (g_app == this) g_app = nullptr;
}

Application& Application::Current() {
    if (!g_app) throw std::logic_error("no Application is running");
    return *g_app;
}
Application* Application::TryCurrent() { return g_app; }

void Application::SetPaused(bool paused) {
    if (paused == m_paused) return;
    m_paused = paused;
    PauseChanged.Raise(paused);
    if (paused) m_platform.CommitStores();
}

bool Application::Step(double seconds) {
    if (m_quit) return false;
    if (!m_platform.PumpEvents()) m_quitRequested = true;
    if (m_quitRequested) return false;
    m_platform.MakeCurrent();
    m_engine.Frame(seconds);
    if (m_platform.Draws()) m_platform.Present();
    return !m_quitRequested;
}

void Application::Run() {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    while (!m_quitRequested) {
        auto now = clock::now();
        double elapsed = std::chrono::duration<double>(now - last).count();
        last = now;
        if (!Step(elapsed)) break;
        int fps = TargetFrameRate();
        if (fps > 0) {
            // Counted from the frame's start, so at 30 fps a frame that took 10 ms sleeps about 23
            // ms, and one slower than 33 ms does not sleep.
            auto frameEnd = now + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / fps));
            std::this_thread::sleep_until(frameEnd);
        }
    }
    Quit();
}

void Application::Quit() {
    if (m_quit) return;
    // Set before Quitting is raised, so a subscriber that calls Quit again returns at once.
    m_quit = true;
    Log::Info("quitting");
    Quitting.Raise();
    m_engine.Shutdown();
    m_platform.CommitStores();
}

}  // namespace engine
