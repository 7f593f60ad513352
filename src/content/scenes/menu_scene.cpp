/*
 * Builds the main menu: one canvas with its panels, the buttons that switch between them, and the
 * helper objects for loading, save conversion, low memory and the benchmark. Panels are switched
 * through a shared panel manager, which knows each one by its Animator, so a panel must have that
 * component before a button is wired to it. BuildMenuScene first fills the Menu struct, then
 * builds the settings panel ahead of the main panel, whose Settings button opens it. Back buttons
 * come after the main panel, since they lead to it.
 */
#include "content/catalogue/achievements.h"
#include "content/catalogue/suit_colours.h"
#include "content/screens/credits_screen.h"
#include "content/screens/game_hud.h"
#include "content/screens/screen_kit.h"
#include "content/screens/settings_controls.h"
#include "content/services/ads_objects.h"
#include "content/services/house_pictures.h"
#include "content/services/menu_ads.h"
#include "content/sounds/sound_bank.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/memory_advisor.h"
#include "game/core/point_sound_manager.h"
#include "game/core/start_up.h"
#include "game/core/sync_stored_data.h"
#include "game/hud/menu_panel_manager.h"
#include "game/hud/menu_panels.h"
#include "game/hud/ui_menu.h"
#include "game/items/player_store_profile.h"

