// The hero's input: the named buttons and axes that the touch controls and keys write.
#include "engine/input/virtual_input.h"
#include "game/player/player.h"

namespace Game {

namespace {
using VI = engine::input::VirtualInput;
}

void Player::ReadInputs() {
    inputs.crouch = VI::GetButton("Crouch");
    inputs.moveInput = {VI::GetAxis("Horizontal"), VI::GetAxis("Vertical")};
    inputs.sprint = VI::GetButton("Sprint");
    inputs.reset = VI::GetButtonDown("Reset");
    inputs.jump = VI::GetButton("Jump");
    inputs.shootRope = VI::GetButton("ShootRope");
    inputs.fly = VI::GetButton("Fly");
    inputs.walk = VI::GetButton("Walk");
    inputs.aim = VI::GetButton("Aim");
    inputs.fire = VI::GetButton("Fire");
}

}  // namespace Game
