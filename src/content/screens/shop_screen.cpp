/*
 * Builds the shop as a tree of UI objects and hands their parts to a Game::ShopManager, which the
 * buttons then call. BuildShopScreen adds the manager first, then fills in its links and the three
 * blanks, and only then walks the catalogue, because that walk runs the manager's own builders.
 * Card, ExchangePanel and OutfitButton follow the same pattern: lay out widgets, store them in the
 * manager, attach its methods to the clicks. Parts that depend on the player's choice start
 * hidden, and the whole panel is hidden last. The caller gets pointers to what it needs for
 * opening and closing the shop.
 */
#include "content/screens/shop_screen.h"

#include <string>

#include "content/catalogue/catalogue.h"
#include "content/catalogue/shine.h"
#include "content/catalogue/shop_dialogs.h"
#include "content/catalogue/shop_panels.h"
#include "content/kit/image.h"
#include "content/kit/ui/theme.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/builder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/hud/player_info_displays.h"
#include "game/input/touch_controls.h"
#include "game/items/game_item.h"
#include "game/shop/preview_manager.h"
#include "game/shop/sales_manager.h"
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
// The coin and gem of the HUD, so that money looks the same on every screen.
using Kit::Theme::CoinSprite;
using Kit::Theme::GemSprite;

namespace {
const Vec4 kNavy = Rgb(0x0f1b30, 0.94f);
const Vec4 kRow = Rgb(0x1c2b45);
const Vec4 kAccent = Rgb(0xffa81e);
const Vec4 kBuy = Rgb(0x2e8ef0);
// The lists keep to the left and the card to the right, so the preview room shows in the middle.
constexpr Vec2 kCategorySize{240, 84};
constexpr Vec2 kEntrySize{470, 104};
// Wide enough for both lists: the categories span 30 to 270 and the entries 290 to 780, so 790
// leaves a margin of 10. Widening kCategorySize or kEntrySize means widening this too.
constexpr float kSideWidth = 790;  ///< of the plate under the categories and the list
constexpr Vec2 kCardSize{660, 800};
constexpr float kRadius = 14;  ///< of the buttons' corners
constexpr float kListSpacing = 14;

/// A counter of the player's money or gems in the shop's top bar.
void Counter(const Ui& bar, const char* name, std::shared_ptr<engine::ui::Sprite> sprite, Game::PlayerInfoType type,
             float x) {
    // The offset x is negative because the box hangs from the bar's right edge.
    Ui box = bar.Panel(name, Rgb(0x1c2b45)).Place(Anchor::Right, {x, 0}, {320, 80});
    box.Picture("Icon", sprite).Place(Anchor::Left, {14, 0}, {56, 56}).ClickThrough();
    Ui value = box.Label("Value", "0", 44).Place(Anchor::Right, {-20, 0}, {220, 64}).Bold();
    value.Align(engine::ui::TextAnchor::MiddleRight);
    auto& display = box.Object().Add<Game::UI::PlayerIntInfoDisplay>();
    display.InfoType = type;
    display.TextLink = value.Get<engine::ui::Text>();
}

/// A button whose face is the object itself, so that a tap on it lands on the element's own object.
Ui FaceButton(engine::SceneObject& o, Vec2 size) {
    // Wraps the object passed in instead of adding a child. The image goes on before Round here
    // and Color in the callers, since those style the face.
    Ui face(o);
    o.Add<engine::ui::Image>();
    o.Add<engine::ui::Button>();
    face.Cell(size).Round(kRadius);
    return face;
}

/// A category button: its name on its face.
engine::Template CategoryBlank() {
    return engine::Template("ShopCategoryBlank", [](engine::SceneObject& o) {
        Ui face = FaceButton(o, kCategorySize);
        face.Color(kRow);
        Ui label = face.Label("Label", "", 34).Fill(8).Align(engine::ui::TextAnchor::MiddleCenter).Bold();
        auto& category = o.Add<Game::Shop::ShopCategory>();
        category.Back = o.Get<engine::ui::Image>();
        category.NameText = label.Get<engine::ui::Text>();
        // Capturing a reference by reference binds to the component itself, not to the local name,
        // so the handler stays valid after this builder returns. The component sits on the same
        // object as the button that calls it.
        o.Get<engine::ui::Button>()->OnClick.AddAuthored(category, [&category] { category.OnClick(); });
    });
}

/// A category's scrolling list: the view itself, its "Viewport" and the "Content" column the entries join.
engine::Template ContainerBlank() {
    return engine::Template("ShopContainerBlank", [](engine::SceneObject& o) {
        Ui view(o);
        // The panel gives the mask its area to clip to. It is nearly transparent, and
        // ShowMaskGraphic is off so that it is not drawn as a plate behind the entries.
        Ui viewport = view.Panel("Viewport", Vec4{0, 0, 0, 0.01f}).Square().Fill();
        viewport.Object().Add<engine::ui::Mask>().ShowMaskGraphic = false;
        Ui content = viewport.Column("Content", kListSpacing);
        // Anchored along the viewport's top edge with the pivot on that edge: full width, 10 units
        // high at first. As the fitter below makes the column taller, it grows downward and the
        // first entry stays at the top.
        content.Rect().SetAnchors({0, 1}, {1, 1});
        content.Rect().SetPivot({0.5f, 1});
        content.Rect().SetOffsets({0, -10}, {0, 0});
        auto& column = content.Get<engine::ui::VerticalLayoutGroup>();
        // Entries are stretched to the column's width, so the width in kEntrySize does not decide
        // how wide they end up here.
        column.ChildControlWidth = true;
        column.ChildForceExpandWidth = true;
        // The height follows the entries, which gives the view something to scroll. Six entries
        // need 6 * 104 + 5 * 14 = 694 units and a seventh makes it 812, against the 800 given to
        // "Elements".
        content.Object().Add<engine::ui::ContentSizeFitter>().Vertical =
            engine::ui::ContentSizeFitter::Fit::PreferredSize;
        auto& scroll = o.Add<engine::ui::ScrollRect>();
        scroll.Content = &content.Rect();
        scroll.Viewport = &viewport.Rect();
        scroll.Horizontal = false;
    });
}

/// An entry: icon, name above, price below with its currency, and the sale badge.
engine::Template ElementBlank() {
    return engine::Template("ShopItemBlank", [](engine::SceneObject& o) {
        Ui row = FaceButton(o, kEntrySize);
        row.Color(kRow);
        // Everything laid on the row is click-through, so a tap anywhere on it reaches the row's
        // own button. A new child needs the same, or it would swallow taps.
        Ui icon = row.Picture("Icon", nullptr).Place(Anchor::Left, {10, 0}, {88, 88}).ClickThrough();
        // Name above, price below: a narrow row still holds a long name.
        Ui name = row.Label("Name", "", 34).Place(Anchor::Left, {108, 20}, {350, 48}).ClickThrough();
        name.Align(engine::ui::TextAnchor::MiddleLeft);
        Ui currency = row.Picture("Currency", CoinSprite()).Place(Anchor::Left, {108, -24}, {34, 34}).ClickThrough();
        Ui cost = row.Label("Price", "", 30).Place(Anchor::Left, {150, -24}, {240, 40}).ClickThrough();
        cost.TextColor(kAccent).Align(engine::ui::TextAnchor::MiddleLeft);
        // The tint is plain white because the sale sprites carry their own colour. The size equals
        // the one SaleBadge paints, 84 by 36, so the tag is not stretched.
        Ui badge = row.Picture("Sale", nullptr, Vec4{1}).Place(Anchor::TopRight, {-4, -4}, {84, 36}).ClickThrough();
        Ui percent = badge.Label("Text", "SALE", 24).Fill().Bold().ClickThrough();
        percent.Align(engine::ui::TextAnchor::MiddleCenter);
        // An entry starts without a badge; the sprite is still null at this point.
        badge.Object().SetActive(false);
        auto& entry = o.Add<Game::Shop::ShopItem>();
        entry.Back = o.Get<engine::ui::Image>();
        entry.Icon = icon.Get<engine::ui::Image>();
        entry.NameText = name.Get<engine::ui::Text>();
        entry.SaleImage = badge.Get<engine::ui::Image>();
        entry.SaleText = percent.Get<engine::ui::Text>();
        entry.PriceText = cost.Get<engine::ui::Text>();
        entry.CurrencyImage = currency.Get<engine::ui::Image>();
        // As with the categories, the captured component lives on the button's own object.
        o.Get<engine::ui::Button>()->OnClick.AddAuthored(entry, [&entry] { entry.OnClick(); });
    });
}

/// A tag in the badge's colour: amber, orange and red for 10, 20 and 30 % off.
std::shared_ptr<engine::ui::Sprite> SaleBadge(uint32_t hex) {
    // Keep in step with the size of the "Sale" picture in ElementBlank.
    constexpr int kWidth = 84, kHeight = 36;
    Kit::Image tag(kWidth, kHeight);
    const Vec4 c = Rgb(hex);
    tag.FillRoundRect(0, 0, kWidth, kHeight, 10, c);
    // Clamp keeps linear filtering at one edge from blending in pixels of the opposite edge.
    auto texture = engine::Texture::FromPixels("sale badge", kWidth, kHeight, tag.Pixels(),
                                               {engine::TextureFilter::Linear, engine::TextureWrap::Clamp, 0});
    return engine::ui::Sprite::Whole(texture, {float(kWidth), float(kHeight)});
}

/// The category and its entries through the shop's own builders, named for the controls players tap.
void Category(Game::ShopManager& shop, GameItem& category) {
    // A null result leaves out the whole category, entries included. Otherwise the button must
    // come back with its Container set, as it is dereferenced below without a test.
    Game::Shop::ShopCategory* button = shop.CreateShopCategory(category);
    if (!button) return;
    button->Owner().SetName("Category" + category.ShopVariables.Name);
    engine::SceneObject& list = *button->Container;
    Game::ShopManager::FixPanelRect(list);
    // An item for which no entry is made is passed over and the rest still follow. An entry is
    // named after its item's ID, so ID 12 becomes "Item12"; the names are only as unique as the
    // IDs.
    for (GameItem* item : Game::ShopManager::ItemsOfCategory(category))
        if (auto* entry = shop.CreateShopItem(*item, list)) entry->Owner().SetName("Item" + std::to_string(item->ID));
}

// Lays out the selected item's card. The buy panel (30 to 250 units from the bottom) and the equip
// button (50 to 170) share the same space, so only one of them can be shown at a time; the "Owned"
// line at 255 clears both.
void Card(const Ui& panel, Game::ShopManager& shop) {
    Ui card = panel.Panel("Card", Rgb(0x14223a, 0.96f)).Place(Anchor::Right, {-30, -50}, kCardSize).Round(18);
    shop.Links.InfoPanelManager = &Catalogue::BuildInfoPanels(card);
    Ui owned = card.Label("Owned", "", 40).Place(Anchor::Bottom, {0, 255}, {600, 48}).Color(kAccent);
    owned.Align(engine::ui::TextAnchor::MiddleCenter);

    Ui buy = card.Child("BuyPanel").Place(Anchor::Bottom, {0, 30}, {600, 220});
    Ui priceIcon = buy.Picture("PriceIcon", CoinSprite()).Place(Anchor::Top, {-150, -20}, {64, 64});
    Ui price = buy.Label("Price", "", 64).Place(Anchor::Top, {60, -14}, {300, 80}).Bold();
    price.Align(engine::ui::TextAnchor::MiddleLeft);
    Ui buyButton = buy.Button("Buy", "Buy").Place(Anchor::Bottom, {0, 10}, {440, 120}).Color(kBuy).Key(Key::B);
    Catalogue::AddShine(buyButton.Object());
    // Takes exactly the place of the buy button, so whatever shows one has to hide the other.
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
    // The caption is the button's own child called "Label"; the lookup depends on that name.
    links.EquipButtonText = equip.Find("Label").Get<engine::ui::Text>();
    // The manager sits on the holder above this card, so the captured reference points to an
    // object higher in the same tree.
    buyButton.Get<engine::ui::Button>().OnClick.AddAuthored(shop, [&shop] { shop.Buy(); });
    equip.Get<engine::ui::Button>().OnClick.AddAuthored(shop, [&shop] { shop.Equip(); });
    // Both start hidden because no item is selected while the card is being built.
    buy.Object().SetActive(false);
    equip.Object().SetActive(false);
}

/// The gems-for-coins offer over the card.
void ExchangePanel(const Ui& panel, Game::ShopManager& shop) {
    // The cover fills the shop panel and is not click-through, so taps beside the box do not reach
    // the shop below.
    Ui cover = panel.Panel("ExchangePanel", Rgb(0x000000, 0.6f)).Fill();
    Ui box = cover.Panel("Box", Rgb(0x14223a)).Place(Anchor::Center, {0, 0}, {900, 520});
    Ui need = box.Label("Need", "", 44).Place(Anchor::Top, {0, -40}, {820, 120});
    need.Align(engine::ui::TextAnchor::MiddleCenter);
    // From here the pieces form one line, read as "gems for coins". Around the centre they span
    // -280 to -120, -106 to -34, -25 to 65, 70 to 270 and 284 to 356. Both numbers are
    // right-aligned so they stay next to their icons whatever their length.
    Ui gems = box.Label("Gems", "", 64).Place(Anchor::Center, {-200, 20}, {160, 90}).Bold();
    gems.Align(engine::ui::TextAnchor::MiddleRight);
    box.Picture("GemIcon", GemSprite()).Place(Anchor::Center, {-70, 20}, {72, 72});
    box.Label("For", "for", 44).Place(Anchor::Center, {20, 20}, {90, 80}).Align(engine::ui::TextAnchor::MiddleCenter);
    Ui coins = box.Label("Coins", "", 64).Place(Anchor::Center, {170, 20}, {200, 90}).Bold();
    coins.Align(engine::ui::TextAnchor::MiddleRight);
    box.Picture("CoinIcon", CoinSprite()).Place(Anchor::Center, {320, 20}, {72, 72});
    Ui yes = box.Button("ExchangeYes", "Exchange").Place(Anchor::Bottom, {-200, 40}, {340, 110}).Color(kBuy);
    Ui no = box.Button("ExchangeClose", "Close").Place(Anchor::Bottom, {200, 40}, {340, 110});
    // Return confirms the exchange while the buy button keeps its own key, B.
    yes.Key(Key::Return);
    shop.Links.ExchangePanel = cover.Object();
    shop.NeedMoneyText = need.Get<engine::ui::Text>();
    shop.GemText = gems.Get<engine::ui::Text>();
    shop.MoneyText = coins.Get<engine::ui::Text>();
    yes.Get<engine::ui::Button>().OnClick.AddAuthored(shop, &Game::ShopManager::Exchange);
    no.Get<engine::ui::Button>().OnClick.AddAuthored(shop, &Game::ShopManager::CloseExchangePanel);
    cover.Object().SetActive(false);
}

// Searches the catalogue's whole subtree and returns the first item with this ID, or null if there
// is none. Each call walks the tree again, so it suits set-up better than per-frame use.
Game::Items::GameItem* ItemOf(engine::SceneObject& catalogue, int id) {
    for (auto* item : catalogue.GetAllInChildren<GameItem>(true))
        if (item->ID == id) return item;
    return nullptr;
}

/// What the hero wears, slot by slot: the skin dialog, opened for any piece of clothing.
void OutfitButton(const Ui& bar, Game::ShopManager& shop, engine::SceneObject& catalogue) {
    Ui outfit = bar.Button("OutfitButton", "").Place(Anchor::Right, {-980, 0}, {80, 80}).Color(Rgb(0x27548f));
    outfit.Icon("Icon", 0xe7fd, 56).Fill().ClickThrough();
    // The handler keeps its own copy of the Ref and resolves it at each tap. If the suit was not
    // found or no longer exists, TryGet gives null and the tap does nothing.
    engine::Ref<GameItem> suit = ItemOf(catalogue, Catalogue::Ids::HeroSuit);
    outfit.Get<engine::ui::Button>().OnClick.AddAuthored(shop, [&shop, suit] {
        if (auto* item = suit.TryGet()) shop.OpenDialogPanel(*item);
    });
}
}  // namespace

