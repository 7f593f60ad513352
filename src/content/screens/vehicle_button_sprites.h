#pragma once
// The get-in button's pictures, one for each kind of vehicle: the controls' navy disc with a white outline of the
// vehicle on it, so the button says what the hero is about to board.
#include "game/player/player_interactions_manager.h"

namespace Content::Screens {

/// Painted once and kept: the button swaps between them as vehicles come and go.
const Game::SpritesForGetInButton& GetInButtonSprites();

}  // namespace Content::Screens
