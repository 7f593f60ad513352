#pragma once
// Pause and resume of game time and game sound, and screenshots.
#include <string>

namespace Game {

class GameplayUtils {
public:
    static bool OnPause();
    /// Remembers the running time scale (a second pause keeps the first one's) and stops time and game sound.
    static void PauseGame();
    static void ResumeGame();
    /// Writes the picture to the data folder; returns the path, empty when nothing draws.
    static std::string PerformScreenshot(int superSize);
};

}  // namespace Game
