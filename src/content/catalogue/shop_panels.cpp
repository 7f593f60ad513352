/*
 * Builds the part of the shop card that describes the selected item. BuildInfoPanels creates the
 * manager first, then one hidden panel per item kind it covers, all stacked in the same area, and
 * last a cover for items that are blocked. The Panel template lays out the name, description and
 * requirements, and the kind's own function adds its fields below them. Panels hold references to
 * the texts, bars and images they fill in, and the manager holds references to the panels. Vehicle
 * rows differ: they are templates, described by a static list of stats.
 */
#include "content/catalogue/shop_panels.h"

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/builder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/player/stat_icons.h"
#include "game/shop/shop_info_panel_manager.h"
#include "game/shop/shop_info_panels.h"
#include "game/shop/shop_manager.h"
#include "game/shop/stat_view.h"

namespace Content::Catalogue {

using engine::Vec2;
using engine::Vec4;
using engine::ui::Rgb;
using engine::ui::TextAnchor;
using engine::ui::Ui;
using Game::Items::ItemsTypes;
namespace Anchor = engine::ui::Anchor;
namespace Shop = Game::Shop;

namespace {
const Vec4 kMuted = Rgb(0xa8b4c8);
const Vec4 kAccent = Rgb(0xffa81e);
const Vec4 kTeal = Rgb(0x10aaa8);
const Vec4 kCover = Rgb(0x0a1322, 0.9f);
constexpr char32_t kLock = 0xe897;
constexpr char32_t kStar = 0xe838;
constexpr float kWidth = 590;  ///< of the card's content

// Adds an empty, left-aligned line across the full content width. The y is measured from the
// parent's top edge and is negative downwards, so a line at -322 with a height of 40 ends at -362.
Ui Text(const Ui& parent, const char* name, float size, float y, float height = 56) {
    Ui t = parent.Label(name, "", size).Place(Anchor::Top, {0, y}, {kWidth, height});
    t.Align(TextAnchor::MiddleLeft);
    return t;
}

/// A bar that only shows a value: no handle, no dragging.
engine::ui::Slider& Bar(const Ui& parent, const char* name, const char* caption, float y, Vec4 color) {
    // Caption and bar share the 590 units of width: the caption spans -295 to -5 around the
    // centre, the bar 10 to 290. The bar starts 8 units lower because it is 24 high against the
    // caption's 44, which brings their middles almost level.
    Ui label = parent.Label(std::string(name) + "Caption", caption, 32).Place(Anchor::Top, {-150, y}, {290, 44});
    label.TextColor(kMuted).Align(TextAnchor::MiddleLeft);
    Ui bar = parent.Slider(name, 0, 1, 0).Place(Anchor::Top, {150, y - 8}, {280, 24});
    // The handle and fill are looked up by the names the slider builder gives its children, so
    // these paths must match that builder.
    bar.Find("Handle Slide Area").Object().SetActive(false);
    bar.Find("Fill Area/Fill").Color(color);
    auto& slider = bar.Get<engine::ui::Slider>();
    slider.SetInteractable(false);
    return slider;
}

/// Name, description and the two requirements: what every panel shows first.
template <class T>
T& Panel(const Ui& info, const char* name, ItemsTypes kind) {
    // Each panel fills the whole info area, so panels lie on top of one another and are meant to
    // be active one at a time. The shared part ends at -228, where the requirements row stops; a
    // kind's own fields have to start below that.
    Ui p = info.Child(name).Fill();
    auto& panel = p.Object().Add<T>();
    // The kind marks which items this panel describes.
    panel.Type = kind;
    panel.ItemName = Text(p, "ItemName", 56, 0, 76).Bold().Get<engine::ui::Text>();
    Ui about = p.Label("Description", "", 32).Place(Anchor::Top, {0, -80}, {kWidth, 96});
    about.TextColor(kMuted).Align(TextAnchor::UpperLeft);
    panel.Description = about.Get<engine::ui::Text>();
    Ui needs = p.Child("Requirements").Place(Anchor::Top, {0, -180}, {kWidth, 48});
    needs.Label("LevelCaption", "Level", 32).Place(Anchor::Left, {0, 0}, {110, 48}).TextColor(kMuted);
    panel.LvlRequirement =
        needs.Label("Level", "", 34).Place(Anchor::Left, {110, 0}, {80, 48}).Bold().Get<engine::ui::Text>();
    needs.Label("VipCaption", "VIP", 32).Place(Anchor::Left, {220, 0}, {80, 48}).TextColor(kMuted);
    panel.VipRequirement =
        needs.Label("Vip", "", 34).Place(Anchor::Left, {300, 0}, {80, 48}).Bold().Get<engine::ui::Text>();
    for (const char* n : {"LevelCaption", "Level", "VipCaption", "Vip"}) needs.Find(n).Align(TextAnchor::MiddleLeft);
    // Left inactive, like its siblings, until it is chosen for the selected item.
    p.Object().SetActive(false);
    return panel;
}

// The tallest of the text panels: its last row, the ammo line, runs from -396 to -448 and the info
// area is 470 high. A further row would not fit without moving the others.
void Weapons(const Ui& info, Shop::ShopInfoPanelManager& manager) {
    auto& panel = Panel<Shop::ShopInfoPanelWeapons>(info, "InfoWeapons", ItemsTypes::Weapon);
    // Wraps the panel's object again, since Panel returns the component and not the layout handle
    // that the helpers take.
    Ui p(panel.Owner());
    panel.DamageSlider = Bar(p, "DamageBar", "Damage", -236, Rgb(0xdc4a3d));
    panel.AttackSpeedSlider = Bar(p, "AttackSpeedBar", "Attack speed", -280, kAccent);
    panel.DamageTypeText = Text(p, "DamageType", 30, -322, 40).TextColor(kMuted).Get<engine::ui::Text>();
    panel.DefenceIgnorenceText = Text(p, "DefenceIgnorence", 30, -358, 40).TextColor(kMuted).Get<engine::ui::Text>();
    // Kept clear of the card's "Owned" line below it.
    Ui ammo = p.Child("AmmoType").Place(Anchor::Top, {0, -396}, {kWidth, 52});
    Ui icon = ammo.Picture("AmmoIcon", nullptr).Place(Anchor::Left, {0, 0}, {48, 48}).ClickThrough();
    Ui kind = ammo.Label("AmmoName", "", 34).Place(Anchor::Left, {70, 0}, {300, 56});
    kind.Align(TextAnchor::MiddleLeft);
    Ui jump = ammo.Button("AmmoJump", "Buy rounds").Place(Anchor::Right, {0, 0}, {240, 52}).Color(kTeal);
    jump.Find("Label").FontSize(30);
    jump.Get<engine::ui::Button>().OnClick.AddAuthored(panel, &Shop::ShopInfoPanelWeapons::JumpToAmmoBuying);
    // The container holds the icon, the name and the jump button, so the ammo line can be shown or
    // hidden as a whole.
    panel.AmmoTypeContainer = ammo.Object();
    panel.AmmoTypeText = kind.Get<engine::ui::Text>();
    panel.AmmoTypeImage = icon.Get<engine::ui::Image>();
    manager.InfoPanelsPrefabs.push_back(&panel);
}

void Ammo(const Ui& info, Shop::ShopInfoPanelManager& manager) {
    auto& panel = Panel<Shop::ShopInfoPanelAmmo>(info, "InfoAmmo", ItemsTypes::PatronContainer);
    Ui p(panel.Owner());
    panel.AmmoTypeText = Text(p, "AmmoType", 36, -250).Get<engine::ui::Text>();
    panel.CurrAmmoAmountText = Text(p, "AmmoAmount", 40, -310).Bold().Get<engine::ui::Text>();
    manager.InfoPanelsPrefabs.push_back(&panel);
}

/// A kit kind's panel: the count owned.
template <class T>
void Kit(const Ui& info, const char* name, ItemsTypes kind, engine::Ref<engine::ui::Text> T::*amount,
         Shop::ShopInfoPanelManager& manager) {
    // Body armour and health kits have the same layout, but their amount fields have different
    // names. The pointer to member passes in the field to fill, so one function serves both.
    auto& panel = Panel<T>(info, name, kind);
    panel.m_AmountColor = Rgb(0x4fdc78);
    panel.*amount = Text(Ui(panel.Owner()), "Amount", 40, -260).Get<engine::ui::Text>();
    manager.InfoPanelsPrefabs.push_back(&panel);
}

void PowerUps(const Ui& info, Shop::ShopInfoPanelManager& manager) {
    auto& panel = Panel<Shop::ShopInfoPanelPowerUp>(info, "InfoPowerUp", ItemsTypes::PowerUp);
    Ui p(panel.Owner());
    // The two bars are 50 units apart, so captions 44 high do not touch. Both start at 0, in a
    // range of 0 to 1.
    panel.RemainingTimeSlider = Bar(p, "RemainingTimeBar", "Time left", -250, kTeal);
    panel.RemainingCooldownSlider = Bar(p, "RemainingCooldownBar", "Cool-down", -300, kMuted);
    manager.InfoPanelsPrefabs.push_back(&panel);
}

/// A vehicle stat: icon, name, bar, value.
const engine::Template& StatRow() {
    // A static local, so the template is made on the first call and the returned reference stays
    // valid for later ones.
    static const engine::Template row("StatViewVehicles", [](engine::SceneObject& o) {
        Ui r(o);
        r.Cell({kWidth, 50});
        auto& view = o.Add<Shop::StatViewVehicles>();
        view.icon = r.Picture("Icon", nullptr).Place(Anchor::Left, {0, 0}, {44, 44}).Get<engine::ui::Image>();
        // The name starts at the same left edge as the icon. That works because the stats in
        // VehicleStats come without icons; a stat with one would need the name moved to the right.
        Ui name = r.Label("Name", "", 28).Place(Anchor::Left, {0, 0}, {250, 44}).TextColor(kMuted);
        name.Align(TextAnchor::MiddleLeft);
        view.nameStat = name.Get<engine::ui::Text>();
        // The track spans 250 to 470, after the name, and the value takes the last 100 units, from
        // 490 to 590.
        Ui track = r.Panel("Track", Rgb(0x27434d)).Place(Anchor::Left, {250, 0}, {220, 20}).Round(10);
        Ui fill = track.Panel("Fill", kAccent).Fill();
        auto& image = fill.Get<engine::ui::Image>();
        // A filled image shows its value through the fill amount, so the bar keeps its full size
        // and its rounded track while the value changes.
        image.Type = engine::ui::ImageType::Filled;
        image.Fill = engine::ui::FillMethod::Horizontal;
        view.fillImage = &image;
        Ui value = r.Label("Value", "", 30).Place(Anchor::Right, {0, 0}, {100, 44}).Bold();
        value.Align(TextAnchor::MiddleRight);
        view.value = value.Get<engine::ui::Text>();
    });
    return row;
}

const engine::Template& FeatureRow() {
    static const engine::Template row("AdditionalFeatureVehicles", [](engine::SceneObject& o) {
        Ui r(o);
        r.Cell({kWidth, 50});
        auto& feature = o.Add<Shop::AdditionalFeatureVehicles>();
        r.Icon("Star", kStar, 36).Place(Anchor::Left, {4, 0}, {40, 40}).Color(kAccent);
        // Lies over the star, in the same place at the row's left edge. The text starts at 56,
        // clear of both.
        feature.image = r.Picture("Icon", nullptr).Place(Anchor::Left, {0, 0}, {44, 44}).Get<engine::ui::Image>();
        feature.image->Owner().SetActive(false);  // a feature without its own icon keeps the star
        Ui text = r.Label("Description", "", 30).Place(Anchor::Left, {56, 0}, {530, 44});
        text.Align(TextAnchor::MiddleLeft);
        feature.description = text.Get<engine::ui::Text>();
    });
    return row;
}

/// The vehicle panel's rows go by name alone: its narrow card has no room for a symbol.
const Game::StatIconList& VehicleStats() {
    // Filled once by the lambda and kept for the life of the program. Panels store its address, so
    // it must not become a local or a temporary.
    static const Game::StatIconList list = [] {
        Game::StatIconList made;
        // The null pointer in each entry is the missing icon. The order here is the order of the
        // list the panel reads.
        made.m_Details = {{nullptr, Game::StatsList::DrivingMaxSpeed, "Top speed"},
                          {nullptr, Game::StatsList::CarAcceleration, "Acceleration"},
                          {nullptr, Game::StatsList::CarHealth, "Armour"}};
        return made;
    }();
    return list;
}

void Vehicles(const Ui& info, Shop::ShopInfoPanelManager& manager) {
    auto& panel = Panel<Shop::ShopInfoPanelVehicles>(info, "InfoVehicles", ItemsTypes::Vehicle);
    Ui p(panel.Owner());
    // With gaps of 6, four rows of 50 take 218 of the 230 units: the three stats and one feature.
    // A fifth row would need 274.
    Ui rows = p.Column("Stats", 6).Place(Anchor::Top, {0, -236}, {kWidth, 230});
    panel.statViewHolder = rows.Object();
    panel.statViewPrefab = StatRow();
    panel.additionalFeaturePrefab = FeatureRow();
    panel.statDefinitions = &VehicleStats();
    manager.InfoPanelsPrefabs.push_back(&panel);
}

/// Over an item the player may not buy yet: a lock, the level it needs and, when VIP is short, that VIP's entry.
void Blocked(const Ui& card, Shop::ShopInfoPanelManager& manager) {
    // Placed on the card rather than in the info area, so it can cover any kind of panel. It
    // starts 214 units below the top of the info area, which leaves the name and description
    // readable, and it is 20 units wider than the content on each side.
    Ui cover = card.Panel("BlockedItem", kCover).Place(Anchor::Top, {0, -250}, {kWidth + 40, 250}).Round(18);
    cover.Icon("Lock", kLock, 80).Place(Anchor::Left, {30, 0}, {90, 90}).Color(kAccent).ClickThrough();
    // The caption and number share a parent so that the level line can be switched as one. It sits
    // above the middle of the cover and the VIP button below it, so both can show at once.
    Ui level = cover.Child("Level").Place(Anchor::Left, {140, 40}, {300, 70});
    level.Label("Caption", "Needs level", 36).Place(Anchor::Left, {0, 0}, {220, 70}).Align(TextAnchor::MiddleLeft);
    Ui number = level.Label("Value", "", 52).Place(Anchor::Left, {220, 0}, {90, 70}).Bold().Color(kAccent);
    number.Align(TextAnchor::MiddleLeft);
    // The VIP entry's own icon is the button.
    Ui vip = cover.Button("BlockedVip", "").Place(Anchor::Left, {140, -50}, {280, 80}).Color(Rgb(0x7a4fd0));
    vip.Label("Caption", "Get VIP", 34).Place(Anchor::Left, {90, 0}, {180, 70}).ClickThrough();
    vip.Icon("Star", kStar, 52).Place(Anchor::Left, {16, 0}, {60, 60}).Color(kAccent).ClickThrough();
    // The click goes to the manager, because the cover belongs to no single item panel.
    vip.Get<engine::ui::Button>().OnClick.AddAuthored(manager, &Shop::ShopInfoPanelManager::JumpToVIP);
    vip.Object().SetActive(false);
    // Everything the manager switches or writes on the cover is handed over here, while the lock
    // and captions stay fixed.
    manager.BlockedItemPanel = cover.Object();
    manager.LvlGO = level.Object();
    manager.LvlText = number.Get<engine::ui::Text>();
    manager.VIPImage = vip.Get<engine::ui::Image>();
    cover.Object().SetActive(false);
}
}  // namespace

// The manager has to exist before the helpers run, as they register their panels with it. It is a
// component of the "Info" object, so the returned reference is good for as long as that object
// lives.
Shop::ShopInfoPanelManager& BuildInfoPanels(const Ui& card) {
    Ui info = card.Child("Info").Place(Anchor::Top, {0, -36}, {kWidth, 470});
    auto& manager = info.Object().Add<Shop::ShopInfoPanelManager>();
    manager.ReqNotSatisfiedColor = Rgb(0xdc4a3d);
    // The default panel has just the shared fields and the kind None. It is kept in its own field
    // and not in the list the other panels join.
    manager.DefaultInfoPanelPrefab = &Panel<Shop::ShopInfoPanel>(info, "InfoDefault", ItemsTypes::None);
    Weapons(info, manager);
    Ammo(info, manager);
    Kit(info, "InfoBodyArmor", ItemsTypes::BodyArmor, &Shop::ShopInfoPanelBodyArmor::CurrBodyArmorAmountText, manager);
    Kit(info, "InfoHealthKit", ItemsTypes::HealthKit, &Shop::ShopInfoPanelHealthKit::CurrHealthKitAmountText, manager);
    PowerUps(info, manager);
    Vehicles(info, manager);
    // Built after the info area so that it is drawn on top of the panels.
    Blocked(card, manager);
    return manager;
}

}  // namespace Content::Catalogue
