#include "game/missions/arena/arena_links.h"

#include "engine/physics/collider.h"
#include "game/core/gameplay_utils.h"
#include "game/hud/menu_panel_manager.h"
#include "game/hud/ui_game.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"

namespace Game::Arena {

void ArenaEntrance::OnTriggerEnter(engine::Collider& other) {
    DoorOpenerOnlyPlayer::OnTriggerEnter(other);
    if (m_closedRoom && CheckPlayerCollider(other) && m_closedRoom->CanEnter()) m_closedRoom->Enter();
}

void ArenaExit::OnCreate() { Manager::OnDeactivate().Add(*this, &ArenaExit::PutOutside); }
void ArenaExit::OnDestroy() { Manager::OnDeactivate().Remove(*this, &ArenaExit::PutOutside); }

void ArenaExit::PutOutside() {
    auto& interactions = PlayerInteractionsManager::Instance;
    Player* player = interactions ? interactions->Player.TryGet() : nullptr;
    if (!player) return;
    if (player->IsDead()) player->Resurrect();
    player->Teleport(OutsidePoint.Position, OutsidePoint.Rotation);
}

void ArenaExit::LeaveRoom() {
    if (Manager::IsActivated()) Manager::Deactivate();
    if (Room && ClosedRoom::Current() == Room.TryGet()) Room->Exit();
    GameplayUtils::ResumeGame();
    auto* ui = UI::UIGame::Instance();
    if (ui && ui->PanelManager && ui->GamePanel) ui->PanelManager->OpenPanel(ui->GamePanel.TryGet());
}

void RuleAssetsHook::OnCreate() {
    for (auto& asset : Assets)
        if (asset) asset->OnAssetEnable();
}

void RuleAssetsHook::OnDestroy() {
    for (auto& asset : Assets)
        if (asset) asset->OnAssetDisable();
}

}  // namespace Game::Arena
