/*
 * Pauses the game by setting the time scale to 0, resumes it at the remembered speed, and writes
 * screenshots into the platform's data directory.
 */
#include "game/core/gameplay_utils.h"

#include <ctime>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/platform.h"
#include "game/core/sound_manager.h"

namespace Game {

namespace {
float& CurrentTimeScale() {
    static float scale = 1;
    static bool registered = false;
    if (!registered) {
        registered = true;
        // The reset puts the remembered speed back to 1, so a slowed scale does not carry over.
        engine::Engine::RegisterStaticReset([] { CurrentTimeScale() = 1; });
    }
    return scale;
}
}  // namespace

bool GameplayUtils::OnPause() { return engine::Time::TimeScale() == 0; }

void GameplayUtils::PauseGame() {
    // Only a running speed is remembered: pausing twice at 0.5 still resumes at 0.5, where saving
    // the 0 would leave the game stopped.
    if (engine::Time::TimeScale() > 0) CurrentTimeScale() = engine::Time::TimeScale();
    engine::Time::SetTimeScale(0);
    Managers::SoundManager::SetGameSoundMuted(true);
    // Memory is reclaimed as it goes: there is no collection to run.
}

void GameplayUtils::ResumeGame() {
    Managers::SoundManager::SetGameSoundMuted(false);
    engine::Time::SetTimeScale(CurrentTimeScale());
}

std::string GameplayUtils::PerformScreenshot(int superSize) {
    auto* platform = engine::Platform::TryCurrent();
    // An empty path tells the caller that no picture was written, here as well as when WritePng
    // fails.
    if (!platform || !platform->Draws()) return {};
    int multiplier = superSize < 1 ? 1 : superSize;
    engine::Vec2i size = platform->DrawableSize();
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%y%m%d-%I%M%S", &tm);
    // A 1280 by 720 window with a multiplier of 2 gives a name starting "screen-2560x1440-".
    std::string path = platform->DataDir() + "/screen-" + std::to_string(size.x * multiplier) + "x" +
                       std::to_string(size.y * multiplier) + "-" + stamp + ".png";
    // The picture is written at the window's size: a larger multiplier only names the file.
    if (!platform->WritePng(path)) return {};
    engine::Log::Info("Screenshot saved to location: {}", path);
    return path;
}

}  // namespace Game
