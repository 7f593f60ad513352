#pragma once
// Every scene of the game, registered by name with its builder.
namespace engine {
class Engine;
}

namespace Content {

inline constexpr const char* kFirstScene = "Splash";

void RegisterScenes(engine::Engine& engine);

}  // namespace Content
