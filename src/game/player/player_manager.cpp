#include "game/player/player_manager.h"

#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "game/npc/ragdoll_status.h"
#include "game/player/animation_controller.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"
#include "game/player/water_sensor.h"

namespace Game {

engine::Ref<PlayerManager> PlayerManager::Instance;

void PlayerInitializer::Initialaize() {
    if (!PlayerAm) PlayerAm = Owner().Get<AnimationController>();
    if (!PlayerStatus) PlayerStatus = Owner().Get<Game::Player>();
    if (!WaterSensor) WaterSensor = Owner().GetInChildren<SurfaceSensor>(true);
    if (auto* a = PlayerAm.TryGet()) a->Initialization();
    if (auto* p = PlayerStatus.TryGet()) p->Initialization(true);
    if (auto* s = WaterSensor.TryGet()) s->Init();
}

void PlayerManager::OnCreate() {
    Instance = this;
    SetDefualtPlayer();
}

void PlayerManager::SetDefualtPlayer() {
    auto* p = engine::Engine::Current().FindObjectOfType<Game::Player>(true);
    if (!p) return;
    Player = m_defaultPlayer = p;
    AnimationController = p->Owner().Get<Game::AnimationController>();
    currPlayerInstance = defaultPlayerInstance = p->Owner();
    if (auto* interactions = PlayerInteractionsManager::Instance.TryGet()) interactions->Player = p;
    if (!playerRagdollInstance) PlayerRagdoll();
    if (auto* r = playerRagdollInstance.TryGet()) r->SetActive(false);
    if (auto* init = p->Owner().Get<PlayerInitializer>()) init->Initialaize();
}

engine::SceneObject* PlayerManager::PlayerRagdoll() {
    if (!playerRagdollInstance) {
        auto* p = Player.TryGet();
        if (!p || !p->Ragdoll) return nullptr;
        auto& made = engine::Instantiate(p->Ragdoll, p->Owner().Position(), p->Owner().Rotation());
        made.SetActive(false);
        playerRagdollInstance = made;
        if (!defaultRagdollInstance) defaultRagdollInstance = made;
    }
    return playerRagdollInstance.TryGet();
}

HitEntity* PlayerManager::PlayerAsTarget() const {
    auto* p = Player.TryGet();
    if (!p) return nullptr;
    if (auto* ragdoll = p->CurrentRagdoll()) {
        if (auto* status = ragdoll->GetInChildren<RagdollStatus>()) return status;
    }
    return p;
}

bool PlayerManager::OnPlayerSignline(const engine::SceneObject& target) const {
    auto* p = Player.TryGet();
    return !p || !engine::Physics::Linecast(p->Owner().Position(), target.Position(), PlayerSignlineMask);
}

bool PlayerManager::OnPlayerSignline(const HitEntity& target, float maxDistance) const {
    auto* p = Player.TryGet();
    if (!p) return true;
    const engine::Vec3 a = p->Owner().Position() + p->NPCShootVectorOffset();
    const engine::Vec3 b = target.Owner().Position() + target.NPCShootVectorOffset();
    const float distance = std::min(engine::Distance(a, b), maxDistance);
    return !engine::Physics::Raycast(a, engine::Normalized(b - a), distance, PlayerSignlineMask);
}

}  // namespace Game
