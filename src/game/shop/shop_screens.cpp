// The shop's screens: categories, entries, the buy panel and the equip button.
#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/combat/powers/player_ability_manager.h"
#include "game/items/item_kinds.h"
#include "game/items/items_manager.h"
#include "game/items/stuff_manager.h"
#include "game/player/player_info_manager.h"
#include "game/shop/daily_bonuses.h"
#include "game/shop/preview_manager.h"
#include "game/shop/sales_manager.h"
#include "game/shop/shop_dialogs.h"
#include "game/shop/shop_info_panel_manager.h"
#include "game/shop/shop_info_panels.h"
#include "game/shop/shop_manager.h"

namespace Game {

using Items::GameItem;
using Shop::ShopCategory;
using Shop::ShopItem;

namespace {
// Does nothing when the reference is empty, so a screen may leave any of its parts unset.
void Show(engine::Ref<engine::SceneObject>& object, bool on) {
    if (auto* o = object.TryGet()) o->SetActive(on);
}
void Write(engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (auto* t = text.TryGet()) t->SetText(value);
}
void Tint(engine::Ref<engine::ui::Image>& image, engine::Vec4 color) {
    if (auto* i = image.TryGet()) i->Color = color;
}
}  // namespace

// Enable calls this at each opening, but the work runs once. The guard matters because
// FillShopStuffDictionary appends to m_shopStuff: a second run would list each category twice.
void ShopManager::Init() {
    if (m_inited) return;
    LoadPreviewRoom();
    if (auto* registry = Items::ItemsManager::Instance()) registry->Init();
    if (auto* stuff = Items::StuffManager::Instance()) stuff->Init();
    // The slotted super powers of the loadout go into their slots and are switched on.
    PlayerAbilityManager::LoadAbilities();
    PlayerAbilityManager::EnableEbilities();
    LoadBI();
    if (auto* stuff = Items::StuffManager::Instance()) stuff->GiveStartingKit();
    Shop::SalesManager::Init();
    if (auto* panels = Links.InfoPanelManager.TryGet()) panels->Init();
    if (auto* bonuses = DailyBonusesManager::Instance()) bonuses->Init();
    m_inited = true;
    FillShopStuffDictionary();
}

void ShopManager::LoadPreviewRoom() {
    auto* engine = engine::Engine::TryCurrent();
    // Loads the room only when the engine knows the scene and does not already have it, so a
    // repeated call adds no second copy.
    if (!engine || !engine->HasScene(PreviewRoomScene) || engine->FindScene(PreviewRoomScene)) return;
    engine->LoadSceneAsync(PreviewRoomScene, engine::LoadMode::Additive);
}

// A second tap on a worn-able entry shows the hero's own outfit, so the player can compare.
void ShopManager::Preview(const ShopItem& entry, bool again) {
    auto* room = Shop::PreviewManager::Instance();
    if (!room) return;
    // Items that are not skins, and entries without an item, give null here and therefore never
    // switch to the hero's own outfit.
    const bool skin = dynamic_cast<const Items::GameItemSkin*>(entry.GameItem.TryGet()) != nullptr;
    const bool showOrigin = again && m_previewSelected && skin;
    room->ShowItem(entry, showOrigin);
    // Repeated taps on a skin alternate: the first shows the skin and sets the flag, the second
    // shows the hero's own outfit and clears it, the third shows the skin again.
    m_previewSelected = !showOrigin;
}

// Builds the index that GetShopItem, GetShopItemByType and GetShopCategores search: item type,
// then the categories of that type, then the entries of each. Categories without an item have no
// type to be filed under and are left out.
void ShopManager::FillShopStuffDictionary() {
    auto* categories = Links.Categories.TryGet();
    if (!categories) return;
    for (engine::SceneObject* child : categories->Children()) {
        auto* category = child->Get<ShopCategory>();
        if (!category || !category->GameItem) continue;
        auto& kind = m_shopStuff[category->GameItem->Type];
        // The category is added before its rows are looked for, so one with an empty list is still
        // returned by GetShopCategores.
        kind.push_back({category, {}});
        auto* container = category->Container.TryGet();
        if (!container || container->ChildCount() == 0 || container->Child(0).ChildCount() == 0) continue;
        // The rows sit two levels down, under the first child of the container's first child. A
        // change to that layout in the scene leaves the index without entries.
        engine::SceneObject& content = container->Child(0).Child(0);
        for (engine::SceneObject* row : content.Children())
            if (auto* entry = row->Get<ShopItem>()) kind.back().second.push_back(entry);
    }
}

void ShopManager::Enable() {
    // Must come first: the index and the item data have to be there before a category is selected.
    // After the first visit it returns at once.
    Init();
    // Listeners hear of the opening before the first category and its entry are selected.
    ShopOpeningEvent.Raise();
    ChangeCategory(GetFirstCategory());
}

void ShopManager::Disable() {
    CloseDialogPanel();  // a dialog left open would greet the next visit
    ShopCloseningEvent.Raise();
}

// Goes by the order of the children in the scene, not by the index, so the topmost category is the
// one a visit starts with.
ShopCategory* ShopManager::GetFirstCategory() const {
    auto* categories = Links.Categories.TryGet();
    if (!categories) return nullptr;
    for (engine::SceneObject* child : categories->Children())
        if (auto* c = child->Get<ShopCategory>()) return c;
    return nullptr;
}

ShopItem* ShopManager::GetFirstItemInCategory(const ShopCategory& category) const {
    auto* container = category.Container.TryGet();
    // Null for a category without a container or entries; SelectItem ignores null, so the entry
    // selected before stays current.
    return container ? container->GetInChildren<ShopItem>(true) : nullptr;
}

// Categories come grouped by item type, which need not be their order on screen. References whose
// object is gone are skipped.
std::vector<ShopCategory*> ShopManager::GetShopCategores() const {
    std::vector<ShopCategory*> out;
    for (const auto& [type, categories] : m_shopStuff)
        for (const auto& [category, entries] : categories)
            if (auto* c = category.TryGet()) out.push_back(c);
    return out;
}

// Searches the whole index and stops at the first entry with this id. Both outputs are written in
// either case, so a caller may use them without testing the result.
bool ShopManager::GetShopItem(int id, ShopItem*& entry, ShopCategory*& category) const {
    for (const auto& [type, categories] : m_shopStuff)
        for (const auto& [c, entries] : categories)
            for (const auto& e : entries)
                if (e && e->GameItem && e->GameItem->ID == id) {
                    entry = e.TryGet();
                    category = c.TryGet();
                    return true;
                }
    entry = nullptr;
    category = nullptr;
    return false;
}

GameItem* ShopManager::GetShopItemByType(const std::function<bool(const GameItem&)>& isClass, Items::ItemsTypes kind,
                                         const std::vector<std::any>& parameters, ShopCategory*& category,
                                         ShopItem*& entry) const {
    // Cleared before the search, so that a miss leaves no stale pointers with the caller.
    category = nullptr;
    entry = nullptr;
    auto found = m_shopStuff.find(kind);
    if (found == m_shopStuff.end()) return nullptr;
    for (const auto& [c, entries] : found->second)
        for (const auto& e : entries) {
            GameItem* item = e ? e->GameItem.TryGet() : nullptr;
            // The class is tested first, so the parameters are compared only on items of the class
            // asked for. The first match wins.
            if (item && isClass(*item) && item->SameParametrWithOther(parameters)) {
                category = c.TryGet();
                entry = e.TryGet();
                return item;
            }
        }
    return nullptr;
}

void ShopManager::ChangeCategory(ShopCategory* category) {
    if (!category) return;
    // The old list is closed before the new one opens. When the active category is pressed again
    // both are the same object, and the reverse order would leave its list hidden.
    if (auto* open = m_activeCategory.TryGet()) {
        Show(open->Container, false);
        Tint(open->Back, ShopIcons.ShopCategoryOff);
    }
    Show(category->Container, true);
    m_activeCategory = category;
    Tint(category->Back, ShopIcons.ShopCategoryOn);
    // Opening a category also selects its first entry, which refreshes the preview and the panels.
    // A caller that wants another entry must select it afterwards.
    SelectItem(GetFirstItemInCategory(*category));
}

void ShopManager::SelectItem(ShopItem* entry) {
    if (!entry) return;
    // Has to be read before m_currentItem is overwritten below, or each tap would count as a
    // repeat.
    const bool again = entry == m_currentItem.TryGet();
    // The old entry is tinted off before the new one is tinted on, so an entry tapped twice ends
    // up highlighted.
    if (auto* previous = m_currentItem.TryGet()) Tint(previous->Back, ShopIcons.ShopButtonOff);
    m_currentItem = entry;
    Tint(entry->Back, ShopIcons.ShopItemOn);
    GameItem* item = entry->GameItem.TryGet();
    // An entry without an item is highlighted and becomes current, but there is nothing to preview
    // or sell.
    if (!item) return;
    item->UpdateItem();
    Preview(*entry, again);
    if (ShowDebug) engine::Log::Info("item selected {}", entry->Owner().Name());
    // A free item that can still be had is given on the tap itself, without the buy button. With a
    // price, or once it is no longer available, the tap only refreshes the panels.
    if (item->ShopVariables.price == 0 && ItemAvailableForBuy(*item))
        Give(*item, false);
    else
        UpdateInfo();
}

// Redraws all that depends on the current item: buy panel, equip button, owned text, the entry's
// price and the info panel. It reads the state anew each time, so it can be called after any
// change to money or belongings.
void ShopManager::UpdateInfo() {
    auto* entry = m_currentItem.TryGet();
    GameItem* item = entry ? entry->GameItem.TryGet() : nullptr;
    if (!item) return;
    const bool canBuy = ItemAvailableForBuy(*item);
    const bool equipped = Items::StuffManager::AlredyEquiped(*item);
    const bool hidden = item->ShopVariables.Hider && item->ShopVariables.Hider->IsHide();
    ManageBuyPanel(canBuy && !hidden, EnoughMoneyToBuyItem(*item));
    // The equip button needs canBuy to be false and the buy panel needs it true, so the two never
    // show together. An item hidden by its Hider gets neither.
    ManageEquipButton(!hidden && ItemAvailableForEquip(*item) && !canBuy, equipped);

    const auto& v = item->ShopVariables;
    std::string ownedText;
    // Ammo is handled before the general case because its count comes from the rounds left: 30
    // left reads "Owned: 30", none left gives an empty text.
    if (const auto* rounds = dynamic_cast<const Items::GameItemAmmo*>(item)) {
        // What is left to fire, as the card says: firing does not lower what the shop sold.
        if (const int left = Shop::RoundsLeft(*rounds); left > 0) ownedText = "Owned: " + std::to_string(left);
    } else if (BoughtAlredy(*item)) {
        // An item that can be held once needs no number. With a larger MaxAmount and three bought,
        // the text is "Owned: 3".
        ownedText = v.MaxAmount == 1 ? "Owned" : "Owned: " + std::to_string(GetBIValue(item->ID, v.gemPrice));
    }
    // Written even when empty, which wipes the text of the item selected before.
    Write(Links.Owned, ownedText);
    entry->ShowPrice();
    if (auto* panels = Links.InfoPanelManager.TryGet()) panels->ShowItemInfo(*item, BoughtAlredy(*item));
}

// Opens the first dialog that lists the item's type among its DialogPanelTypes. When none does,
// nothing is shown and currDialogPanel stays as it was.
void ShopManager::OpenDialogPanel(GameItem& item) {
    for (auto& dialog : Links.DialogPanelPrefabs) {
        auto* d = dialog.TryGet();
        if (!d ||
            std::find(d->DialogPanelTypes.begin(), d->DialogPanelTypes.end(), item.Type) == d->DialogPanelTypes.end())
            continue;
        Show(Links.DialogPanelPlaceholder, true);
        // Set before UpdateDialogPanel, which reaches the dialog only through this reference.
        currDialogPanel = d;
        d->Owner().SetActive(true);
        UpdateDialogPanel(&item);
        return;
    }
}

void ShopManager::UpdateDialogPanel(GameItem* item) {
    if (auto* d = currDialogPanel.TryGet()) d->UpdatePanel(item);
}

// Hides the dialog without destroying it or clearing currDialogPanel. With no dialog open it does
// no harm, so Disable can call it every time.
void ShopManager::CloseDialogPanel() {
    if (auto* d = currDialogPanel.TryGet()) d->Owner().SetActive(false);
    Show(Links.DialogPanelPlaceholder, false);
}

void ShopManager::JumpToMoneyCategory() {
    ShopCategory* category = nullptr;
    ShopItem* entry = nullptr;
    if (!GetShopItemByType<Items::GameItemBonus>(Items::ItemsTypes::Bonus, {Items::BonusTypes::Money}, category, entry))
        return;
    // The order matters: ChangeCategory selects the first entry of the category, and the call
    // after it moves the selection to the money entry.
    ChangeCategory(category);
    SelectItem(entry);
}

void ShopManager::ManageBuyPanel(bool itemIsAvailableForBuy, bool enoughtMoney) {
    Show(Links.BuyPanel, itemIsAvailableForBuy);
    // The two buttons take turns: a player short of money is offered the exchange where the
    // purchase would be.
    Show(Links.BuyButton, enoughtMoney);
    Show(Links.OpenExchangePanelButton, !enoughtMoney);
    auto* entry = m_currentItem.TryGet();
    GameItem* item = entry ? entry->GameItem.TryGet() : nullptr;
    if (!item) return;
    if (auto* price = Links.Price.TryGet()) {
        price->Color = enoughtMoney ? ShopIcons.AvailablePriceColor : ShopIcons.NotAvailablePriceColor;
        // The same ShownPrice feeds the entry's own label in ShowPrice, so the panel and the list
        // agree on the number.
        price->SetText(std::to_string(ShownPrice(*item)));
    }
    if (auto* icon = Links.PriceIcon.TryGet())
        icon->Sprite = item->ShopVariables.gemPrice ? ShopIcons.Gems : ShopIcons.Money;
}

// Despite its name, interactable shows or hides the whole button; it does not grey it out.
void ShopManager::ManageEquipButton(bool interactable, bool alreadyEquiped) {
    Write(Links.EquipButtonText, alreadyEquiped ? "UNEQUIPE" : "EQUIPE");
    Show(Links.EquipButton, interactable);
}

}  // namespace Game

