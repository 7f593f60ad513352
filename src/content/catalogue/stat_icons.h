#pragma once
// The game's picture, shown name and one line of description for each stat a screen shows.
#include "game/player/stat_icons.h"

namespace Content::Catalogue {

/// Every stat the upgrade screen and the shop's vehicle panel show, with its symbol and name.
const Game::StatIconList& StatIcons();
/// What raising the stat does for the player; empty for a stat without a line.
const Game::AdditionalFeature& StatDescription(Game::StatsList stat);

}  // namespace Content::Catalogue
