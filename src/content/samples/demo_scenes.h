#pragma once
// The camera framework's demo scenes, opened in the development build with --scene: "DemoMain" (a player among
// zombies and worms), "DummyDemo" (the player alone) and "MultiplayerDemo" (two players to switch between).
namespace engine {
class Engine;
}

namespace Content::Samples {

void RegisterDemoScenes(engine::Engine& engine);

}  // namespace Content::Samples
