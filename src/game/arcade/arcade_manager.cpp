/*
 * Swaps the city for an arcade mini-game and back by switching lists of scene objects on and off.
 * A detector's trigger picks the game and calls the manager, which hides the main game, shows the
 * chosen one and silences the ambient sounds it finds. ExitGame undoes this and restores normal
 * time scale.
 */
#include "game/arcade/arcade_manager.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/core/game_layers.h"

namespace Game {
namespace {
void SetAll(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool active) {
    for (const auto& o : objects)
        if (o) o->SetActive(active);
}
}  // namespace

void ArcadeManager::StartGame(const std::vector<engine::Ref<engine::SceneObject>>& game) {
    SetAll(Dazavo_Object, false);
    SetAll(game, true);
    ambientSoundPoints.clear();
    // Runs after the main game is hidden, so sounds under it are already inactive and are left
    // out. Sounds that were off before also stay out, so ExitGame does not wake them.
    for (engine::SceneObject* o : engine::Engine::Current().FindAllWithTag(kAmbientTag))
        if (o->ActiveInHierarchy()) ambientSoundPoints.emplace_back(o);
    SetAll(ambientSoundPoints, false);
    m_collected = true;
}

void ArcadeManager::ExitGame() {
    SetAll(Dazavo_Object, true);
    SetAll(Runner_Object, false);
    SetAll(Flyer_Object, false);
    SetAll(HideOnExit_Object, false);
    SetAll(ShowOnExit_Object, true);
    engine::Time::SetTimeScale(1.0f);
    if (m_collected) SetAll(ambientSoundPoints, true);
}

void ArcadeManager::ToggleActiveState() {
    if (ambientSoundPoints.empty() || !ambientSoundPoints.front()) return;
    // The first sound decides for the whole list, so a mixed list ends up in one state.
    SetAll(ambientSoundPoints, !ambientSoundPoints.front()->ActiveSelf());
}

void ArcadeDetect::OnTriggerEnter(engine::Collider& other) {
    if (!other.Owner().CompareTag(Tags::Player) || check) return;
    check = true;
    if (!arcadeManager) return;
    if (GType == Gametype::Side_Runner)
        arcadeManager->RunnerGame();
    else
        arcadeManager->FlyerGame();
}

void ArcadeDetect::OnTriggerExit(engine::Collider& other) {
    if (other.Owner().CompareTag(Tags::Player) && check) check = false;
}

}  // namespace Game
