#include "game/player/player_interactions_manager.h"

namespace Game {
engine::Ref<PlayerInteractionsManager> PlayerInteractionsManager::Instance;
}
