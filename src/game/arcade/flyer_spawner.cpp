#include "game/arcade/flyer_spawner.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/math/random.h"
#include "game/arcade/flyer_game.h"

namespace Game {
namespace {
bool Flying() { return GameStateManager::GameState == GameState::Playing; }
}  // namespace

void SpawnerScript::OnStart() {
    for (const engine::Template& t : SpawnObjects)
        for (int i = 0; i < poolSize; ++i) {
            engine::SceneObject& copy = engine::Instantiate(t);
            copy.SetActive(false);
            objectPool.emplace_back(copy);
        }
}

engine::SceneObject* SpawnerScript::GetPooledObject() {
    while (!objectPool.empty()) {
        engine::Ref<engine::SceneObject> head = objectPool.front();
        objectPool.pop_front();
        if (head) return &*head;
    }
    return nullptr;
}

void SpawnerScript::Spawn() {
    if (!Flying()) return;
    if (engine::SceneObject* pair = GetPooledObject()) {
        pair->SetParent(&Owner(), false);
        const float h = engine::Random::Shared().Range(kHeightMin, kHeightMax);
        pair->SetLocalPosition(engine::Vec3{0, h, 0});
        pair->SetLocalRotation(engine::Quat{1, 0, 0, 0});
        pair->SetActive(true);
        activeObjects.emplace_back(*pair);
    }
    // One chain: a second start replaces the spawn already waiting.
    CancelPending();
    m_pending = Invoke(
        [this] {
            m_pending = 0;
            Spawn();
        },
        engine::Random::Shared().Range(timeMin, timeMax));
}

void SpawnerScript::CancelPending() {
    if (m_pending) CancelInvoke(m_pending);
    m_pending = 0;
}

void SpawnerScript::ReturnToPool(engine::SceneObject& pair) {
    // Each collider of a pair reports it; only the first report, while it is out, counts.
    const auto active = std::find_if(activeObjects.begin(), activeObjects.end(),
                                     [&](const engine::Ref<engine::SceneObject>& o) { return o && &*o == &pair; });
    if (active == activeObjects.end()) return;
    activeObjects.erase(active);
    pair.SetActive(false);
    objectPool.emplace_back(pair);
}

void SpawnerScript::HideAllObjects() {
    CancelPending();
    for (const auto& o : activeObjects)
        if (o) {
            o->SetActive(false);
            objectPool.push_back(o);
        }
    activeObjects.clear();
}

void PipeMoveScript::FrameStep() {
    if (GameStateManager::GameState == GameState::Dead) return;
    Owner().SetPosition(Owner().Position() - Owner().Right() * (kSpeed * engine::Time::DeltaTime()));
}

void PipeDestroyerScript::OnTriggerEnter2D(engine::Collider2D& other) {
    const engine::SceneObject& hit = other.Owner();
    if (!spawner || !(hit.CompareTag(FlyerScript::kPipeTag) || hit.CompareTag(FlyerScript::kGapTag))) return;
    if (engine::SceneObject* pair = hit.Parent()) spawner->ReturnToPool(*pair);
}

}  // namespace Game
