#pragma once
// Marks what the camera's event volumes answer to: only an object that carries it sets one off.
#include "engine/scene/component.h"

namespace Game::Character::Events {

class CameraTrigger : public engine::Component {};

}  // namespace Game::Character::Events
