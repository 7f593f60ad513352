#include "content/screens/game_hud.h"

#include <memory>

#include "content/screens/hud_layout.h"
#include "content/screens/hud_sprites.h"
#include "content/screens/screen_kit.h"
#include "content/screens/settings_controls.h"
#include "content/screens/shop_screen.h"
#include "content/screens/upgrade_screen.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/builder.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/covering_screen.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "game/hud/in_game_log_manager.h"
#include "game/hud/menu_panel_manager.h"
#include "game/hud/my_setting.h"
#include "game/hud/player_info_displays.h"
#include "game/hud/ui_game.h"
#include "game/hud/ui_mark_manager.h"
#include "game/hud/universal_yes_no_panel.h"
#include "game/items/kits.h"
#include "game/shop/shop_manager.h"

namespace Content::Screens {

using engine::Vec2;
using engine::Vec4;
using engine::ui::Rgb;
using engine::ui::Ui;
namespace Anchor = engine::ui::Anchor;
namespace Key = engine::Key;

namespace {
const Vec4 kNavy = Rgb(0x0f1b30, 0.88f);
const Vec4 kAccent = Rgb(0xffa81e);
constexpr Vec2 kFeedSize = HudLayout::kFeed.size;  ///< canvas units: four lines
constexpr float kFeedLine = 60;                    ///< canvas units
constexpr float kFeedGap = 8;                      ///< canvas units between two lines' strips
constexpr float kFeedPad = 16;                     ///< canvas units of strip left and right of a line's text
constexpr Vec2 kTooltipSize{620, 130};             ///< canvas units: two lines of a description

engine::Animator& AnimatedPanel(const Ui& panel) {
    if (auto* a = panel.Object().Get<engine::Animator>()) return *a;
    return panel.Object().Add<engine::Animator>();
}

Ui PanelButton(const Ui& parent, const char* name, const char* label, Vec4 color) {
    Ui b = parent.Button(name, label);
    b.Color(color);
    b.Cell({520, 120});
    return b;
}

Game::UI::UniversalYesNoPanel& YesNo(const Ui& parent) {
    Ui root = parent.Child("YesNoPanel").Fill();
    auto& panel = root.Object().Add<Game::UI::UniversalYesNoPanel>();
    Ui content = root.Panel("Content", Rgb(0x000000, 0.55f)).Fill();
    // A question takes every press, keys too, until it is answered: no control beneath fires or walks meanwhile.
    content.Object().Add<engine::ui::CoveringScreen>();
    Ui box = content.Panel("Box", Rgb(0x0f1b30, 0.98f)).Place(Anchor::Center, {0, 0}, {980, 520});
    Ui header = box.Child("Header").Place(Anchor::Top, {0, -40}, {900, 90});
    Ui headerText = header.Label("HeaderText", "", 64).Fill().Align(engine::ui::TextAnchor::MiddleCenter).Bold();
    Ui message = box.Label("MessageText", "", 44).Place(Anchor::Center, {0, 30}, {860, 200});
    message.Align(engine::ui::TextAnchor::MiddleCenter);
    Ui yes =
        box.Button("Yes", "Yes").Place(Anchor::Bottom, {-220, 50}, {360, 110}).Color(Rgb(0x2e8ef0)).Key(Key::Return);
    Ui no = box.Button("No", "No").Place(Anchor::Bottom, {220, 50}, {360, 110}).Key(Key::Escape);
    panel.Content = content.Object();
    panel.HeaderContent = header.Object();
    panel.HeaderText = headerText.Get<engine::ui::Text>();
    panel.MessageText = message.Get<engine::ui::Text>();
    panel.YesButton = yes.Get<engine::ui::Button>();
    panel.NoButton = no.Get<engine::ui::Button>();
    yes.Get<engine::ui::Button>().OnClick.AddAuthored(panel, &Game::UI::UniversalYesNoPanel::YesClick);
    no.Get<engine::ui::Button>().OnClick.AddAuthored(panel, &Game::UI::UniversalYesNoPanel::NoClick);
    content.Object().SetActive(false);
    return panel;
}
/// One mark view: an icon, and for the static mark the distance below it.
Ui MarkView(const Ui& parent, const char* name, bool labelled) {
    Ui mark = parent.Child(name).Size({90, 120});
    mark.Object().Add<engine::ui::CanvasGroup>();
    Ui icon = mark.Picture("Icon", DiscSprite(), kAccent).Place(Anchor::Top, {0, 0}, {72, 72}).ClickThrough();
    icon.Icon("Symbol", 0xe55f, 44).Fill().ClickThrough();
    Game::GlobalComponent::UIMarkViewBase* view = nullptr;
    if (labelled) {
        auto& v = mark.Object().Add<Game::GlobalComponent::UIMarkView>();
        Ui label = mark.Label("Distance", "", 30).Place(Anchor::Bottom, {0, 0}, {160, 40}).Bold();
        label.Align(engine::ui::TextAnchor::MiddleCenter);
        v.m_DistanceLabel = label.Get<engine::ui::Text>();
        v.m_ColorA = kAccent;
        v.m_ColorB = Rgb(0xffffff);
        v.m_Curve = engine::Curve{{0, 0, 0, 0}, {0.6f, 1, 0, 0}, {1.2f, 0, 0, 0}};
        view = &v;
    } else {
        view = &mark.Object().Add<Game::GlobalComponent::UIMarkViewBase>();
    }
    view->m_Image = icon.Get<engine::ui::Image>();
    view->m_CanvasGroup = mark.Object().Get<engine::ui::CanvasGroup>();
    return mark;
}

/// The tooltip the timed power-ups' icons open on a tap: their description and the time left.
void BuildTooltip(const Ui& controls) {
    Ui tip = controls.Child("Tooltip").Size(kTooltipSize).ClickThrough();
    auto& descriptor = tip.Object().Add<Game::UI::UIDescriptor>();
    Ui box = tip.Panel("TooltipBox", kNavy).Fill().Round(18).ClickThrough();
    Ui text = box.Label("Description", "", 32).Fill(14).ClickThrough();
    text.Align(engine::ui::TextAnchor::MiddleCenter);
    descriptor.Container = box.Object();
    descriptor.DescriptionText = text.Get<engine::ui::Text>();
    box.Object().SetActive(false);
}

void BuildMarks(const Ui& controls) {
    Ui parent = controls.Child("Marks").Fill().ClickThrough();
    auto& marks = controls.Object().Add<Game::UIMarkManager>();
    marks.m_MarkParent = parent.Object();
    Ui staticMark = MarkView(parent, "QuestMark", true);
    marks.m_StaticMark.mark = staticMark.Object().Get<Game::GlobalComponent::UIMarkViewBase>();
    staticMark.Object().SetActive(false);  // a quest or race switches it on
    auto& list = engine::Engine::Current().Asset<Game::GlobalComponent::MarkListBase>();
    if (list.m_Details.empty())
        list.m_Details.push_back({"Kill", DiscSprite(), Rgb(0xdc4a3d), engine::Vec3{0.8f}, Vec2{0, 1.8f}, 0});
    marks.m_MarksData = &list;
    marks.m_UIMarkSimplePrefab = engine::Template("KillMark", [](engine::SceneObject& root) {
        engine::ui::RectOf(root).SetSizeDelta({90, 120});
        MarkView(Ui(root), "View", false);
    });
}
/// The two kit buttons right of the hero's bars: a tap uses a kit, or opens the shop at the kits when none is left.
void AddKitButtons(const Ui& controls, engine::SceneObject& catalogue, engine::ui::Button& shopButton) {
    auto* armour = catalogue.Get<Game::PowerShield::BodyArmorManager>();
    if (!armour) return;
    struct Kit {
        const char* name;
        char32_t symbol;
        Game::Items::GameItem* item;
        engine::KeyCode key;
    };
    const Kit kits[] = {{"HealthKitButton", 0xe3f3, armour->HealthKitGameItem.TryGet(), Key::H},
                        {"ArmorKitButton", 0xe32a, armour->BodyArmorGameItem.TryGet(), Key::K}};
    const HudLayout::Slot slots[] = {HudLayout::kHealthKit, HudLayout::kArmourKit};
    for (size_t i = 0; i < std::size(kits); ++i) {
        const Kit& k = kits[i];
        Ui b = HudLayout::Place(controls.Picture(k.name, DiscSprite()), slots[i]);
        b.Icon("Icon", k.symbol, 48).Fill().ClickThrough();
        b.Object().Add<engine::ui::Button>();
        b.Key(k.key);
        // The count sits top right in a badge, clear of the key hint below the button.
        Ui badge = b.Panel("Badge", kAccent).Place(Anchor::TopRight, {14, 8}, {46, 40}).Round(20).ClickThrough();
        Ui count = badge.Label("Count", "0", 28).Fill().Bold().ClickThrough().TextColor(Rgb(0x0f1b30));
        count.Align(engine::ui::TextAnchor::MiddleCenter);
        auto& display = b.Object().Add<Game::PlayerEquipmentItemDisplay>();
        display.gameItem = k.item;
        display.amountText = count.Get<engine::ui::Text>();
        display.shopButton = shopButton;
        b.Get<engine::ui::Button>().OnClick.AddAuthored(display, &Game::PlayerEquipmentItemDisplay::UseEquipmentItem);
    }
}

/// The shop's button beside the quests and pause: the shop pauses the game, and its exit resumes it.
void AddShopButton(const Ui& game, const Ui& controls, Game::UI::UIGame& root, Game::MenuPanelManager& screens,
                   engine::Animator& gamePanel) {
    engine::SceneObject* catalogue = nullptr;
    for (engine::SceneObject* r : game.Object().OwnerScene().Roots())
        if (r->Name() == "Items") catalogue = r;
    if (!catalogue) return;  // a scene without a catalogue has no shop
    ShopScreen shop = BuildShopScreen(game.Object(), *catalogue);
    Ui button = HudLayout::Place(controls.Picture("ShopButton", DiscSprite()), HudLayout::kShop);
    button.Icon("Icon", 0xe8cc, 52).Fill().ClickThrough();
    button.Object().Add<engine::ui::Button>();
    button.Key(Key::P);
    engine::Animator& panel = *shop.Panel;
    Game::ShopManager& manager = *shop.Shop;
    engine::SceneObject& holder = *shop.Root;
    auto& opener = button.Object().Add<Game::My_Setting>();
    opener.UI = root;
    opener.Shop = manager;
    opener.Buttons = controls.Object();
    button.Get<engine::ui::Button>().OnClick.AddAuthored(opener, [&opener, &screens, &panel, &holder] {
        holder.SetSiblingIndex(holder.Parent()->ChildCount() - 1);  // over the map and feed built after it
        opener.OpenShope();
        screens.OpenPanel(&panel);
    });
    AddKitButtons(controls, *catalogue, button.Get<engine::ui::Button>());
    // The shop's turning pad writes the side axis: it closes before the controls come back to take the axis.
    shop.ExitButton->Get<engine::ui::Button>()->OnClick.AddAuthored(opener, [&opener, &screens, &gamePanel] {
        screens.OpenPanel(&gamePanel);
        opener.CloseShop();
    });
}

/// The level-up button beside the money while points wait to be spent, and the pause menu's entry: both
/// open the upgrade screen over a paused game; its back button returns to where it was opened from.
void AddUpgrades(const Ui& game, const Ui& controls, const Ui& pauseButtons, Game::UI::UIGame& root,
                 Game::MenuPanelManager& screens, engine::Animator& gamePanel) {
    UpgradeScreen upgrades = BuildUpgradeScreen(game.Object());
    engine::Animator& panel = *upgrades.Panel;
    auto openedFrom = std::make_shared<engine::Ref<engine::Animator>>();
    auto open = [&root, &screens, &panel, openedFrom] {
        *openedFrom = screens.GetCurrentPanel();
        panel.Owner().SetSiblingIndex(panel.Owner().Parent()->ChildCount() - 1);
        root.Pause();
        screens.OpenPanel(&panel);
    };
    Ui button = HudLayout::Place(controls.Picture("LevelUpButton", DiscSprite()), HudLayout::kLevelUp);
    button.Icon("Icon", 0xe8e5, 56).Fill().ClickThrough().Color(kAccent);
    button.Object().Add<engine::ui::Button>().OnClick.AddAuthored(root, open);
    button.Key(Key::U);
    button.Object().Add<Game::UI::LevelUpedButton>();
    Ui entry = PanelButton(pauseButtons, "Upgrades", "Upgrades", Rgb(0x1f2a3c));
    entry.Get<engine::ui::Button>().OnClick.AddAuthored(root, open);
    entry.Object().SetSiblingIndex(1);
    upgrades.BackButton->Get<engine::ui::Button>()->OnClick.AddAuthored(
        root, [&root, &screens, &gamePanel, openedFrom] {
            // Opened from the pause menu, back leads there and the game stays paused.
            if (engine::Animator* from = openedFrom->TryGet(); from && from != &gamePanel) {
                screens.OpenPanel(from);
                return;
            }
            root.Resume();
            screens.OpenPanel(&gamePanel);
        });
    BuildLevelUpEffect(controls.Object());
}

/// The pause menu's settings: the menu's controls, applied at once to the city under the paused game. Opened over
/// the pause panel, which stays open beneath it, and closed back to it.
void AddSettings(const Ui& game, const Ui& pauseButtons) {
    Ui panel = game.Panel("SettingsPanel", Rgb(0x000000, 0.6f)).Fill();
    engine::SceneObject& box = Panel(panel.Object(), "SettingsBox", Vec2{0, 0}, Vec2{1240, 860});
    BuildSettingsControls(box, true);
    Ui back(MakeButton(box, "SettingsBack", "Back", Vec2{0, -362}, Vec2{360, 100}, Colors::Navy).Owner());
    back.Key(Key::Escape);
    panel.Object().SetActive(false);
    engine::SceneObject& panelObject = panel.Object();
    Ui entry = PanelButton(pauseButtons, "SettingsButton", "Settings", Rgb(0x1f2a3c));
    entry.Object().SetSiblingIndex(2);
    entry.Get<engine::ui::Button>().OnClick.AddAuthored(entry.Object(),
                                                        [&panelObject] { panelObject.SetActive(true); });
    back.Get<engine::ui::Button>().OnClick.AddAuthored(back.Object(), [&panelObject] { panelObject.SetActive(false); });
}
}  // namespace

void BuildYesNoPanel(engine::SceneObject& parent) { YesNo(Ui(parent)); }

void BuildGameHud(engine::SceneObject& canvasGame) {
    Ui game(canvasGame);
    auto& screens = game.Object().Add<Game::MenuPanelManager>();
    auto& root = game.Object().Add<Game::UI::UIGame>();
    root.PanelManager = screens;

    // The in-game panel is the control sets' object itself: pausing hides every control at once.
    Ui controls = game.Find("Controls");
    engine::Animator& gamePanel = AnimatedPanel(controls);
    root.GamePanel = gamePanel;
    screens.FirstOpen = gamePanel;

    Ui pauseButton = HudLayout::Place(controls.Picture("PauseButton", DiscSprite()), HudLayout::kPause);
    pauseButton.Icon("Icon", 0xe034, 52).Fill().ClickThrough();
    pauseButton.Object().Add<engine::ui::Button>();
    pauseButton.Key(Key::Escape);

    Ui money = HudLayout::Place(controls.Panel("Money", kNavy), HudLayout::kMoney);
    money.Icon("Icon", 0xe263, 52).Place(Anchor::Left, {14, 0}, {64, 64}).Color(kAccent).ClickThrough();
    Ui moneyText = money.Label("Value", "0", 46).Place(Anchor::Right, {-24, 0}, {260, 70}).Bold();
    moneyText.Align(engine::ui::TextAnchor::MiddleRight);
    auto& moneyDisplay = money.Object().Add<Game::UI::PlayerIntInfoDisplay>();
    moneyDisplay.InfoType = Game::PlayerInfoType::Money;
    moneyDisplay.TextLink = moneyText.Get<engine::ui::Text>();

    // Right of the wanted stars: the star of the player's VIP level, a plain badge before the first.
    Ui vip = HudLayout::Place(controls.Picture("VipBadge", DiscSprite()), HudLayout::kVipBadge).ClickThrough();
    vip.Label("Label", "VIP", 22)
        .Place(Anchor::Bottom, {0, 2}, {72, 26})
        .Bold()
        .ClickThrough()
        .Align(engine::ui::TextAnchor::MiddleCenter);
    vip.Object().Add<Game::UI::PlayerVipLevelDisplay>().ImageLink = vip.Get<engine::ui::Image>();

    Ui feed = HudLayout::Place(controls.Child("Feed"), HudLayout::kFeed).ClickThrough();
    Ui feedStart = feed.Child("Start").Place(Anchor::TopLeft, {0, 0}, {kFeedSize.x, kFeedLine});
    // The feed lives on the game screen, not on the controls it draws in: the controls hide for every pause,
    // conversation and offer, which would end the lines' removal routines and leave them on screen for good.
    auto& log = game.Object().Add<Game::GlobalComponent::InGameLogManager>();
    log.InGameLogPanel = feed.Object();
    log.StartTextPosition = feedStart.Rect();
    // Each line on a navy strip as wide as its text: bare coloured words over the street could not be read.
    log.TextSample = engine::Template("FeedLine", [](engine::SceneObject& line) {
        Ui l(line);
        l.Rect().SetAnchors({0, 1}, {0, 1});
        l.Rect().SetPivot({0, 1});
        l.Rect().SetSizeDelta({kFeedSize.x, kFeedLine - kFeedGap});
        line.Add<engine::ui::Image>().Color = kNavy;
        l.Round(kFeedLine / 4).ClickThrough();
        auto& row = line.Add<engine::ui::HorizontalLayoutGroup>();
        row.Pad = {kFeedPad, kFeedPad, 0, 0};
        row.ChildAlignment = engine::ui::TextAnchor::MiddleLeft;
        row.ChildControlWidth = row.ChildControlHeight = true;
        row.ChildForceExpandWidth = row.ChildForceExpandHeight = false;
        line.Add<engine::ui::ContentSizeFitter>().Horizontal = engine::ui::ContentSizeFitter::Fit::PreferredSize;
        Ui text = l.Label("Text", "", 38).Bold().Align(engine::ui::TextAnchor::MiddleLeft);
        text.Get<engine::ui::Text>().Wrap = false;
    });

    Ui danger = HudLayout::Place(controls.Panel("DangerPanel", Rgb(0xdc4a3d, 0.85f)), HudLayout::kDanger);
    danger.ClickThrough();
    Ui dangerText = danger.Label("Text", "", 44).Fill(10).Align(engine::ui::TextAnchor::MiddleCenter).Bold();
    auto& indicator = controls.Object().Add<Game::UI::DangerIndicator>();
    indicator.Panel = danger.Object();
    indicator.Text = dangerText.Get<engine::ui::Text>();

    BuildMarks(controls);
    BuildTooltip(controls);

    Ui pause = game.Panel("PausePanel", Rgb(0x000000, 0.6f)).Fill();
    engine::Animator& pausePanel = AnimatedPanel(pause);
    root.PausePanel = pausePanel;
    pause.Label("Title", "Paused", 96)
        .Place(Anchor::Top, {0, -140}, {900, 140})
        .Align(engine::ui::TextAnchor::MiddleCenter)
        .Bold();
    Ui buttons = pause.Column("Buttons", 28).Place(Anchor::Center, {0, -60}, {520, 420});
    Ui resume = PanelButton(buttons, "Resume", "Resume", Rgb(0x2e8ef0));
    resume.Key(Key::Escape);
    Ui menu = PanelButton(buttons, "MainMenu", "Main menu", Rgb(0x1f2a3c));
    pause.Object().SetActive(false);

    engine::ui::Button& pauseClick = pauseButton.Get<engine::ui::Button>();
    engine::SceneObject& menuButton = menu.Object();
    pauseClick.OnClick.AddAuthored(root, [&root, &screens, &pausePanel, &menuButton] {
        // Other screens add their buttons to the column later; the way out stays at the end, where players look.
        menuButton.SetSiblingIndex(menuButton.Parent()->ChildCount() - 1);
        root.Pause();
        screens.OpenPanel(&pausePanel);
    });
    resume.Get<engine::ui::Button>().OnClick.AddAuthored(root, [&root, &screens, &gamePanel] {
        root.Resume();
        screens.OpenPanel(&gamePanel);
    });
    menu.Get<engine::ui::Button>().OnClick.AddAuthored(root, &Game::UI::UIGame::ExitInMenu);

    AddShopButton(game, controls, root, screens, gamePanel);
    AddUpgrades(game, controls, buttons, root, screens, gamePanel);
    AddSettings(game, buttons);
    YesNo(game);
}

}  // namespace Content::Screens
