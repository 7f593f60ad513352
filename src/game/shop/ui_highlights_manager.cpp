/*
 * Leads the player to one shop item. SetTargetItem stores the target and thins out the category
 * list; from then on each frame compares the shop's selection with the target and puts the moving
 * mark on the next thing to press, or lights the buy button once the item is selected. The shop
 * itself is only read for this, through ShopManager, and without an instance the guide stays idle.
 */
#include "game/shop/ui_highlights_manager.h"

#include "engine/scene/scene_object.h"
#include "game/shop/shop_elements.h"
#include "game/shop/shop_manager.h"

namespace Game {

namespace {
engine::Ref<UIHighlightsManager> g_instance;

void SetShown(engine::Ref<engine::SceneObject>& mark, bool on) {
    if (auto* m = mark.TryGet()) m->SetActive(on);
}
}  // namespace

UIHighlightsManager* UIHighlightsManager::Instance() { return g_instance.TryGet(); }

void UIHighlightsManager::OnCreate() { g_instance = this; }

void UIHighlightsManager::OnDestroy() {
    // Clears the registration only if it is still this object's, so a guide registered later is
    // kept.
    if (g_instance == this) g_instance = nullptr;
}

void UIHighlightsManager::SetTargetItem(Items::GameItem* item) {
    auto* shop = ShopManager::Instance();
    if (!shop) return;
    if (!item) {
        for (Shop::ShopCategory* category : shop->GetShopCategores()) category->Owner().SetActive(true);
        m_TargetShopCategory = nullptr;
        m_TargetShopItem = nullptr;
        return;
    }
    Shop::ShopItem* entry = nullptr;
    Shop::ShopCategory* target = nullptr;
    // An item the shop does not sell sets both to null. Then no category equals the target, and
    // only the Bonus and Money ones stay visible.
    shop->GetShopItem(item->ID, entry, target);
    m_TargetShopItem = entry;
    m_TargetShopCategory = target;
    for (Shop::ShopCategory* category : shop->GetShopCategores()) {
        const Items::ItemsTypes kind = category->GameItem ? category->GameItem->Type : Items::ItemsTypes::None;
        const bool keep = kind == Items::ItemsTypes::Bonus || kind == Items::ItemsTypes::Money || category == target;
        category->Owner().SetActive(keep);
        // No list shows until the player opens a category.
        if (auto* list = category->Container.TryGet()) list->SetActive(false);
    }
}

void UIHighlightsManager::FrameStep() {
    // Lead returns true only after it has placed the mark and switched it on, so every other
    // outcome hides it here.
    if (!Lead()) ActivateDinamicHighLight(false);
}

bool UIHighlightsManager::Lead() {
    auto* shop = ShopManager::Instance();
    Shop::ShopItem* selected = shop ? shop->CurrentItem() : nullptr;
    auto* targetEntry = m_TargetShopItem.TryGet();
    auto* targetCategory = m_TargetShopCategory.TryGet();
    // Switched off first and on again only when the target is selected, so none of the early
    // returns can leave it lit.
    ActivateBuyShopButtonsHighlights(false);
    if (!targetEntry || !targetCategory || !selected || !ShopManager::IsOpen()) return false;
    // Compared by item id, so another entry that sells the same item also counts as arrival.
    if (selected->GameItem && targetEntry->GameItem && selected->GameItem->ID == targetEntry->GameItem->ID) {
        ActivateBuyShopButtonsHighlights(true);
        return false;
    }
    const engine::SceneObject* at = nullptr;
    // The category comes first, because the entry's list may be closed until its category is
    // active.
    if (shop->ActiveCategory() != targetCategory)
        at = &targetCategory->Owner();
    else if (selected != targetEntry)
        at = &targetEntry->Owner();
    if (!at) return false;
    const engine::Vec3 p = at->Position();
    SetPositionDinamicHighLight(p.x, p.y, p.z);
    ActivateDinamicHighLight(true);
    return true;
}

void UIHighlightsManager::ActivateShopButtonsHighlights(bool value) {
    for (auto& mark : m_ShopButtons) SetShown(mark, value);
}

void UIHighlightsManager::ActivateExitShopButtonsHighlights(bool value) { SetShown(m_ExitShopButton, value); }

void UIHighlightsManager::ActivateBuyShopButtonsHighlights(bool value) { SetShown(m_BuyShopButton, value); }

void UIHighlightsManager::ActivateDinamicHighLight(bool value) { SetShown(m_DinamicHighLights, value); }

void UIHighlightsManager::SetPositionDinamicHighLight(float x, float y, float z) {
    if (auto* mark = m_DinamicHighLights.TryGet()) mark->SetPosition({x, y, z});
}

}  // namespace Game