namespace Game::Shop {

void ShopElement::SetUP() {
    if (auto* name = NameText.TryGet(); name && GameItem) name->SetText(GameItem->ShopVariables.Name);
    auto* icon = Icon.TryGet();
    // Without an item the icon is left as the scene has it.
    if (!icon || !GameItem) return;
    icon->Sprite = GameItem->ShopVariables.ItemIcon;
    icon->SetEnabled(icon->Sprite != nullptr);  // no blank square for an item without an icon
}

void ShopCategory::OnClick() {
    if (auto* shop = ShopManager::Instance()) shop->ChangeCategory(this);
}

void ShopCategory::SetUP() {
    ShopElement::SetUP();
    // Lists start closed; ChangeCategory opens the one that is chosen.
    if (auto* c = Container.TryGet()) c->SetActive(false);
}

void ShopItem::OnClick() {
    if (auto* shop = ShopManager::Instance()) shop->SelectItem(this);
}

void ShopItem::SetUP() {
    ShopElement::SetUP();
    auto* currency = CurrencyImage.TryGet();
    auto* shop = ShopManager::Instance();
    // The currency sprites belong to the shop, so without a ShopManager instance the image keeps
    // the sprite it has.
    if (currency && shop && GameItem)
        currency->Sprite = GameItem->ShopVariables.gemPrice ? shop->ShopIcons.Gems : shop->ShopIcons.Money;
}

// The price is refreshed at every showing, since the item may have been bought meanwhile, but the
// sale is looked up once per entry. An entry that has no item yet returns before the flag is set
// and tries again next time.
void ShopItem::OnEnable() {
    if (!GameItem) return;
    ShowPrice();
    if (m_saleChecked) return;
    m_saleChecked = true;
    std::shared_ptr<engine::ui::Sprite> badge;
    const int percent = SalesManager::GetSale(GameItem->ID, badge);
    auto* image = SaleImage.TryGet();
    if (!image) return;
    // The badge shows from one percent up: 25 gives "-25%", while 0 hides the image and leaves the
    // text alone.
    image->Owner().SetActive(percent >= 1);
    if (percent < 1) return;
    image->Sprite = badge;
    if (auto* text = SaleText.TryGet()) text->SetText("-" + std::to_string(percent) + "%");
}

void ShopItem::ShowPrice() {
    const Items::GameItem* item = GameItem.TryGet();
    if (!item) return;
    const bool owned = item->ShopVariables.MaxAmount == 1 && ShopManager::BoughtAlredy(*item);
    const int price = ShopManager::ShownPrice(*item);
    // Ownership is tested before the price, so a single-copy item already bought reads "Owned"
    // even if it is free. Otherwise 0 reads "Free" and 500 reads "500".
    if (auto* text = PriceText.TryGet()) text->SetText(owned ? "Owned" : price == 0 ? "Free" : std::to_string(price));
    // The currency icon appears only beside a number, not beside "Owned" or "Free".
    if (auto* currency = CurrencyImage.TryGet()) currency->Owner().SetActive(!owned && price != 0);
}

}  // namespace Game::Shop
