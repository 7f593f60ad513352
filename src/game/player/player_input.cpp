// The hero's input: the input layer's records when the camera runs it, else the named buttons and axes that the
// touch controls and keys write (the records are filled from the same names).
#include "engine/input/virtual_input.h"
#include "game/input/input_manager.h"
#include "game/player/player.h"

namespace Game {

namespace {
using VI = engine::input::VirtualInput;
using Character::Input::InputManager;
using Character::Input::InputType;
}  // namespace

void Player::ReadInputs() {
    if (auto* m = InputManager::TryInstance(); m && m->IsValid) {
        inputs.crouch = m->GetInput(InputType::Crouch, false);
        inputs.moveInput = m->GetInput(InputType::Move, engine::Vec2{0});
        inputs.sprint = m->GetInput(InputType::Sprint, false);
        inputs.reset = m->GetInput(InputType::Reset, false);
        inputs.jump = m->GetInput(InputType::Jump, false);
        inputs.shootRope = m->GetInput(InputType::ShootRope, false);
        inputs.fly = m->GetInput(InputType::Fly, false);
        inputs.walk = m->GetInput(InputType::Walk, false);
        inputs.aim = m->GetInput(InputType::Aim, false);
        inputs.fire = m->GetInput(InputType::Fire, false);
        return;
    }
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
