/*
 * Builds the upgrade screen from the table in Tabs: each entry becomes a button on the left and a
 * page of stat rows beside it. Buttons and rows both carry a Game::UpgradeElement, which turns a
 * tap into a change of tab or a raised stat. The finished button and page pairs go to the
 * UpgradeManager and are also handed to a helper on the topmost object. The order matters: all
 * pages must exist before the first tab is selected and the list is passed on. BuildLevelUpEffect
 * is separate and adds a timed banner to the controls.
 */
#include "content/screens/upgrade_screen.h"

#include <string>
#include <vector>

#include "content/catalogue/stat_icons.h"
#include "content/screens/hud_layout.h"
#include "content/screens/hud_sprites.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/builder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/shapes.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/hud/player_info_displays.h"
#include "game/hud/small_widgets.h"
#include "game/player/stats_manager.h"
#include "game/player/upgrade_manager.h"

namespace Content::Screens {

using engine::Vec2;
using engine::Vec4;
using engine::ui::Rgb;
using engine::ui::Ui;
using Game::PanelsList;
using Game::StatsList;
namespace Anchor = engine::ui::Anchor;
namespace Key = engine::Key;
using engine::ui::TextAnchor;

namespace {

const Vec4 kNavy = Rgb(0x0f1b30, 0.96f);
const Vec4 kRow = Rgb(0x1c2b45);
const Vec4 kAccent = Rgb(0xffa81e);
const Vec4 kMuted = Rgb(0xb8c7db);
const Vec4 kDim = Rgb(0x050a14, 0.3f);  // light enough that a tab not chosen still reads
constexpr Vec2 kTabSize{400, 102};
constexpr Vec2 kRowSize{1300, 122};
constexpr float kLevelUpBannerSeconds = 2.5f;
/// Player level needed to raise a stat from each of its levels 0 to 5.
const std::vector<int> kLevelPerStatLevel{1, 5, 10, 15, 20, 25};

// One entry of the screen's table. The type ties the tab's button, its page and the rows on it
// together; the name also serves as the object name of the button and, with "Page" added, of the
// page.
struct Tab {
    PanelsList type;
    const char* name;
    char32_t icon;
    std::vector<StatsList> rows;
};

// Only stats the game reads get a button.
const std::vector<Tab>& Tabs() {
    // Built on the first call and kept, so the references handed out stay valid. The order here is
    // the order of the buttons, and the first entry is the tab selected at the start.
    static const std::vector<Tab> tabs{
        {PanelsList::Personage,
         "Body",
         0xe84e,
         {StatsList::Health, StatsList::HealthRegeneration, StatsList::Stamina, StatsList::StaminaRegeneration}},
        {PanelsList::MeleeWeapon, "Melee", 0xe925, {StatsList::MeleeWeaponDamage, StatsList::MeleeWeaponAttackSpeed}},
        {PanelsList::RangeWeapon, "Guns", 0xe1b3, {StatsList::ScatterBullets}},
        {PanelsList::Fly, "Flight", 0xe539, {StatsList::SuperFlySpeedMult, StatsList::SuperFlySprintStaminaCost}},
        {PanelsList::Car,
         "Driving",
         0xe531,
         {StatsList::DrivingMaxSpeed, StatsList::CarAcceleration, StatsList::CarHealth}},
        {PanelsList::Defence,
         "Defence",
         0xe32a,
         {StatsList::BulletsDefence, StatsList::EnergyDefence, StatsList::ExplosionsDefence}},
        {PanelsList::Special,
         "Special",
         0xe80e,
         {StatsList::SpecialWeaponDamage, StatsList::SpecialWeaponStaminaCost, StatsList::ExplosionDamageMult,
          StatsList::ExplosionForceMult, StatsList::HealthPickupChance, StatsList::BodyArmorPickupChance}},
    };
    return tabs;
}

/// A counter of the top bar: a caption over the live value.
void Counter(const Ui& bar, const char* name, const char* caption, Game::PlayerInfoType type, float x) {
    Ui box = bar.Panel(name, kRow).Place(Anchor::Right, {x, 0}, {260, 96}).Round(18);
    box.Label("Caption", caption, 30).Place(Anchor::Top, {0, -6}, {240, 38}).Align(TextAnchor::MiddleCenter);
    Ui value = box.Label("Value", "0", 46).Place(Anchor::Bottom, {0, 4}, {240, 54}).Bold();
    value.Align(TextAnchor::MiddleCenter).TextColor(kAccent);
    auto& display = box.Object().Add<Game::UI::PlayerIntInfoDisplay>();
    display.InfoType = type;
    display.TextLink = value.Get<engine::ui::Text>();
}

/// The experience gathered towards the next level, as a number and a bar under it.
void ExperienceCounter(const Ui& bar, float x) {
    Ui box = bar.Panel("Experience", kRow).Place(Anchor::Right, {x, 0}, {260, 96}).Round(18);
    box.Label("Caption", "Experience", 30).Place(Anchor::Top, {0, -6}, {240, 38}).Align(TextAnchor::MiddleCenter);
    Ui value = box.Label("Value", "0", 36).Place(Anchor::Bottom, {0, 14}, {240, 44}).Bold();
    value.Align(TextAnchor::MiddleCenter).TextColor(kAccent);
    Ui fill = box.Slider("ExperienceBar", 0, 1, 0).Place(Anchor::Bottom, {0, 8}, {220, 10});
    auto& slider = fill.Get<engine::ui::Slider>();
    // The bar only displays a value, so dragging is switched off and the handle hidden. The lookup
    // goes by the slider's child name; if there is no such child, the step is skipped.
    slider.SetInteractable(false);
    if (auto* handle = fill.Object().Find("Handle Slide Area")) handle->SetActive(false);
    auto& display = box.Object().Add<Game::UI::PlayerExperienceDisplay>();
    display.TextLink = value.Get<engine::ui::Text>();
    display.SliderLink = slider;
}

/// A stat's row: its picture, name and what raising it does, the value it gives, the level bar and the button
/// that raises it. Picture, name and line come from the stat's entries.
void Row(const Ui& page, const Tab& tab, StatsList stat) {
    // The object's name holds the enumerator's number, so a stat with value 3 becomes "Stat3".
    // Reordering StatsList therefore renames the rows.
    Ui row = page.Panel(std::string("Stat") + std::to_string(static_cast<int>(stat)), kRow).Round(18);
    row.Cell(kRowSize);
    Ui icon = row.Picture("Icon", DiscSprite(), Rgb(0x27548f)).Place(Anchor::Left, {24, 0}, {84, 84}).ClickThrough();
    // Has no picture until ShowStat supplies the stat's own; the name and description labels are
    // likewise created empty.
    Ui symbol = icon.Picture("Symbol", nullptr).Place(Anchor::Center, {0, 0}, {52, 52}).ClickThrough();
    Ui name = row.Label("Name", "", 38).Place(Anchor::Left, {136, 18}, {480, 56}).Bold();
    name.Align(TextAnchor::MiddleLeft);
    Ui about = row.Label("Description", "", 28).Place(Anchor::Left, {136, -30}, {600, 40}).TextColor(kMuted);
    about.Align(TextAnchor::MiddleLeft);
    Ui value = row.Label("Value", "", 40).Place(Anchor::Right, {-580, 0}, {110, 60}).Bold().TextColor(kAccent);
    value.Align(TextAnchor::MiddleRight);
    // With whole numbers and MaxLevel as the upper end, one step of the bar is one level of the
    // stat.
    Ui bar = row.Slider("Level", 0, Game::StatsMas::MaxLevel, 0).Place(Anchor::Right, {-190, 0}, {360, 30});
    auto& slider = bar.Get<engine::ui::Slider>();
    slider.SetWholeNumbers(true);
    slider.SetInteractable(false);
    if (auto* handle = bar.Object().Find("Handle Slide Area")) handle->SetActive(false);
    // The button's own colour is white: the level gate dims it to show a step the level does not allow yet.
    Ui plus = row.Picture("UpgradeButton", engine::ui::Shapes::Circle()).Place(Anchor::Right, {-40, 0}, {96, 96});
    // Click-through, so a tap on the sign still reaches the circle, which carries the button.
    Ui sign = plus.Icon("Plus", 0xe145, 64).Fill().ClickThrough().Color(Rgb(0x0f1b30));
    auto& element = plus.Object().Add<Game::UpgradeElement>();
    element.Sign = sign.Get<engine::ui::Text>();
    element.panel = tab.type;
    element.stat = stat;
    element.ButtonImage = plus.Get<engine::ui::Image>();
    element.progressBar = slider;
    element.StatImage = symbol.Get<engine::ui::Image>();
    element.NameText = name.Get<engine::ui::Text>();
    element.DescriptionText = about.Get<engine::ui::Text>();
    element.ValueText = value.Get<engine::ui::Text>();
    // Has to come after the links above, because the picture, name and description are shown
    // through them.
    element.ShowStat(Catalogue::StatIcons().GetDefinition(stat), Catalogue::StatDescription(stat));
    plus.Object().Add<engine::ui::Button>().OnClick.AddAuthored(element, &Game::UpgradeElement::Upgrade);
}

/// A tab: its button in the left column, dimmed while another is selected, and its page of rows.
Game::UpgradePanel TabWithPage(const Ui& tabs, const Ui& pages, const Tab& tab) {
    Ui button = tabs.Panel(tab.name, kRow).Round(18);
    button.Cell(kTabSize);
    button.Icon("Icon", tab.icon, 56).Place(Anchor::Left, {26, 0}, {70, 70}).ClickThrough().Color(kAccent);
    button.Label("Label", tab.name, 46).Place(Anchor::Left, {116, 0}, {270, 80}).Align(TextAnchor::MiddleLeft).Bold();
    // Lies over the icon and label to mute them, and is click-through so that a dimmed tab can
    // still be tapped.
    Ui dim = button.Panel("Dim", kDim).Fill().Round(18).ClickThrough();
    // The same component as in the rows, but only its panel is set: this one calls SwitchButton
    // and has no stat to show.
    auto& switcher = button.Object().Add<Game::UpgradeElement>();
    switcher.panel = tab.type;
    button.Object().Add<engine::ui::Button>().OnClick.AddAuthored(switcher, &Game::UpgradeElement::SwitchButton);

    // Every page fills the same area, so only the selected one may be visible. There is no
    // scrolling: six rows take 6 * 122 + 5 * 16 = 812 of the 860 units, and a seventh would run
    // past the end.
    Ui page = pages.Column(std::string(tab.name) + "Page", 16).Fill();
    for (const StatsList stat : tab.rows) Row(page, tab, stat);
    // Follows the field order of UpgradePanel: name, type, page, then the overlay that dims the
    // button.
    return {tab.name, tab.type, page.Object(), dim.Object()};
}

// Climbs to the ancestor that has no parent; an object without a parent is returned itself.
engine::SceneObject& TopOf(engine::SceneObject& o) {
    engine::SceneObject* top = &o;
    while (top->Parent()) top = top->Parent();
    return *top;
}

}  // namespace

UpgradeScreen BuildUpgradeScreen(engine::SceneObject& canvasGame) {
    Ui game(canvasGame);
    Ui screen = game.Panel("UpgradePanel", kNavy).Fill();
    auto& panel = screen.Object().Add<engine::Animator>();
    auto& manager = screen.Object().Add<Game::UpgradeManager>();
    manager.LevelPerStatLevel = kLevelPerStatLevel;

    Ui top = screen.Child("TopBar").Place(Anchor::Top, {0, -24}, {1840, 110});
    top.Label("Title", "Upgrades", 72).Place(Anchor::Left, {0, 0}, {700, 100}).Bold().Align(TextAnchor::MiddleLeft);
    // The counters are 260 wide and 280 apart, which leaves gaps of 20. The first starts 280 in
    // from the bar's right edge to leave room for the back button, which is placed on the screen
    // itself and not in the bar.
    Counter(top, "Points", "Points", Game::PlayerInfoType::UpgradePoints, -280);
    Counter(top, "Level", "Level", Game::PlayerInfoType::LvL, -560);
    ExperienceCounter(top, -840);
    Ui back = screen.Button("BackButton", "Back").Place(Anchor::TopRight, {-40, -30}, {240, 100}).Key(Key::Escape);

    // Seven buttons take 7 * 102 + 6 * 14 = 798 of the 860 units, so an eighth would not fit at
    // this size.
    Ui tabs = screen.Column("Tabs", 14).Place(Anchor::TopLeft, {40, -160}, {kTabSize.x, 860});
    Ui pages = screen.Child("Pages").Place(Anchor::TopLeft, {480, -160}, {kRowSize.x, 860});
    for (const Tab& tab : Tabs()) manager.Panels.push_back(TabWithPage(tabs, pages, tab));
    // Selects the first tab, which is why it comes after the loop that registers the panels.
    manager.SwitchBackground(Tabs().front().type);

    // The player set-up hands these tabs to the upgrade manager whenever a body takes over.
    engine::SceneObject& hudRoot = TopOf(canvasGame);
    // An existing helper is reused, so the root does not end up with a second one; its previous
    // list of panels is replaced.
    auto* helper = hudRoot.Get<Game::UISetUpHelper>();
    if (!helper) helper = &hudRoot.Add<Game::UISetUpHelper>();
    helper->Panels = manager.Panels;

    screen.Object().SetActive(false);
    // The back button gets no handler here; the caller receives it and attaches one.
    return {&panel, &back.Object()};
}

// The enabler sits on the holder and the timer on the banner, so the holder can stay active and
// bring the banner back after it has been turned off.
void BuildLevelUpEffect(engine::SceneObject& controls) {
    Ui holder = HudLayout::Place(Ui(controls).Child("LevelUpEffect"), HudLayout::kLevelUpBanner).ClickThrough();
    Ui banner = holder.Panel("Banner", Rgb(0xffa81e, 0.92f)).Fill().Round(30).ClickThrough();
    banner.Label("Text", "LEVEL UP!", 72).Fill().Bold().Align(TextAnchor::MiddleCenter).TextColor(Rgb(0x0f1b30));
    // The time comes from timeDelay, here 2.5 seconds, and not from the number in the type's name.
    banner.Object().Add<Game::TurnOffIn10sec>().timeDelay = kLevelUpBannerSeconds;
    holder.Object().Add<Game::OnLevelUpEffectEnabler>().Effect = banner.Object();
}

}  // namespace Content::Screens
