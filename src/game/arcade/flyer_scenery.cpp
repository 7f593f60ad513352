/*
 * Moves the flyer's surroundings with small components that work independently of one another. The
 * floor strip reads the shared flight state and stops when the bird is dead; the texture layer
 * keeps sliding regardless. The camera follows the bird along one axis, and the sprite counter
 * redraws only when its static score changes.
 */
#include "game/arcade/flyer_scenery.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"
#include "game/arcade/flyer_game.h"

namespace Game {
namespace {
bool Dead() { return GameStateManager::GameState == GameState::Dead; }
}  // namespace

void FloorMoveScript::FrameStep() {
    if (Dead()) return;
    engine::Vec3 at = Owner().LocalPosition();
    // Past -3.9 the strip jumps back to 0, where the floor looks the same, so the jump does not
    // show.
    if (at.x < -kTileLength) at.x = 0;
    // The strip's own x axis expressed in its parent's frame, because the local position being
    // changed is measured there.
    const engine::Vec3 ownX = Owner().LocalRotation() * engine::Vec3{1, 0, 0};
    Owner().SetLocalPosition(at - ownX * (kSpeed * engine::Time::DeltaTime()));
}

void RandomBackgroundScript::OnStart() {
    auto* renderer = Owner().Get<engine::SpriteRenderer>();
    if (!renderer || Backgrounds.empty()) return;
    renderer->Picture = Backgrounds[engine::Random::Shared().Range(0, static_cast<int>(Backgrounds.size()))];
}

void Parallax::FrameStep() {
    auto* renderer = Owner().Get<engine::MeshRenderer>();
    if (!renderer) return;
    renderer->TextureOffset.x += animationSpeed * engine::Time::DeltaTime();
    // Keeps the offset from 0 up to 1, so it does not grow and lose precision: 1.25 becomes 0.25,
    // and -0.25 becomes 0.75 when the speed is negative.
    renderer->TextureOffset.x -= std::floor(renderer->TextureOffset.x);
}

void CameraFollow::FrameStep() {
    if (!Player) return;
    // In the flyer world's own frame, so that the game can sit anywhere away from the city.
    const engine::SceneObject* frame = Owner().Parent();
    const float birdX = frame ? frame->InverseTransformPoint(Player->Position()).x : Player->Position().x;
    // Only x follows the bird; height stays 0, so flaps do not shake the view.
    Owner().SetLocalPosition(engine::Vec3{birdX + kLead, 0, cameraZ});
}

void ScoreManagerScript::OnStart() {
    if (Tens) Tens->Owner().SetActive(false);
    if (Hundreds) Hundreds->Owner().SetActive(false);
}

void ScoreManagerScript::FrameStep() {
    // The previous score starts at -1, so a score of 0 is still drawn on the first frame.
    if (Score == previousScore) return;
    previousScore = Score;
    // For 347 this gives 7, 4 and 3. The returns below leave the higher digits untouched while the
    // score is too small to need them.
    const int units = Score % 10, tens = (Score / 10) % 10, hundreds = (Score / 100) % 10;
    Show(Units ? &*Units : nullptr, units);
    if (Score < 10) return;
    if (Tens) Tens->Owner().SetActive(true);
    Show(Tens ? &*Tens : nullptr, tens);
    if (Score < 100) return;
    if (Hundreds) Hundreds->Owner().SetActive(true);
    Show(Hundreds ? &*Hundreds : nullptr, hundreds);
}

void ScoreManagerScript::Show(engine::SpriteRenderer* digit, int value) {
    if (digit && value >= 0 && value < static_cast<int>(numberSprites.size())) digit->Picture = numberSprites[value];
}

}  // namespace Game
