#include "game/player/player_manager.h"

#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "game/combat/ranged_weapon.h"
#include "game/combat/weapon_controller.h"
#include "game/npc/ragdoll_status.h"
#include "game/player/animation_controller.h"
#include "game/player/camera_requests.h"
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
    m_defaultPlayer = p;
    defaultPlayerInstance = p->Owner();
    TakeCurrent(*p);
    if (!playerRagdollInstance) PlayerRagdoll();
    if (auto* r = playerRagdollInstance.TryGet()) r->SetActive(false);
    if (auto* init = p->Owner().Get<PlayerInitializer>()) init->Initialaize();
}

void PlayerManager::TakeCurrent(Game::Player& player) {
    Player = player;
    AnimationController = player.Owner().Get<Game::AnimationController>();
    currPlayerInstance = player.Owner();
    if (auto* interactions = PlayerInteractionsManager::Instance.TryGet()) interactions->Player = player;
}

// The new player takes over what the screen shows of the old one: the stat displays and the power buttons.
void PlayerManager::HandOverTo(Game::Player& player) {
    auto* from = m_defaultPlayer.TryGet();
    if (from && from != &player) {
        player.Health.StatDisplay = from->Health.StatDisplay;
        player.stats.stamina.StatDisplay = from->stats.stamina.StatDisplay;
        auto* a = from->Owner().Get<Game::AnimationController>();
        auto* b = player.Owner().Get<Game::AnimationController>();
        if (a && b) {
            b->sprintButton = a->sprintButton;
            b->shootRopeButtons = a->shootRopeButtons;
            b->flyInputs = a->flyInputs;
        }
    }
    CameraRequests::SetCameraTarget(player.Owner());
    if (auto* init = player.Owner().Get<PlayerInitializer>()) init->Initialaize();
    CameraRequests::ResetCameraMode();
}

void PlayerManager::SwitchPlayer(const engine::Template& newPlayerPrefab) {
    auto* old = Player.TryGet();
    if (!old || !newPlayerPrefab) return;
    old->ResetRagdoll();
    const engine::Vec3 position = old->Owner().Position();
    const engine::Quat rotation = old->Owner().Rotation();
    if (IsOriginalPlayer())
        old->Owner().SetActive(false);
    else
        engine::Engine::Current().Destroy(old->Owner());

    auto& made = engine::Instantiate(newPlayerPrefab, position, rotation);
    auto* player = made.Get<Game::Player>();
    if (!player) return;
    if (auto* ragdoll = playerRagdollInstance.TryGet()) {
        if (ragdoll != defaultRagdollInstance.TryGet())
            engine::Engine::Current().Destroy(*ragdoll);
        else
            ragdoll->SetActive(false);
    }
    playerRagdollInstance = nullptr;
    TakeCurrent(*player);
    PlayerRagdoll();
    HandOverTo(*player);
}

void PlayerManager::ResetPlayer() {
    if (IsOriginalPlayer()) return;
    auto* current = Player.TryGet();
    auto* original = m_defaultPlayer.TryGet();
    if (!current || !original) return;
    current->ResetRagdoll();
    original->Owner().SetPosition(current->Owner().Position());
    original->Owner().SetForward(current->Owner().Forward());
    engine::Engine::Current().Destroy(current->Owner());
    original->Owner().SetActive(true);
    if (auto* ragdoll = playerRagdollInstance.TryGet(); ragdoll && ragdoll != defaultRagdollInstance.TryGet())
        engine::Engine::Current().Destroy(*ragdoll);
    playerRagdollInstance = defaultRagdollInstance;
    if (auto* r = playerRagdollInstance.TryGet()) r->SetActive(false);
    TakeCurrent(*original);
    HandOverTo(*original);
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

bool PlayerManager::WeaponIsRecharging() const {
    auto* weapons = Player ? Player->Owner().Get<WeaponController>() : nullptr;
    const auto* gun = weapons ? dynamic_cast<const RangedWeapon*>(weapons->CurrentWeapon()) : nullptr;
    return gun && gun->IsRecharging;
}

bool PlayerManager::IsGettingInOrOut() const { return AnimationController && AnimationController->IsGettingInOrOut(); }

}  // namespace Game
