/*
 * Scrolls the ground texture and steps the character's sprite frames, both at a pace taken from
 * RunnerGameManager's gameSpeed, which counts as 0 without a manager. The sprite runs on a chain
 * of delayed calls, each booking the next.
 */
#include "game/arcade/runner_visuals.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/arcade/runner_game_manager.h"

namespace Game {
namespace {
float GameSpeed() { return RunnerGameManager::Instance ? RunnerGameManager::Instance->gameSpeed : 0.0f; }
constexpr float kGroundDrift = 40.0f;  ///< texture units a second, over the ground's x scale
}  // namespace

void Ground::FrameStep() {
    auto* renderer = Owner().Get<engine::MeshRenderer>();
    if (!renderer) return;
    const float scaleX = Owner().LocalScale().x;
    const float drift = scaleX != 0 ? kGroundDrift / scaleX : 0.0f;
    renderer->TextureOffset.x += (GameSpeed() + drift) * engine::Time::DeltaTime();
    // Keeps only the fractional part, so 1.25 becomes 0.25 and the offset stays small on a long
    // run.
    renderer->TextureOffset.x -= std::floor(renderer->TextureOffset.x);
}

void AnimatedSprite::OnEnable() { NextFrame(); }

void AnimatedSprite::FrameStep() {
    // A run starting after the frames stopped at speed 0 sets them going again.
    if (!m_next && GameSpeed() > 0) NextFrame();
}

void AnimatedSprite::OnDisable() {
    if (m_next) CancelInvoke(m_next);
    m_next = 0;
}

void AnimatedSprite::NextFrame() {
    m_next = 0;
    if (sprites.empty()) return;
    frame = (frame + 1) % static_cast<int>(sprites.size());
    if (auto* renderer = Owner().Get<engine::SpriteRenderer>()) renderer->Picture = sprites[frame];
    const float speed = GameSpeed();
    // At speed 10 the next frame comes after 0.1 s; at 0 nothing is booked and m_next stays 0.
    if (speed > 0) m_next = Invoke([this] { NextFrame(); }, 1.0f / speed);
}

}  // namespace Game
