/*
 * Keeps pipe pairs cycling between the pool and the flight. Spawn takes a pair, places it and
 * books the next spawn; the pair then drifts until the destroyer's trigger hands it back through
 * ReturnToPool. The chain ends by itself when a booked spawn finds no flight on, since it returns
 * without booking another.
 */
#include "game/arcade/flyer_spawner.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/math/random.h"
#include "game/arcade/flyer_game.h"

namespace Game {
namespace {
bool Flying() { return GameStateManager::GameState == GameState::Playing; }
}  // namespace

void SpawnerScript::Spawn() {
    if (!Flying()) return;
    if (engine::SceneObject* pair = GetPooledObject()) {
        pair->SetParent(&Owner(), false);
        const float h = engine::Random::Shared().Range(kHeightMin, kHeightMax);
        pair->SetLocalPosition(engine::Vec3{0, h, 0});
        pair->SetLocalRotation(engine::Quat{1, 0, 0, 0});
        // Shown only once it is placed, so a reused pair does not appear where it last stood.
        pair->SetActive(true);
        activeObjects.emplace_back(*pair);
    }
    // Booked even when the pool was empty, so spawning resumes once pairs come back.
    ScheduleNextSpawn();
}

void SpawnerScript::ReturnToPool(engine::SceneObject& pair) {
    // Each collider of a pair reports it; only the first report, while it is out, counts.
    const auto active = std::find_if(activeObjects.begin(), activeObjects.end(),
                                     [&](const engine::Ref<engine::SceneObject>& o) { return o && &*o == &pair; });
    // Without this a second report would queue the same pair twice, and it could be handed out
    // while still in use.
    if (active == activeObjects.end()) return;
    activeObjects.erase(active);
    pair.SetActive(false);
    objectPool.emplace_back(pair);
}

void PipeMoveScript::FrameStep() {
    if (GameStateManager::GameState == GameState::Dead) return;
    Owner().SetPosition(Owner().Position() - Owner().Right() * (kSpeed * engine::Time::DeltaTime()));
}

void PipeDestroyerScript::OnTriggerEnter2D(engine::Collider2D& other) {
    const engine::SceneObject& hit = other.Owner();
    if (!spawner || !(hit.CompareTag(FlyerScript::kPipeTag) || hit.CompareTag(FlyerScript::kGapTag))) return;
    // The tags sit on the pair's child colliders, while the pool holds their parent.
    if (engine::SceneObject* pair = hit.Parent()) spawner->ReturnToPool(*pair);
}

}  // namespace Game
