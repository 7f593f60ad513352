#pragma once
// The shop: the player's owned items (one count per item id, in a coin map and a gem map) with their stored form,
// the rules for buying and giving, and the screens that sell them.
#include <any>
#include <functional>
#include <map>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "game/items/game_item.h"
#include "game/shop/shop_elements.h"

namespace engine::ui {
struct Sprite;
}

namespace Game {

class ShopDialogPanel;

namespace Shop {

class ShopInfoPanelManager;

/// References into the shop's interface.
struct ShopLinks {
    engine::Ref<engine::SceneObject> Categories;  ///< the shop counts as open while this is active
    engine::Ref<engine::SceneObject> Elements;
    engine::Ref<ShopInfoPanelManager> InfoPanelManager;
    engine::Ref<engine::ui::Image> PriceIcon;
    engine::Ref<engine::ui::Text> Price;
    engine::Ref<engine::SceneObject> BuyPanel, ExchangePanel, EquipButton, BuyButton, OpenExchangePanelButton;
    engine::Ref<engine::ui::Text> EquipButtonText;
    engine::Ref<engine::ui::Text> Owned;  ///< "Owned" or the owned count under the card
    engine::Ref<engine::SceneObject> DialogPanelPlaceholder;
    engine::Ref<engine::ui::Image> Background;  ///< behind the preview room; raised while its camera travels
    std::vector<engine::Ref<ShopDialogPanel>> DialogPanelPrefabs;
};

struct ShopIcons {
    std::shared_ptr<engine::ui::Sprite> Money, Gems;
    std::shared_ptr<engine::ui::Sprite> LockedSlotSprite;  ///< a weapon slot still to be bought
    engine::Vec4 ShopButtonOff{0.11f, 0.17f, 0.27f, 1}, ShopItemOn{0.165f, 0.549f, 0.941f, 1};
    engine::Vec4 ShopCategoryOff{0.11f, 0.17f, 0.27f, 1}, ShopCategoryOn{1.0f, 0.66f, 0.12f, 1};
    engine::Vec4 AvailablePriceColor{1, 1, 1, 1}, NotAvailablePriceColor{0.91f, 0.353f, 0.31f, 1};
};

}  // namespace Shop

class ShopManager : public engine::Component {
public:
    using OwnedMap = std::map<int, int>;  ///< item id -> owned count
    static constexpr const char* BIKeysArrayName = "BoughtItemsKeys";
    static constexpr const char* BIValuesArrayName = "BoughtItemsValues";
    static constexpr const char* GemsPrefix = "Gems";
    static constexpr int CoinsPerGem = 100;
    static constexpr const char* PreviewRoomScene = "ShopRoom";

    using ShopOpened = engine::Event<>;
    using ShopClosed = engine::Event<>;

    bool ShowDebug = false;
    Shop::ShopLinks Links;
    Shop::ShopIcons ShopIcons;
    /// What the lists are made of: a category button, its scrolling list ("Viewport/Content") and an entry.
    engine::Template BlankCategory, BlankContainer, BlankElement;
    ShopOpened ShopOpeningEvent;
    ShopClosed ShopCloseningEvent;
    engine::Ref<engine::ui::Text> NeedMoneyText, MoneyText, GemText;
    /// The gem-priced money bonus an exchange is bought through; its price and value are set per exchange.
    engine::Ref<Items::GameItem> ExchangeItem;

    static ShopManager* Instance();
    static bool HasInstance();
    /// Whether the shop's category list is showing.
    static bool IsOpen();

    static OwnedMap& BoughtItemsCoins();
    static OwnedMap& BoughtItemsGems();

    // --- the owned-item store
    static void LoadBI();
    static void SaveBI();
    /// A new game: the stored key arrays go; the maps in memory stay until the next start-up.
    static void ClearBI(bool coinsOnly);
    static void DeleteFromBI(int id, bool fromGems);
    /// 0 when absent. Before the shop's start-up each call reloads the store.
    static int GetBIValue(int id, bool inGems);
    static void SetBIValue(int id, int value, bool inGems);
    static bool BoughtAlredy(const Items::GameItem& item);
    /// False for an id the catalogue does not know.
    static bool BoughtAlredy(int id);

    // --- buying
    static bool ItemAvailableForBuy(const Items::GameItem& item);
    static bool ItemAvailableForEquip(const Items::GameItem& item);
    static bool EnoughMoneyToBuyItem(const Items::GameItem& item);
    /// The sale price as shown: cut toward zero.
    static int ShownPrice(const Items::GameItem& item);
    /// The sale price as charged: rounded, halves to even.
    static int ChargedPrice(const Items::GameItem& item);
    /// Bound to the buy button: the current entry's item.
    void Buy();
    /// The caller has made sure the item may be bought and is affordable. Null: the current entry's item.
    void Buy(Items::GameItem* item);
    void Give(Items::GameItem& item, bool onBuy);
    void Equip(Items::GameItem* item, bool equipOnly);
    void Equip() { Equip(nullptr, false); }
    void SavePlayerInfo();