// Both objects are only borrowed. The catalogue must already hold its categories and items, since
// the lists are filled during this call.
ShopScreen BuildShopScreen(engine::SceneObject& canvasGame, engine::SceneObject& catalogue) {
    Ui game(canvasGame);
    // The shop lives on an object that stays active, so it starts with the scene while its panel is hidden.
    Ui holder = game.Child("Shop").Fill();
    auto& shop = holder.Object().Add<Game::ShopManager>();
    Ui panel = holder.Child("ShopPanel").Fill();
    // The backdrop the preview room fades away once its camera has come to rest.
    Ui backdrop = panel.Panel("Background", kNavy).Fill();
    shop.Links.Background = backdrop.Get<engine::ui::Image>();
    panel.Panel("Side", Rgb(0x0f1b30, 0.97f)).Place(Anchor::Left, {0, 0}, {kSideWidth, 1080}).ClickThrough();
    auto& animator = panel.Object().Add<engine::Animator>();
    shop.ShopIcons.Money = CoinSprite();
    shop.ShopIcons.Gems = GemSprite();

    Ui bar = panel.Panel("TopBar", Rgb(0x0a1322)).Place(Anchor::Top, {0, 0}, {1920, 120});
    bar.Label("Title", "SHOP", 72).Place(Anchor::Left, {60, 0}, {400, 100}).Bold();
    bar.Find("Title").Align(engine::ui::TextAnchor::MiddleLeft);
    // The bar is filled from its right edge: exit 40 to 150, gems 200 to 520, money 540 to 860,
    // the jump button 880 to 960 and the outfit button 980 to 1060. Widening one means moving
    // those further in.
    Counter(bar, "Money", CoinSprite(), Game::PlayerInfoType::Money, -540);
    Counter(bar, "Gems", GemSprite(), Game::PlayerInfoType::Gems, -200);
    // Short of coins: straight to the money bonuses.
    Ui more = bar.Button("MoneyJump", "").Place(Anchor::Right, {-880, 0}, {80, 80}).Color(Rgb(0x3aa76d));
    more.Icon("Plus", 0xe145, 56).Fill().ClickThrough();
    more.Get<engine::ui::Button>().OnClick.AddAuthored(shop, &Game::ShopManager::JumpToMoneyCategory);
    // No click handler is attached here; the button is returned as ExitButton so the caller can
    // decide what leaving does.
    Ui exit = bar.Button("ShopExit", "").Place(Anchor::Right, {-40, 0}, {110, 96}).Color(Rgb(0xdc4a3d));
    exit.Icon("Icon", 0xe5cd, 60).Fill().ClickThrough();
    exit.Key(Key::Escape);

    Ui column = panel.Column("Categories", 12).Place(Anchor::Left, {30, -60}, {kCategorySize.x, 800});
    Ui elements = panel.Child("Elements").Place(Anchor::Left, {kCategorySize.x + 50, -60}, {kEntrySize.x + 20, 800});
    shop.Links.Categories = column.Object();
    shop.Links.Elements = elements.Object();
    // The blanks and the two links above must be set before the catalogue loop, where the manager
    // creates the buttons and entries.
    shop.BlankCategory = CategoryBlank();
    shop.BlankContainer = ContainerBlank();
    shop.BlankElement = ElementBlank();
    // A static list, shared by all users of SalesManager and replaced whole on every build. The
    // order matters: the mildest discount's colour comes first.
    Game::Shop::SalesManager::SalesSprites = {SaleBadge(0xeb9a22), SaleBadge(0xe0632a), SaleBadge(0xdc4a3d)};
    // Looks only at items on the catalogue's own children, unlike ItemOf, which searches deeper.
    // An item becomes a category if it is a division and not hidden; the others are reached
    // through their category.
    for (engine::SceneObject* child : catalogue.Children())
        for (GameItem* item : child->GetAll<GameItem>())
            if (item->ShopVariables.isDivision && !item->ShopVariables.HideInShop) Category(shop, *item);
    // Between the lists and the card the room shows; a drag there turns its stands.
    Ui turn = panel.Panel("PreviewTurn", Vec4{0}).Place(Anchor::Center, {50, -40}, {360, 760});
    auto& pad = turn.Object().Add<Game::UI::TouchPad>();
    pad.AxesToUse = Game::UI::AxisOption::OnlyHorizontal;
    // The name comes from the rotator's own constant, so the pad and the code reading the axis
    // cannot drift apart.
    pad.HorizontalAxisName = Game::PreviewRotator::AxisName;
    Card(panel, shop);
    // Built after the card, which it has to cover when open.
    ExchangePanel(panel, shop);
    Catalogue::BuildSlotDialogs(panel, shop);
    shop.ShopIcons.LockedSlotSprite = LockSprite();
    // Null if the catalogue has no item with this ID.
    shop.ExchangeItem = ItemOf(catalogue, Catalogue::Ids::Exchange);
    OutfitButton(bar, shop, catalogue);

    panel.Object().SetActive(false);
    // The values follow the field order of ShopScreen. The last two have the same type, so
    // swapping them would still compile.
    return {&animator, &shop, &exit.Object(), &holder.Object()};
}

}  // namespace Content::Screens
