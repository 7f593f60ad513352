#pragma once
// The scenes the code names, by enumerator; a scene's name is its enumerator's name.
#include <cstdint>

namespace Game::Constants {

enum class Scenes : int32_t { Menu = 0, Game = 1, PerformanceDetecting = 2 };
enum class MenuState : int32_t { None = 0, Levels = 1 };

inline const char* SceneName(Scenes scene) {
    switch (scene) {
        case Scenes::Menu:
            return "Menu";
        case Scenes::Game:
            return "Game";
        case Scenes::PerformanceDetecting:
            return "PerformanceDetecting";
    }
    return "";
}

}  // namespace Game::Constants
