/*
 * Moves the runner by gravity and jumps, and ends the run when it touches an obstacle. JumpPressed
 * gathers button, keyboard, mouse and touch into one answer, which the flyer also uses for its
 * taps. FrameStep turns that answer into a vertical velocity for the character controller, and the
 * trigger handler reports the hit to the registered game manager.
 */
#include "game/arcade/runner_player.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/input/input_module.h"
#include "engine/input/virtual_input.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/covering_screen.h"
#include "game/arcade/runner_game_manager.h"
#include "game/arcade/spawner.h"

namespace Game {

bool RunnerPlayer::JumpPressed() {
    using engine::input::InputModule;
    // A full-screen ad over the game takes the presses, its close button's too.
    if (engine::ui::CoveringScreen::Top()) return false;
    // The on-screen button counts on release, like a finger, while keys and the mouse count on
    // press.
    if (engine::input::VirtualInput::GetButtonUp(kJumpButton)) return true;
    if (engine::input::Keyboard::GetKeyDown(engine::Key::Space) || engine::input::Keyboard::GetKeyDown(engine::Key::Up))
        return true;
    const InputModule* input = InputModule::Current();
    if (!input) return false;
    // The mouse is pointer -1; fingers count when the first one lifts, so a click is one jump, not two.
    bool firstFingerSeen = false;
    for (const engine::PointerEvent& e : input->Frame().pointers) {
        if (e.id == -1 && e.phase == engine::PointerPhase::Down) return true;
        // Only the first finger in the frame's list is looked at: if it is held while a second one
        // lifts, there is no jump.
        if (e.id >= 0 && !firstFingerSeen) {
            firstFingerSeen = true;
            if (e.phase == engine::PointerPhase::Up) return true;
        }
    }
    return false;
}

void RunnerPlayer::FrameStep() {
    auto* controller = Owner().Get<engine::CharacterController>();
    if (!controller) return;
    const float dt = engine::Time::DeltaTime();
    // The vector is a velocity: gravity adds to it here, and Move below multiplies by the frame
    // time again to get a distance.
    direction += engine::Vec3{0, -1, 0} * (gravity * dt);
    if (controller->IsGrounded()) {
        // Drops the fall speed gathered so far but keeps a slight downward push, so the controller
        // stays in contact with the ground. Jumps are read only in this branch, so there is none
        // in mid-air.
        direction = engine::Vec3{0, -1, 0};
        if (JumpPressed()) {
            direction = engine::Vec3{0, 1, 0} * jumpForce;
            PlayOnce(FlyAudioClip);
        }
    }
    controller->Move(direction * dt);
}

void RunnerPlayer::OnTriggerEnter(engine::Collider& other) {
    if (!other.Owner().CompareTag(RunnerObstacle::kTag)) return;
    // A second obstacle touched after the end does not end the run again, though the sound still
    // plays.
    if (RunnerGameManager* game = RunnerGameManager::Instance; game && !game->IsOver()) game->GameOver();
    PlayOnce(DeathAudioClip);
}

void RunnerPlayer::PlayOnce(const std::shared_ptr<engine::AudioClip>& clip) {
    auto* source = Owner().Get<engine::AudioSource>();
    if (!source || !clip) return;
    source->SetClip(clip);
    source->Play();
}

}  // namespace Game