namespace Content {

namespace {

namespace S = Screens;
using engine::Vec2;
using Game::Constants::Scenes;

// Working pointers for the builders, not owners. The three must be set before BuildSettingsPanel
// and BuildMainPanel run, as those dereference them without asking. The struct lives on
// BuildMenuScene's stack and is gone once the menu is built.
struct Menu {
    engine::SceneObject* canvas = nullptr;
    Game::MenuPanelManager* panels = nullptr;
    Game::GlobalComponent::AsyncSceneLoader* loader = nullptr;
};

engine::SceneObject& BuildMainPanel(Menu& menu, engine::SceneObject& settings, engine::SceneObject& backdrop) {
    auto& panel = S::FullPanel(*menu.canvas, "MainPanel", engine::Vec4{0, 0, 0, 0});
    // This is the handle for the panel: FirstOpen and the Back buttons fetch it with Get to tell
    // the manager which panel to show.
    panel.Add<engine::Animator>();
    S::Label(panel, "Title", "SKYWARDEN", Vec2{0, 300}, Vec2{1400, 200}, 150, engine::ui::TextAnchor::MiddleCenter,
             true);

    auto& play = S::MakeButton(panel, "PlayButton", "Play", Vec2{0, 40}, Vec2{520, 130});
    auto& toGame = play.Owner().Add<Game::LoadSceneController>();
    toGame.SceneToLoad = Scenes::Game;
    toGame.Loader = *menu.loader;
    play.OnClick.AddAuthored(toGame, &Game::LoadSceneController::Load);

    // New game and quit ask first, through the one yes/no question.
    auto& uiMenu = panel.Add<Game::UI::UIMenu>();
    uiMenu.PanelManager = *menu.panels;
    // New game has a loader component of its own, apart from the one on the Play button. Both lead
    // to the game scene through the same AsyncSceneLoader, but this one is handed to the UIMenu,
    // which uses it once the question is answered.
    auto& freshLoad = panel.AddChild("NewGameLoader").Add<Game::LoadSceneController>();
    freshLoad.SceneToLoad = Scenes::Game;
    freshLoad.Loader = *menu.loader;
    uiMenu.SceneController = freshLoad;
    uiMenu.Background1 = backdrop;
    auto& fresh = S::MakeButton(panel, "NewGameButton", "New game", Vec2{0, -120}, Vec2{520, 110}, S::Colors::Navy);
    fresh.OnClick.AddAuthored(uiMenu, &Game::UI::UIMenu::StartNewGame);
    // Copied out of menu because the click handler below outlives it: a lambda that captured the
    // struct by reference would be left pointing at a dead local.
    auto* panels = menu.panels;

    auto& settingsButton =
        S::MakeButton(panel, "SettingsButton", "Settings", Vec2{0, -260}, Vec2{520, 110}, S::Colors::Navy);
    auto* settingsPanel = settings.Get<engine::Animator>();
    settingsButton.OnClick.AddAuthored(*panels, [panels, settingsPanel] { panels->OpenPanel(settingsPanel); });

    auto& quit = S::MakeButton(panel, "QuitButton", "Quit", Vec2{0, -400}, Vec2{520, 100}, S::Colors::Danger);
    quit.OnClick.AddAuthored(uiMenu, &Game::UI::UIMenu::CloseApplication);
    return panel;
}

// Leads from any panel to the main one. The parent may be the panel itself, as for the credits, or
// a box inside it, as for the settings, and pos is relative to that parent.
void AddBack(Menu& menu, engine::SceneObject& parent, engine::SceneObject& mainPanel, Vec2 pos, const char* name) {
    auto& back = S::MakeButton(parent, name, "Back", pos, Vec2{360, 100}, S::Colors::Navy);
    back.Owner().Add<Game::BackButton>();
    auto* panels = menu.panels;
    auto* main = mainPanel.Get<engine::Animator>();
    back.OnClick.AddAuthored(*panels, [panels, main] { panels->OpenPanel(main); });
}

engine::SceneObject& BuildSettingsPanel(Menu& menu) {
    auto& panel = S::FullPanel(*menu.canvas, "SettingsPanel", engine::Vec4{0, 0, 0, 0.4f});
    panel.Add<engine::Animator>();
    auto& box = S::Panel(panel, "SettingsBox", Vec2{0, 0}, Vec2{1240, 860});
    S::BuildSettingsControls(box, false);
    // Starts hidden; the Settings button brings it up through the panel manager.
    panel.SetActive(false);
    return panel;
}

/// Older saves are converted here: a small note for a few seconds in the top left corner, where no button lies (at
/// the foot it lay over the free coins' button and took its taps). It shows only when a save was converted.
void BuildSaveCheck(engine::Scene& scene, engine::SceneObject& canvas) {
    auto& note = S::Panel(canvas, "SyncPanel", Vec2{-700, 480}, Vec2{460, 80}, S::Colors::Navy, false);
    // Lets taps pass through the note to whatever lies beneath.
    note.Get<engine::ui::Image>()->RaycastTarget = false;
    auto& text = S::Label(note, "SyncText", "", Vec2{0}, Vec2{440, 70}, 24);
    text.Color = S::Colors::Muted;
    auto& holder = scene.CreateRoot("SaveCheck");
    holder.Add<Game::PlayerStoreProfile>();
    auto& sync = holder.Add<Game::SyncStoredData>();
    sync.work = true;
    sync.VersionKey = "1.3";
    sync.debug = text;
    sync.Panel = note;
    note.SetActive(false);
}

/// A blocking note when memory runs out; its button quits.
void BuildMemoryDialog(engine::SceneObject& canvas) {
    auto& panel = S::FullPanel(canvas, "MemoryPanel", engine::Vec4{0, 0, 0, 0.7f});
    auto& box = S::Panel(panel, "MemoryBox", Vec2{0}, Vec2{1000, 420});
    S::Label(box, "MemoryText", "This device is out of memory. Close other apps and start again.", Vec2{0, 60},
             Vec2{900, 160}, 44);
    auto& quit = S::MakeButton(box, "MemoryQuit", "Quit", Vec2{0, -120}, Vec2{360, 110}, S::Colors::Danger);
    // The dialog component sits on the canvas, which stays active, and not on the panel it shows,
    // which is switched off at the end of this function.
    auto& dialog = canvas.Add<Tiverlund::Quality::MemoryAdvisorDialog>();
    dialog.panel = panel;
    quit.OnClick.AddAuthored(dialog, &Tiverlund::Quality::MemoryAdvisorDialog::OnOkBtnClicked);
    panel.SetActive(false);
}

}  // namespace

// The order follows the pointers: loader, canvas and panel manager first, then the panels that use
// them, then the buttons that link finished panels.
void BuildMenuScene(engine::Scene& scene) {
    scene.CreateRoot("MenuRoot");
    Menu menu;
    menu.loader = &scene.CreateRoot("SceneLoader").Add<Game::GlobalComponent::AsyncSceneLoader>();
    menu.canvas = &S::MakeCanvas(scene, "MenuCanvas");
    // Made ahead of the panels so that they lie over it. The main panel's UIMenu is given it as
    // well, as Background1.
    auto& backdrop = S::FullPanel(*menu.canvas, "Backdrop", S::Colors::Backdrop);
    // The city at dusk behind the menu, dimmed so that the buttons stay the brightest things on the screen.
    auto& skyline = S::FullPanel(backdrop, "Skyline", engine::Vec4{0.55f, 0.55f, 0.65f, 1});
    auto& picture = *skyline.Get<engine::ui::Image>();
    picture.Sprite = Services::MenuBackdropSprite();
    // The picture fills the screen, so it is kept from taking taps.
    picture.RaycastTarget = false;
    menu.panels = &menu.canvas->Add<Game::MenuPanelManager>();
    // The panel manager clicks with the source beside it as it changes screens.
    auto& click = menu.canvas->Add<engine::AudioSource>();
    click.SetClip(Sounds::ButtonClick());
    menu.canvas->Add<Game::BaseSoundController>();
    menu.canvas->Add<Game::MenuPreSetter>().MenuPanelManager = *menu.panels;
    menu.canvas->Add<Game::LocalSoundManager>();

    auto& settings = BuildSettingsPanel(menu);
    auto& main = BuildMainPanel(menu, settings, backdrop);
    // This and the next two buttons form a right-hand column, added here because their screens
    // need the finished main panel. Centred at x 620 and 420 wide, they start at 410, clear of the
    // middle column, which ends at 260. Steps of 120 between buttons 100 high leave gaps of 20.
    auto& achievements =
        S::MakeButton(main, "AchievementsButton", "Achievements", Vec2{620, -400}, Vec2{420, 100}, S::Colors::Navy);
    Catalogue::BuildMenuAchievements(*menu.canvas, main, achievements);
    auto& suit = S::MakeButton(main, "SuitButton", "Suit colours", Vec2{620, -280}, Vec2{420, 100}, S::Colors::Navy);
    Catalogue::BuildSuitColours(*menu.canvas, main, suit);
    auto& creditsButton =
        S::MakeButton(main, "CreditsButton", "Credits", Vec2{620, -160}, Vec2{420, 100}, S::Colors::Navy);
    auto& credits = S::BuildCreditsPanel(*menu.canvas);
    auto* panels = menu.panels;
    auto* creditsPanel = credits.Get<engine::Animator>();
    creditsButton.OnClick.AddAuthored(*panels, [panels, creditsPanel] { panels->OpenPanel(creditsPanel); });
    AddBack(menu, credits, main, Vec2{0, -440}, "CreditsBack");
    // Hidden like the other panels, and then named as FirstOpen, so the panel manager is what
    // shows it. Get still finds the Animator on a hidden object, which the Back button below
    // relies on too.
    main.SetActive(false);
    menu.panels->FirstOpen = main.Get<engine::Animator>();
    // Child(0) is the settings box, the first child BuildSettingsPanel adds; anything added before
    // it would receive the button instead. The box is 860 high, so its foot is at -430, and the
    // button, 100 high and centred at -362, ends at -412, just inside.
    AddBack(menu, settings.Child(0), main, Vec2{0, -362}, "SettingsBack");

    BuildSaveCheck(scene, *menu.canvas);
    BuildMemoryDialog(*menu.canvas);
    Screens::BuildYesNoPanel(*menu.canvas);

    // Until the benchmark has settled a level, the menu hands over to it.
    auto& detecting = scene.CreateRoot("PerformanceDetectingManager");
    detecting.Add<Game::GlobalComponent::PerformanceDetectingManager>().MenuPanelManager = *menu.panels;
    auto& toBenchmark = detecting.Add<Game::LoadSceneController>();
    toBenchmark.SceneToLoad = Scenes::PerformanceDetecting;
    toBenchmark.Delay = 0.5f;
    Services::BuildAdsObjects(scene);
    Services::BuildMenuAds(scene, *menu.canvas, main);
}

}  // namespace Content
