#pragma once
// The player's dealings with vehicles and teleports, and the way to the current player.
#include "engine/scene/component.h"

namespace Game {

class Player;

class PlayerInteractionsManager : public engine::Component {
public:
    static engine::Ref<PlayerInteractionsManager> Instance;

    engine::Ref<Game::Player> Player;  ///< the current player
    bool inVehicle = false;            ///< seated in a vehicle

protected:
    void OnCreate() override { Instance = this; }
};

}  // namespace Game
