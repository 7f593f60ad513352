#pragma once
// The runner's character: stands on the ground, jumps on a tap, a click, Space or the "Jump" button, and ends
// the game when it touches an obstacle.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Game {

class RunnerPlayer : public engine::Component {
public:
    float jumpForce = 11.0f;    ///< m/s upward at take-off
    float gravity = 40.0f;      ///< m/s²: with jumpForce, 0.55 s in the air and 1.5 m high
    engine::Vec3 direction{0};  ///< current velocity, m/s
    std::shared_ptr<engine::AudioClip> FlyAudioClip;
    std::shared_ptr<engine::AudioClip> DeathAudioClip;

    static constexpr const char* kJumpButton = "Jump";

    /// Whether this frame's input asks for a jump.
    static bool JumpPressed();

protected:
    void OnEnable() override { direction = engine::Vec3{0}; }
    void FrameStep() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void PlayOnce(const std::shared_ptr<engine::AudioClip>& clip);
};

}  // namespace Game
