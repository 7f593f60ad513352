/*
 * Builds the running game in dependency order and takes it down in reverse. Main turns the command
 * line into options, Start opens the platform, creates the engine and application on top of it,
 * adds the modules, registers the content and loads the first scene, and Run then takes over. A
 * failure along the way comes back as a null game and an error line, which Main prints before
 * returning a nonzero code.
 */
#include "app/game_app.h"
#include "app/startup_notice.h"

#include <cstdio>

#include "content/scenes/scenes.h"
#include "engine/audio/audio_module.h"
#include "engine/core/log.h"
#include "engine/input/input_module.h"
#include "engine/physics/physics_module.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/render_module.h"
#include "engine/ui/ui_module.h"
#include "game/core/game_layers.h"

namespace App {

std::unique_ptr<GameApp> GameApp::Start(const engine::LaunchOptions& options, bool developmentBuild,
                                        std::string& error) {
    // The constructor is private, so make_unique cannot be used. From here an early return runs
    // the destructor on a partly built game.
    std::unique_ptr<GameApp> game(new GameApp());
    auto opened = engine::Platform::Open(options.platform);
    if (!opened.platform) {
        error = opened.error;
        return nullptr;
    }
    game->m_platform = std::move(opened.platform);
    game->m_notice = opened.notice;

    engine::EngineSettings settings;
    // A given seed makes the engine start from the same number each run; without one the
    // platform's clock supplies it, which is why the platform opens first.
    settings.seed = options.seedGiven ? options.seed : static_cast<uint64_t>(game->m_platform->GetClock().UnixMillis());
    game->m_engine = std::make_unique<engine::Engine>(settings);
    engine::ApplicationInfo info;
    info.version = kVersion;
    info.developmentBuild = developmentBuild;
    info.frameRateOverride = options.fps;
    game->m_app = std::make_unique<engine::Application>(*game->m_platform, *game->m_engine, info);
    game->m_engine->AddModule<engine::RenderModule>(*game->m_platform);
    game->m_engine->AddModule<engine::PhysicsModule>();
    game->m_engine->AddModule<engine::Physics2DModule>();
    // The camera turns about 0.005 rad a pixel, as a finger on the look pad does.
    game->m_engine->AddModule<engine::input::InputModule>().MouseLookSensitivity = 1.0f / 1600;
    game->m_engine->AddModule<engine::ui::UiModule>();
    // Only window mode opens a sound device; other draw modes run silent.
    game->m_engine->AddModule<engine::AudioModule>(
        options.platform.mode == engine::DrawMode::Window ? engine::AudioOutput::Device : engine::AudioOutput::None);

    Game::GameLayers::DefineLayers();
    Content::RegisterScenes(*game->m_engine);
    std::string first = Content::kFirstScene;
    // Other builds ignore the scene option and start on kFirstScene. The name can be checked only
    // after RegisterScenes has run.
    if (developmentBuild && !options.scene.empty()) {
        if (!game->m_engine->HasScene(options.scene)) {
            error = "There is no scene named " + options.scene + ".";
            return nullptr;
        }
        first = options.scene;
    }
    engine::Log::Info("Skywarden {} starting in {} (data folder {})", kVersion, first, game->m_platform->DataDir());
    game->m_engine->LoadScene(first);
    if (!game->m_notice.empty()) ShowStartupNotice(game->m_notice);
    return game;
}

// The application and engine were built on references to the platform, so it goes last. m_app is
// null when Start failed to open the platform, hence the check.
GameApp::~GameApp() {
    if (m_app) m_app->Quit();
    m_app.reset();
    m_engine.reset();
    m_platform.reset();
}

int Main(int argc, char** argv, bool developmentBuild) {
    const char* program = developmentBuild ? "skywarden-dev" : "skywarden";
    auto parsed = engine::ParseLaunchOptions(argc, argv, program, kVersion, developmentBuild);
    if (parsed.outcome == engine::ParsedLaunch::Outcome::Exit) {
        // An Exit outcome is not always an error: code 0 prints its message to stdout, other codes
        // to stderr.
        std::fprintf(parsed.exitCode ? stderr : stdout, "%s\n", parsed.message.c_str());
        return parsed.exitCode;
    }
    std::string error;
    auto game = GameApp::Start(parsed.options, developmentBuild, error);
    if (!game) {
        std::fprintf(stderr, "%s: %s\n", program, error.c_str());
        return 1;
    }
    game->Run();
    return 0;
}

}  // namespace App
