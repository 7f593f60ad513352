#include "game/missions/arena/arena_links.h"

#include "game/core/gameplay_utils.h"
#include "game/hud/menu_panel_manager.h"
#include "game/hud/ui_game.h"
#include "game/player/player.h"
#include "game/player/player_interactions_manager.h"

namespace Game::Arena {

void ArenaExit::OnCreate() { Manager::OnDeactivate().Add(*this, &ArenaExit::BackToTheDoorway); }
void ArenaExit::OnDestroy() { Manager::OnDeactivate().Remove(*this, &ArenaExit::BackToTheDoorway); }

void ArenaExit::PutPlayer(const Brekko::SpatialPoint& point) {
    auto& interactions = PlayerInteractionsManager::Instance;
    Player* player = interactions ? interactions->Player.TryGet() : nullptr;
    if (!player) return;
    if (player->IsDead()) player->Resurrect();
    player->Teleport(point.Position, point.Rotation);
}

// The pit unloads under him: he must stand somewhere, alive, for the menu's next run or its exit cutscene.
void ArenaExit::BackToTheDoorway() { PutPlayer(DoorwayPoint); }

void ArenaExit::LeaveRoom() {
    if (Manager::IsActivated()) Manager::Deactivate();
    GameplayUtils::ResumeGame();
    auto* ui = UI::UIGame::Instance();
    if (ui && ui->PanelManager && ui->GamePanel) ui->PanelManager->OpenPanel(ui->GamePanel.TryGet());
    if (auto* door = Door.TryGet()) {
        // Its room is still current, so the door would not open by itself for the walk out.
        door->OpenDoor();
        door->PlayerExit();
    } else if (Room && ClosedRoom::Current() == Room.TryGet()) {
        PutPlayer(OutsidePoint);
        Room->Exit();
    }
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
