#pragma once
// The whole game in one object: platform, engine, engine services and content, started on the first scene.
// Both executables and the plays start the game through this.
#include <memory>
#include <string>

#include "engine/core/application.h"
#include "engine/platform/launch_options.h"

namespace App {

struct StartResult;

class GameApp {
public:
    /// Opens the platform and starts the first scene; on failure `error` holds one line for the user.
    static std::unique_ptr<GameApp> Start(const engine::LaunchOptions& options, bool developmentBuild,
                                          std::string& error);
    ~GameApp();

    engine::Application& App() { return *m_app; }
    engine::Engine& Engine() { return *m_engine; }
    engine::Platform& Platform() { return *m_platform; }
    /// Something to tell the player at start (a damaged save set aside); empty when all is well.
    const std::string& Notice() const { return m_notice; }

    void Run() { m_app->Run(); }
    void Quit() { m_app->Quit(); }

private:
    GameApp() = default;
    std::unique_ptr<engine::Platform> m_platform;
    std::unique_ptr<engine::Engine> m_engine;
    std::unique_ptr<engine::Application> m_app;
    std::string m_notice;
};

inline constexpr const char* kVersion = "0.1.0";

/// main() of both executables.
int Main(int argc, char** argv, bool developmentBuild);

}  // namespace App
