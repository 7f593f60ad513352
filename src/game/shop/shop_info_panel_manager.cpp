/*
 * Keeps one information panel active at a time and decides whether the selected item is covered by
 * the blocked overlay. ShowItemInfo is the usual way in: it swaps the panel when the item's kind
 * differs, lets the panel fill itself, then settles the overlay. While doing so it remembers the
 * shop category and entry of the VIP bonus that would lift the restriction, and JumpToVIP later
 * hands that pair to ShopManager.
 */
#include "game/shop/shop_info_panel_manager.h"

#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "game/items/item_kinds.h"
#include "game/player/player_info_manager.h"
#include "game/shop/shop_elements.h"
#include "game/shop/shop_info_panels.h"
#include "game/shop/shop_manager.h"

namespace Game::Shop {

using Items::GameItem;

namespace {
engine::Ref<ShopInfoPanelManager> g_instance;

// An unset or expired reference is skipped, so an overlay part left out of the scene costs nothing
// but itself.
void SetShown(engine::Ref<engine::SceneObject>& object, bool on) {
    if (auto* o = object.TryGet()) o->SetActive(on);
}
}  // namespace

ShopInfoPanelManager* ShopInfoPanelManager::Instance() {
    if (!g_instance) g_instance = engine::Engine::Current().FindObjectOfType<ShopInfoPanelManager>(true);
    return g_instance.TryGet();
}

void ShopInfoPanelManager::OnCreate() { g_instance = this; }

void ShopInfoPanelManager::OnDestroy() {
    // Clears the registration only if it is still this object's, so destroying an old manager
    // cannot unregister a newer one.
    if (g_instance == this) g_instance = nullptr;
}

void ShopInfoPanelManager::Init() {
    if (inited) return;
    inited = true;
    g_instance = this;
    Show(DefaultInfoPanelPrefab.TryGet());
}

void ShopInfoPanelManager::Show(ShopInfoPanel* panel) {
    // Off before on matters when both are the same panel, as when the default one serves two kinds
    // in a row: the reverse order would leave it hidden.
    if (auto* current = currInfoPanel.TryGet()) current->Owner().SetActive(false);
    currInfoPanel = panel;
    if (panel) panel->Owner().SetActive(true);
}

// The first panel of that kind wins. A kind without one gets the default, which may itself be
// null.
ShopInfoPanel* ShopInfoPanelManager::GetPanelByType(Items::ItemsTypes kind) const {
    for (const auto& panel : InfoPanelsPrefabs)
        if (panel && panel->Type == kind) return panel.TryGet();
    return DefaultInfoPanelPrefab.TryGet();
}

void ShopInfoPanelManager::ShowItemInfo(GameItem& item, bool isAvailable) {
    auto* current = currInfoPanel.TryGet();
    if (!current || current->Type != item.Type) Show(GetPanelByType(item.Type));
    // Read again because Show may have replaced the panel, possibly with null.
    if (auto* panel = currInfoPanel.TryGet()) panel->ShowInfo(item);
    ShowBlockedItemPanel(item, isAvailable);
}

void ShopInfoPanelManager::ShowBlockedItemPanel(GameItem& item, bool isAvailable) {
    const auto& v = item.ShopVariables;
    if (v.Hider) {
        // A hiding Hider outranks ownership: the overlay covers even an owned item, with neither
        // VIP icon nor level.
        if (v.Hider->IsHide()) {
            if (auto* vip = VIPImage.TryGet()) vip->Owner().SetActive(false);
            SetShown(LvlGO, false);
            SetShown(BlockedItemPanel, true);
            return;
        }
        if (isAvailable) {
            SetShown(BlockedItemPanel, false);
            return;
        }
    } else if (isAvailable) {
        SetShown(BlockedItemPanel, false);
        return;
    }
    const bool vipShort = PlayerInfoManager::VipLevel() < v.VipLvl;
    // Forgotten before the lookup, so the button cannot lead to the bonus of an item shown
    // earlier.
    currentItemCategory = nullptr;
    currentShopItem = nullptr;
    GameItem* bonus = nullptr;
    if (vipShort)
        if (auto* shop = ShopManager::Instance()) {
            ShopCategory* category = nullptr;
            ShopItem* entry = nullptr;
            bonus = shop->GetShopItemByType<Items::GameItemBonus>(Items::ItemsTypes::Bonus,
                                                                  {Items::BonusTypes::VIP, v.VipLvl}, category, entry);
            currentItemCategory = category;
            currentShopItem = entry;
        }
    // Without a VIP entry for that level the icon stays hidden: there is nothing to jump to.
    if (auto* vip = VIPImage.TryGet()) {
        vip->Owner().SetActive(bonus != nullptr);
        if (bonus && bonus->ShopVariables.ItemIcon) vip->Sprite = bonus->ShopVariables.ItemIcon;
    }
    SetShown(LvlGO, true);
    if (auto* text = LvlText.TryGet()) text->SetText(std::to_string(v.playerLvl));
    // Either shortfall is enough. At level 7 with the VIP level met, an item asking for level 10
    // gets the overlay with "10" and no VIP icon.
    SetShown(BlockedItemPanel, vipShort || PlayerInfoManager::Level() < v.playerLvl);
}

void ShopInfoPanelManager::JumpToVIP() {
    auto* shop = ShopManager::Instance();
    auto* category = currentItemCategory.TryGet();
    auto* entry = currentShopItem.TryGet();
    if (!shop || !category || !entry) return;
    shop->ChangeCategory(category);
    shop->SelectItem(entry);
}

}  // namespace Game::Shop
