/*
 * Swaps the HUD for the shop over the full map and back again, pausing the game in between; a
 * reference that is not set just drops its own step.
 */
#include "game/hud/my_setting.h"

#include "engine/scene/scene_object.h"
#include "game/hud/mini_map.h"
#include "game/hud/ui_game.h"
#include "game/shop/shop_manager.h"

namespace Game {

void My_Setting::OpenShope() {
    if (auto* ui = UI.TryGet()) ui->Pause();
    if (!minimap) minimap = MiniMap::Instance();  // the map is built after the HUD
    if (auto* map = minimap.TryGet()) map->ChangeMapSize(true);
    if (auto* shop = Shop.TryGet()) shop->Enable();
    if (auto* buttons = Buttons.TryGet()) buttons->SetActive(false);
}

void My_Setting::CloseShop() {
    if (auto* shop = Shop.TryGet()) shop->Disable();
    // Relies on the map that OpenShope found, as no lookup is made here.
    if (auto* map = minimap.TryGet()) map->ChangeMapSize(false);
    if (auto* ui = UI.TryGet()) ui->Resume();
    if (auto* buttons = Buttons.TryGet()) buttons->SetActive(true);
}

}  // namespace Game
