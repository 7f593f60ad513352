#pragma once
// The arena's screens in the HUD canvas: the choose panel, the result panel, the prize wheel with its luck-up and
// won-prize panels, the house ad that pays a luck-up, the mode info on the HUD and the tutorial's fingers.
namespace engine {
class Animator;
class SceneObject;
}  // namespace engine
namespace Game {
class ArenaTutorial;
class MenuPanelManager;
namespace Arena {
class ArenaExit;
}
}  // namespace Game
namespace Roulette {
class SurvivalRouletteController;
class WaveRouletteController;
}  // namespace Roulette

namespace Content::Arena {

class ArenaRules;

struct ArenaScreenLinks {
    engine::SceneObject* canvasGame = nullptr;  ///< the HUD's "Canvas/Game"
    engine::SceneObject* controls = nullptr;    ///< its in-game panel, where the mode info goes
    ArenaRules* rules = nullptr;
    Game::Arena::ArenaExit* exit = nullptr;
    Game::ArenaTutorial* tutorial = nullptr;  ///< gets the screens' fingers and buttons
    Roulette::WaveRouletteController* waveWheel = nullptr;
    Roulette::SurvivalRouletteController* survivalWheel = nullptr;
};

/// Builds every screen and returns the menus' root, whose ShowChoosePanel the door's room calls.
engine::SceneObject& BuildArenaScreens(const ArenaScreenLinks& links);

}  // namespace Content::Arena
