#pragma once
// The running program: platform and engine together, the frame-rate target, pause and an orderly quit.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/platform/platform.h"

namespace engine {

struct ApplicationInfo {
    std::string version = "0.1.0";
    bool developmentBuild = false;
    int frameRateOverride = 0;  ///< --fps; 0 keeps the game's own target
};

class Application {
public:
    Application(Platform& platform, Engine& engine, ApplicationInfo info);
    ~Application();
    static Application& Current();
    static Application* TryCurrent();

    Platform& GetPlatform() { return m_platform; }
    Engine& GetEngine() { return m_engine; }
    const ApplicationInfo& Info() const { return m_info; }
    const std::string& Version() const { return m_info.version; }
    bool IsDevelopmentBuild() const { return m_info.developmentBuild; }

    /// The game's frame-rate target; --fps overrides whatever the game asks for.
    int TargetFrameRate() const { return m_info.frameRateOverride > 0 ? m_info.frameRateOverride : m_target; }
    void SetTargetFrameRate(int fps) { m_target = fps; }

    /// One frame: input, the engine's frame, the picture. `seconds` is the frame's real duration.
    bool Step(double seconds);
    /// Frames at the target rate until a quit is asked for, then quits in order.
    void Run();
    void RequestQuit() { m_quitRequested = true; }
    bool QuitRequested() const { return m_quitRequested; }
    /// Raises Quitting, unloads every scene and commits the stores. Idempotent.
    void Quit();
    bool Paused() const { return m_paused; }

    Event<bool> PauseChanged;  ///< true when the application goes to the background (minimised)
    Event<> Quitting;

private:
    void SetPaused(bool paused);
    Platform& m_platform;
    Engine& m_engine;
    ApplicationInfo m_info;
    int m_target = 30;
    bool m_quitRequested = false;
    bool m_quit = false;
    bool m_paused = false;
};

}  // namespace engine
