#include "content/screens/shop_screen.h"

#include <string>

#include "content/catalogue/catalogue.h"
#include "content/catalogue/shop_dialogs.h"
#include "content/catalogue/shop_panels.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/builder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/hud/player_info_displays.h"
#include "game/items/game_item.h"
#include "game/shop/shop_info_panel_manager.h"
#include "game/shop/shop_manager.h"

namespace Content::Screens {

using engine::Vec2;
using engine::Vec4;
using engine::ui::Rgb;
using engine::ui::Ui;
using Game::Items::GameItem;
namespace Anchor = engine::ui::Anchor;
namespace Key = engine::Key;

namespace {
const Vec4 kNavy = Rgb(0x0f1b30, 0.94f);
const Vec4 kRow = Rgb(0x1c2b45);
const Vec4 kAccent = Rgb(0xffa81e);
const Vec4 kBuy = Rgb(0x2e8ef0);
constexpr Vec2 kCategorySize{330, 84};
constexpr Vec2 kEntrySize{620, 104};

/// A counter of the player's money or gems in the shop's top bar.
void Counter(const Ui& bar, const char* name, std::shared_ptr<engine::ui::Sprite> sprite, Game::PlayerInfoType type,
             float x) {
    Ui box = bar.Panel(name, Rgb(0x1c2b45)).Place(Anchor::Right, {x, 0}, {320, 80});
    box.Picture("Icon", sprite).Place(Anchor::Left, {14, 0}, {56, 56}).ClickThrough();
    Ui value = box.Label("Value", "0", 44).Place(Anchor::Right, {-20, 0}, {220, 64}).Bold();
    value.Align(engine::ui::TextAnchor::MiddleRight);
    auto& display = box.Object().Add<Game::UI::PlayerIntInfoDisplay>();
    display.InfoType = type;
    display.TextLink = value.Get<engine::ui::Text>();
}

/// The hierarchy's items below a category, depth first, as the registry sees them.
void ItemsBelow(engine::SceneObject& object, std::vector<GameItem*>& out) {
    for (engine::SceneObject* child : object.Children()) {
        if (!child->ActiveSelf()) continue;
        for (GameItem* item : child->GetAll<GameItem>())
            if (!item->ShopVariables.isDivision && !item->ShopVariables.HideInShop) out.push_back(item);
        ItemsBelow(*child, out);
    }
}

void Entry(const Ui& list, GameItem& item, Game::ShopManager& shop) {
    Ui row = list.Content().Button("Item" + std::to_string(item.ID), "").Color(kRow);
    row.Cell(kEntrySize);
    row.Label("Name", item.ShopVariables.Name, 42).Place(Anchor::Left, {30, 0}, {420, 80}).ClickThrough();
    row.Find("Name").Align(engine::ui::TextAnchor::MiddleLeft);
    Ui cost = row.Label("Price", "", 38).Place(Anchor::Right, {-70, 0}, {170, 80}).ClickThrough();
    cost.Align(engine::ui::TextAnchor::MiddleRight);
    Ui currency = row.Picture("Currency", item.ShopVariables.gemPrice ? GemSprite() : CoinSprite())
                      .Place(Anchor::Right, {-18, 0}, {44, 44})
                      .ClickThrough();
    Ui badge = row.Panel("Sale", Rgb(0xdc4a3d)).Place(Anchor::TopRight, {-4, -4}, {70, 34}).ClickThrough();
    badge.Label("Text", "SALE", 24).Fill().Bold().Align(engine::ui::TextAnchor::MiddleCenter).ClickThrough();
    badge.Object().SetActive(false);
    auto& entry = row.Object().Add<Game::Shop::ShopItem>();
    entry.GameItem = &item;
    entry.Back = row.Get<engine::ui::Image>();
    entry.SaleImage = badge.Get<engine::ui::Image>();
    entry.PriceText = cost.Get<engine::ui::Text>();
    entry.CurrencyImage = currency.Get<engine::ui::Image>();
    entry.SetUP();
    row.Get<engine::ui::Button>().OnClick.AddAuthored(entry, [&entry] { entry.OnClick(); });
    (void)shop;
}

void Category(const Ui& column, const Ui& elements, GameItem& category, Game::ShopManager& shop) {
    Ui button = column.Button("Category" + category.ShopVariables.Name, category.ShopVariables.Name);
    button.Cell(kCategorySize).Color(Rgb(0x1c2b45));
    Ui list = elements.ScrollList(category.ShopVariables.Name, 14).Fill();
    auto& c = button.Object().Add<Game::Shop::ShopCategory>();
    c.GameItem = &category;
    c.Back = button.Get<engine::ui::Image>();
    c.Container = list.Object();
    std::vector<GameItem*> items;
    ItemsBelow(category.Owner(), items);
    for (GameItem* item : items) Entry(list, *item, shop);
    c.SetUP();
    button.Get<engine::ui::Button>().OnClick.AddAuthored(c, [&c] { c.OnClick(); });
}

void Card(const Ui& panel, Game::ShopManager& shop) {
    Ui card = panel.Panel("Card", Rgb(0x14223a)).Place(Anchor::Right, {-60, -40}, {720, 800});
    shop.Links.InfoPanelManager = &Catalogue::BuildInfoPanels(card);
    Ui owned = card.Label("Owned", "", 40).Place(Anchor::Bottom, {0, 255}, {640, 56}).Color(kAccent);
    owned.Align(engine::ui::TextAnchor::MiddleCenter);

    Ui buy = card.Child("BuyPanel").Place(Anchor::Bottom, {0, 30}, {640, 220});
    Ui priceIcon = buy.Picture("PriceIcon", CoinSprite()).Place(Anchor::Top, {-150, -20}, {64, 64});
    Ui price = buy.Label("Price", "", 64).Place(Anchor::Top, {60, -14}, {300, 80}).Bold();
    price.Align(engine::ui::TextAnchor::MiddleLeft);
    Ui buyButton = buy.Button("Buy", "Buy").Place(Anchor::Bottom, {0, 10}, {440, 120}).Color(kBuy).Key(Key::B);
    Ui poor = buy.Button("NotEnough", "Get coins").Place(Anchor::Bottom, {0, 10}, {440, 120}).Color(Rgb(0x7a4fd0));
    poor.Get<engine::ui::Button>().OnClick.AddAuthored(shop, &Game::ShopManager::OpenExchangePanel);

    Ui equip = card.Button("Equip", "EQUIPE").Place(Anchor::Bottom, {0, 50}, {440, 120}).Color(Rgb(0x3aa76d));

    auto& links = shop.Links;
    links.Owned = owned.Get<engine::ui::Text>();
    links.BuyPanel = buy.Object();
    links.PriceIcon = priceIcon.Get<engine::ui::Image>();
    links.Price = price.Get<engine::ui::Text>();
    links.BuyButton = buyButton.Object();
    links.OpenExchangePanelButton = poor.Object();
    links.EquipButton = equip.Object();
    links.EquipButtonText = equip.Find("Label").Get<engine::ui::Text>();
    buyButton.Get<engine::ui::Button>().OnClick.AddAuthored(shop, [&shop] { shop.Buy(); });
    equip.Get<engine::ui::Button>().OnClick.AddAuthored(shop, [&shop] { shop.Equip(); });
    buy.Object().SetActive(false);
    equip.Object().SetActive(false);
}

/// The gems-for-coins offer over the card.
void ExchangePanel(const Ui& panel, Game::ShopManager& shop) {
    Ui cover = panel.Panel("ExchangePanel", Rgb(0x000000, 0.6f)).Fill();
    Ui box = cover.Panel("Box", Rgb(0x14223a)).Place(Anchor::Center, {0, 0}, {900, 520});
    Ui need = box.Label("Need", "", 44).Place(Anchor::Top, {0, -40}, {820, 120});
    need.Align(engine::ui::TextAnchor::MiddleCenter);
    Ui gems = box.Label("Gems", "", 64).Place(Anchor::Center, {-200, 20}, {160, 90}).Bold();
    gems.Align(engine::ui::TextAnchor::MiddleRight);
    box.Picture("GemIcon", GemSprite()).Place(Anchor::Center, {-70, 20}, {72, 72});
    box.Label("For", "for", 44).Place(Anchor::Center, {20, 20}, {90, 80}).Align(engine::ui::TextAnchor::MiddleCenter);
    Ui coins = box.Label("Coins", "", 64).Place(Anchor::Center, {170, 20}, {200, 90}).Bold();
    coins.Align(engine::ui::TextAnchor::MiddleRight);
    box.Picture("CoinIcon", CoinSprite()).Place(Anchor::Center, {320, 20}, {72, 72});
    Ui yes = box.Button("ExchangeYes", "Exchange").Place(Anchor::Bottom, {-200, 40}, {340, 110}).Color(kBuy);
    Ui no = box.Button("ExchangeClose", "Close").Place(Anchor::Bottom, {200, 40}, {340, 110});
    yes.Key(Key::Return);
    shop.Links.ExchangePanel = cover.Object();
    shop.NeedMoneyText = need.Get<engine::ui::Text>();
    shop.GemText = gems.Get<engine::ui::Text>();
    shop.MoneyText = coins.Get<engine::ui::Text>();
    yes.Get<engine::ui::Button>().OnClick.AddAuthored(shop, &Game::ShopManager::Exchange);
    no.Get<engine::ui::Button>().OnClick.AddAuthored(shop, &Game::ShopManager::CloseExchangePanel);
    cover.Object().SetActive(false);
}

Game::Items::GameItem* ItemOf(engine::SceneObject& catalogue, int id) {
    for (auto* item : catalogue.GetAllInChildren<GameItem>(true))
        if (item->ID == id) return item;
    return nullptr;
}

/// What the hero wears, slot by slot: the skin dialog, opened for any piece of clothing.
void OutfitButton(const Ui& bar, Game::ShopManager& shop, engine::SceneObject& catalogue) {
    Ui outfit = bar.Button("OutfitButton", "").Place(Anchor::Right, {-980, 0}, {80, 80}).Color(Rgb(0x27548f));
    outfit.Icon("Icon", 0xe7fd, 56).Fill().ClickThrough();
    engine::Ref<GameItem> suit = ItemOf(catalogue, Catalogue::Ids::HeroSuit);
    outfit.Get<engine::ui::Button>().OnClick.AddAuthored(shop, [&shop, suit] {
        if (auto* item = suit.TryGet()) shop.OpenDialogPanel(*item);
    });
}
}  // namespace

ShopScreen BuildShopScreen(engine::SceneObject& canvasGame, engine::SceneObject& catalogue) {
    Ui game(canvasGame);
    // The shop lives on an object that stays active, so it starts with the scene while its panel is hidden.
    Ui holder = game.Child("Shop").Fill();
    auto& shop = holder.Object().Add<Game::ShopManager>();
    Ui panel = holder.Panel("ShopPanel", kNavy).Fill();
    auto& animator = panel.Object().Add<engine::Animator>();
    shop.ShopIcons.Money = CoinSprite();
    shop.ShopIcons.Gems = GemSprite();

    Ui bar = panel.Panel("TopBar", Rgb(0x0a1322)).Place(Anchor::Top, {0, 0}, {1920, 120});
    bar.Label("Title", "SHOP", 72).Place(Anchor::Left, {60, 0}, {400, 100}).Bold();
    bar.Find("Title").Align(engine::ui::TextAnchor::MiddleLeft);
    Counter(bar, "Money", CoinSprite(), Game::PlayerInfoType::Money, -540);
    Counter(bar, "Gems", GemSprite(), Game::PlayerInfoType::Gems, -200);
    // Short of coins: straight to the money bonuses.
    Ui more = bar.Button("MoneyJump", "").Place(Anchor::Right, {-880, 0}, {80, 80}).Color(Rgb(0x3aa76d));
    more.Icon("Plus", 0xe145, 56).Fill().ClickThrough();
    more.Get<engine::ui::Button>().OnClick.AddAuthored(shop, &Game::ShopManager::JumpToMoneyCategory);
    Ui exit = bar.Button("ShopExit", "").Place(Anchor::Right, {-40, 0}, {110, 96}).Color(Rgb(0xdc4a3d));
    exit.Icon("Icon", 0xe5cd, 60).Fill().ClickThrough();
    exit.Key(Key::Escape);

    Ui column = panel.Column("Categories", 12).Place(Anchor::Left, {60, -60}, {kCategorySize.x, 800});
    Ui elements = panel.Child("Elements").Place(Anchor::Center, {-225, -60}, {kEntrySize.x + 20, 800});
    shop.Links.Categories = column.Object();
    shop.Links.Elements = elements.Object();
    for (engine::SceneObject* child : catalogue.Children())
        for (GameItem* item : child->GetAll<GameItem>())
            if (item->ShopVariables.isDivision && !item->ShopVariables.HideInShop)
                Category(column, elements, *item, shop);
    Card(panel, shop);
    ExchangePanel(panel, shop);
    Catalogue::BuildSlotDialogs(panel, shop);
    shop.ShopIcons.LockedSlotSprite = LockSprite();
    shop.ExchangeItem = ItemOf(catalogue, Catalogue::Ids::Exchange);
    OutfitButton(bar, shop, catalogue);

    panel.Object().SetActive(false);
    return {&animator, &shop, &exit.Object(), &holder.Object()};
}

}  // namespace Content::Screens
