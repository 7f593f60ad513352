#pragma once
// The start screen both arcade games share: title, a line on how to play, PLAY, the city-sounds toggle and LEAVE.
#include <functional>

#include "engine/ui/builder.h"

namespace Game {
class ArcadeManager;
}

namespace Content::Arcade {

struct StartScreenNames {
    const char* panel;
    const char* play;
    const char* ambientToggle;
    const char* leave;
};

engine::ui::Ui StartScreen(const engine::ui::Ui& canvas, const StartScreenNames& names, const char* title,
                           const char* howTo, std::function<void()> play, Game::ArcadeManager& arcade);

}  // namespace Content::Arcade
