/*
 * Sets up the achievements with their texts and rewards, and builds the screens that show them:
 * the notice on the game HUD, a list over the pause panel and a list in the menu. AddAchievements
 * fills either a live bus or the dormant template, so game and menu work from the same set. Both
 * lists are laid out by ListPanel and Row and differ in the component that fills them and in how
 * they open. The canvas must carry its UI components before the builders run: they are looked up
 * once, and without them nothing is built.
 */
#include "content/catalogue/achievements.h"

#include <string>

#include "content/screens/hud_layout.h"
#include "content/screens/hud_sprites.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/builder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/hud/menu_panel_manager.h"
#include "game/hud/small_widgets.h"
#include "game/hud/ui_game.h"
#include "game/items/achievement_screens.h"
#include "game/items/achievements.h"

namespace Content::Catalogue {

namespace {

using engine::Vec2;
using engine::Vec4;
using engine::ui::Rgb;
using engine::ui::TextAnchor;
using engine::ui::Ui;
namespace Anchor = engine::ui::Anchor;
namespace Key = engine::Key;
namespace GA = Game::GameAchievements;
using Game::Vehicle::VehicleList;
using DethType = Game::Achievement::DethType;

const Vec4 kNavy = Rgb(0x0f1b30, 0.94f);
const Vec4 kRow = Rgb(0x1f2a3c);
const Vec4 kGold = Rgb(0xffc83c);
const Vec4 kMuted = Rgb(0xa8b4c8);
constexpr float kNoticeSeconds = 3;  ///< s of real time the notice stays up
constexpr char32_t kTrophy = 0xea23;
constexpr char32_t kTick = 0xe5ca;
constexpr char32_t kLock = 0xe897;

// Adds one achievement as a child of `bus`, named like the achievement itself, and returns the
// component so that a caller can set fields of its type, such as carsYouNeed. A number in a
// description is only text: rewording "20 knockouts" does not change what the component counts.
template <class T>
T& Goal(engine::SceneObject& bus, const char* name, const char* description, int money, int gems = 0, int exp = 0) {
    T& a = bus.AddChild(name).Add<T>();
    a.achievementName = name;
    a.achievementDiscription = description;
    // One field carries the amount in either currency, and gems win: 5000 money with 0 gems gives
    // 5000 and no gem flag, 0 money with 10 gems gives 10 and the flag. Money passed beside gems
    // is dropped.
    a.Rewards.MoneyReward = gems > 0 ? gems : money;
    a.Rewards.RewardInGems = gems > 0;
    a.Rewards.ExperienceReward = exp;
    return a;
}

/// One list row: name, what to do, the progress bar with its count, and a tick or a lock.
engine::Template Row() {
    // Made on the first call and kept, so both lists use the same row.
    static const engine::Template row("AchievementRow", [](engine::SceneObject& o) {
        Ui r(o);
        r.Rect().SetSizeDelta({1040, 140});
        r.Cell({1040, 140});
        o.Add<engine::ui::Image>().Color = kRow;
        // The item is given each widget it has to fill; the texts are left empty here because a
        // row does not yet know its achievement.
        auto& item = o.Add<GA::AchievementPanelItem>();
        item.AchievName =
            r.Label("Name", "", 44).Place(Anchor::TopLeft, {120, -14}, {620, 56}).Bold().Get<engine::ui::Text>();
        Ui about = r.Label("Description", "", 30).Place(Anchor::BottomLeft, {120, 12}, {630, 56});
        about.TextColor(kMuted).Align(TextAnchor::MiddleLeft);
        item.AchievDescription = about.Get<engine::ui::Text>();
        item.AchievName->Alignment = TextAnchor::MiddleLeft;
        Ui bar = r.Slider("Progress", 0, 1, 0).Place(Anchor::Right, {-40, 14}, {240, 28});
        item.StatusSlider = bar.Get<engine::ui::Slider>();
        item.StatusText = r.Label("Status", "", 32).Place(Anchor::Right, {-40, -34}, {240, 44}).Get<engine::ui::Text>();
        item.StatusText->Alignment = TextAnchor::MiddleCenter;
        // The tick and the lock take the same 84 by 84 spot at the left edge, so only one may be
        // shown at a time. Both holders go to the item, which needs them to tell the two states
        // apart.
        Ui done = r.Child("Done").Place(Anchor::Left, {20, 0}, {84, 84});
        done.Icon("Tick", kTick, 72).Fill().Color(kGold).ClickThrough();
        Ui locked = r.Child("NotDone").Place(Anchor::Left, {20, 0}, {84, 84});
        locked.Icon("Lock", kLock, 64).Fill().Color(kMuted).ClickThrough();
        item.DoneContrainer = done.Object();
        item.NotDoneContainer = locked.Object();
    });
    return row;
}

/// A dimmed full panel with a titled box and a scrolling list; returns the list's rows holder.
Ui ListPanel(const Ui& parent, const char* name, Ui& panel, Ui& back) {
    // `panel` and `back` are results: whatever the caller put in them is replaced, and the caller
    // still has to wire the Back button, since opening and closing differ between the game and the
    // menu.
    panel = parent.Panel(name, Rgb(0x000000, 0.6f)).Fill();
    Ui box = panel.Panel("Box", kNavy).Place(Anchor::Center, {0, 0}, {1160, 900});
    box.Label("Title", "Achievements", 72)
        .Place(Anchor::Top, {0, -24}, {900, 100})
        .Align(TextAnchor::MiddleCenter)
        .Bold();
    Ui list = box.ScrollList("List", 12).Place(Anchor::Top, {0, -140}, {1080, 600});
    back = box.Button("Close", "Back").Place(Anchor::Bottom, {0, 30}, {360, 110}).Color(Rgb(0x2e8ef0)).Key(Key::Escape);
    // Starts hidden, so a caller's component can be given its fields before the list is first
    // shown.
    panel.Object().SetActive(false);
    // Rows belong in the scrolling content, not in the list object around it.
    return list.Content();
}

// Returns the panel's Animator, adding one only if there is none, because MenuPanelManager is told
// which panel to open by its Animator.
engine::Animator& Animated(const Ui& panel) {
    if (auto* a = panel.Object().Get<engine::Animator>()) return *a;
    return panel.Object().Add<engine::Animator>();
}

// Builds the notice hidden and hands it to the HUD through achievmentUI. Its parts are
// click-through so that a notice popping up over the game does not take touches meant for what
// lies under it. The name and the picture start empty; only the title is fixed.
void BuildNotice(const Ui& game, Game::UI::UIGame& hud) {
    Ui notice = Screens::HudLayout::Place(game.Panel("AchievementNotice", kNavy), Screens::HudLayout::kAchievement);
    notice.ClickThrough();
    notice.Icon("Trophy", kTrophy, 64).Place(Anchor::Left, {24, 0}, {80, 80}).Color(kGold).ClickThrough();
    notice.Picture("Picture", nullptr).Place(Anchor::Right, {-24, 0}, {80, 80}).ClickThrough();
    notice.Label("Title", Game::Achievement::UnlockedTitle, 30)
        .Place(Anchor::Top, {0, -6}, {560, 36})
        .TextColor(kGold)
        .Align(TextAnchor::MiddleCenter)
        .ClickThrough();
    notice.Label("AchevmentNameText", "", 42)
        .Place(Anchor::Bottom, {0, 8}, {560, 54})
        .Bold()
        .Align(TextAnchor::MiddleCenter)
        .ClickThrough();
    // The notice carries its own timer, so whoever shows it need not hide it again.
    notice.Object().Add<GA::AchievementNoticeTimer>().ShowSeconds = kNoticeSeconds;
    notice.Object().SetActive(false);
    hud.achievmentUI = notice.Object();
}

}  // namespace

// Puts the goals under a new "Achievements" child. Nothing checks for an earlier set, so call it
// once for each bus.
void AddAchievements(engine::SceneObject& bus) {
    engine::SceneObject& list = bus.AddChild("Achievements");
    Goal<Game::DieAchievment>(list, "Bounce Back", "Get back up after 20 knockouts.", 2000);
    Goal<Game::KillAchievement>(list, "Street Sweeper", "Take down 50 troublemakers.", 5000, 0, 500);
    Goal<Game::GetStoreAchievement>(list, "Regular Customer", "Buy 10 things in the shop.", 0, 10);
    Goal<Game::GetLevellAchievement>(list, "Seasoned Hero", "Reach level 20.", 0, 50);
    Goal<Game::TaxiDriverAchievement>(list, "Night Shift", "Drive a taxi for ten minutes in all.", 3000);
    // The list must hold as many cars as the description promises, six, each of them different.
    Goal<Game::CarThiefAchievement>(list, "Test Driver", "Take six different cars for a spin.", 4000).carsYouNeed = {
        VehicleList::Cervo,      VehicleList::Taxi, VehicleList::Police,
        VehicleList::SteelSnake, VehicleList::Van,  VehicleList::Jeep};
    // The description names the four ways in the order of the list below: a fall, a dip, a blast
    // and a crash. Change both together.
    Goal<Game::SuicideAchievment>(list, "Stunt Double", "Go down hard four ways: a fall, a dip, a blast and a crash.",
                                  2500)
        .deathYouNeed = {DethType::Falling, DethType::Drowing, DethType::Explosion, DethType::CarAccident};
    Goal<Game::DrownTankAchievement>(list, "Deep Dive", "Drive a tank into deep water. Somebody had to.", 0, 20);
    Goal<Game::GetBrekkoCollectionAchievement>(list, "Iron Collector",
                                               "Find all ten golden dumbbells on the sidewalks.", 6000);
    Goal<Game::GetSkyvaultCollectionAchievement>(list, "Rope Runner", "Find all ten glowing coils on the high roofs.",
                                                 8000);
    Goal<Game::GetVelmoraCollectionAchievement>(list, "Hook Hunter", "Find all ten grappling hooks in the yards.",
                                                7000);
}

const engine::Template& AchievementBusTemplate() {
    // Runs the same AddAchievements as a live bus, so a goal added there is in the template too.
    static const engine::Template bus("AchievementBus", [](engine::SceneObject& o) { AddAchievements(o); });
    return bus;
}

// Needs both UIGame and MenuPanelManager on the canvas object itself; if either is absent it
// returns before building anything.
void BuildAchievementScreens(engine::SceneObject& canvasGame) {
    Ui game(canvasGame);
    auto* hud = canvasGame.Get<Game::UI::UIGame>();
    auto* screens = canvasGame.Get<Game::MenuPanelManager>();
    if (!hud || !screens) return;
    BuildNotice(game, *hud);

    // Placeholders only: ListPanel overwrites both.
    Ui panel(canvasGame), back(canvasGame);
    Ui rows = ListPanel(game, "AchievementsPanel", panel, back);
    auto& list = panel.Object().Add<GA::AchievmentPanel>();
    list.achievHolder = rows.Object();
    list.AchievPanelItem = Row();

    // Opened over the pause panel, which stays open beneath it, and closed back to it.
    engine::SceneObject* pause = hud->PausePanel ? &hud->PausePanel->Owner() : nullptr;
    // With no pause panel there is nowhere to put the opening button, so the list stays built but
    // hidden.
    if (!pause) return;
    Ui buttons = Ui(*pause).Find("Buttons");
    buttons.Place(Anchor::Center, {0, -100}, {520, 700});  // five buttons from just under the title
    Ui open = buttons.Button("AchievementsButton", "Achievements").Cell({520, 110}).Color(Rgb(0x1f2a3c));
    // The handlers outlive this function, so they hold the scene object and not the local `panel`.
    engine::SceneObject& listObject = panel.Object();
    open.Get<engine::ui::Button>().OnClick.AddAuthored(list, [&listObject] { listObject.SetActive(true); });
    back.Get<engine::ui::Button>().OnClick.AddAuthored(list, [&listObject] { listObject.SetActive(false); });
}

// Unlike the in-game list, this one goes through MenuPanelManager in both directions, so opening
// it and going back are panel changes and not a plain SetActive.
void BuildMenuAchievements(engine::SceneObject& canvas, engine::SceneObject& mainPanel, engine::ui::Button& open) {
    auto* screens = canvas.Get<Game::MenuPanelManager>();
    if (!screens) return;
    Ui panel(canvas), back(canvas);
    Ui rows = ListPanel(Ui(canvas), "AchievementsPanel", panel, back);
    auto& view = panel.Object().Add<GA::AchievmentsViewController>();
    view.achievHolder = rows.Object();
    view.AchievPanelItem = Row();
    view.GameEventManagerPrefab = AchievementBusTemplate();
    engine::Animator& listAnimator = Animated(panel);
    // Looked up once and not added when absent, as it is for the list: mainPanel must have its
    // Animator before this call for Back to return to it.
    engine::Animator* main = mainPanel.Get<engine::Animator>();
    open.OnClick.AddAuthored(view, [screens, &listAnimator] { screens->OpenPanel(&listAnimator); });
    back.Get<engine::ui::Button>().OnClick.AddAuthored(view, [screens, main] { screens->OpenPanel(main); });
}

}  // namespace Content::Catalogue