    // --- gems for coins, when the money is short of a coin-priced item
    void OpenExchangePanel();
    void Exchange();
    void CloseExchangePanel();
    int PendingGems() const { return m_gems; }
    int PendingMoney() const { return m_money; }

    // --- screens
    void Init();
    bool Inited() const { return m_inited; }
    void Enable();
    void Disable();
    Shop::ShopCategory* GetFirstCategory() const;
    Shop::ShopItem* GetFirstItemInCategory(const Shop::ShopCategory& category) const;
    void ChangeCategory(Shop::ShopCategory* category);
    void SelectItem(Shop::ShopItem* entry);
    void UpdateInfo();
    void ManageBuyPanel(bool itemIsAvailableForBuy, bool enoughtMoney);
    void ManageEquipButton(bool interactable, bool alreadyEquiped);
    /// The first entry whose item has that id, with its category.
    bool GetShopItem(int id, Shop::ShopItem*& entry, Shop::ShopCategory*& category) const;
    std::vector<Shop::ShopCategory*> GetShopCategores() const;
    /// The first entry, over the categories of that kind, whose item passes `isClass` and matches the parameters;
    /// none (and both outs none) when nothing does.
    Items::GameItem* GetShopItemByType(const std::function<bool(const Items::GameItem&)>& isClass,
                                       Items::ItemsTypes kind, const std::vector<std::any>& parameters,
                                       Shop::ShopCategory*& category, Shop::ShopItem*& entry) const;
    template <class T>
    T* GetShopItemByType(Items::ItemsTypes kind, const std::vector<std::any>& parameters, Shop::ShopCategory*& category,
                         Shop::ShopItem*& entry) const {
        auto isClass = [](const Items::GameItem& item) { return dynamic_cast<const T*>(&item) != nullptr; };
        return static_cast<T*>(GetShopItemByType(isClass, kind, parameters, category, entry));
    }
    /// Opens the category holding the first item of that class and selects it; nothing when there is none.
    template <class T>
    void JumpToCategory(Items::ItemsTypes kind) {
        Shop::ShopCategory* category = nullptr;
        Shop::ShopItem* entry = nullptr;
        if (!GetShopItemByType<T>(kind, {}, category, entry)) return;
        ChangeCategory(category);
        SelectItem(entry);
    }
    // --- slot dialogs
    /// The first dialog that serves the item's kind; nothing when none does.
    void OpenDialogPanel(Items::GameItem& item);
    void UpdateDialogPanel(Items::GameItem* item);
    void CloseDialogPanel();
    ShopDialogPanel* CurrentDialogPanel() const { return currDialogPanel.TryGet(); }

    // --- building the lists from the catalogue
    /// Rebuilds every category and entry from the registry, in id order.
    void GenerateUI();
    /// A category button and its list from the blanks; none without them.
    Shop::ShopCategory* CreateShopCategory(Items::GameItem& category);
    /// An entry from the blank in the list's "Viewport/Content"; none without them.
    Shop::ShopItem* CreateShopItem(Items::GameItem& item, engine::SceneObject& container);
    void ClearCategories();
    void ClearElements();
    /// The items a category lists: on its object and the active objects below, neither categories nor hidden.
    static std::vector<Items::GameItem*> ItemsOfCategory(Items::GameItem& category);
    /// Fills its parent: scale 1, centred pivot, anchors 0..1, offsets 0.
    static void FixPanelRect(engine::SceneObject& panel);
    static void ClearPlaceholder(engine::SceneObject* placeholder);
    static engine::SceneObject& getProtoParent(engine::SceneObject& object);

    /// Bound to the money counter's button: opens the first money bonus.
    void JumpToMoneyCategory();
    Shop::ShopItem* CurrentItem() const { return m_currentItem.TryGet(); }
    Shop::ShopCategory* ActiveCategory() const { return m_activeCategory.TryGet(); }

protected:
    void OnStart() override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    void FillShopStuffDictionary();
    void LoadPreviewRoom();
    void Preview(const Shop::ShopItem& entry, bool again);

    engine::Ref<ShopDialogPanel> currDialogPanel;
    bool m_inited = false;
    bool m_previewSelected = false;  ///< the preview shows the current entry's item, not the hero's outfit
    int m_gems = 0;                  ///< the pending exchange: gems to pay
    int m_money = 0;                 ///< and coins to get
    engine::Ref<Shop::ShopCategory> m_activeCategory;
    engine::Ref<Shop::ShopItem> m_currentItem;
    std::map<Items::ItemsTypes,
             std::vector<std::pair<engine::Ref<Shop::ShopCategory>, std::vector<engine::Ref<Shop::ShopItem>>>>>
        m_shopStuff;
};

}  // namespace Game
