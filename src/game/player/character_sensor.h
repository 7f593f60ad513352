#pragma once
// The player's proximity trigger: vehicles it touches become get-in candidates, or obstacles to walk round while
// he walks to a door.
#include "engine/scene/component.h"

namespace Game {

class Player;

class CharacterSensor : public engine::Component {
public:
    engine::Ref<Game::Player> player;

protected:
    void OnTriggerStay(engine::Collider& other) override;
};

/// Marks a collider that stands for a character to the points and sensors that look for one.
class CharacterSource : public engine::Component {};

}  // namespace Game
