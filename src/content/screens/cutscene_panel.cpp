/*
 * Builds the hidden cutscene overlay under the game canvas: a transparent full-screen image with
 * an opaque black bar at top and bottom. The component on the panel is handed that image, the
 * panel's own animator and the canvas's menu manager, then published as the shared instance.
 */
#include "content/screens/cutscene_panel.h"

#include "engine/animation/animator.h"
#include "engine/ui/builder.h"
#include "engine/ui/image.h"
#include "game/hud/menu_panel_manager.h"
#include "game/missions/cutscene_manager.h"

namespace Content::Screens {

using engine::ui::Ui;
namespace Anchor = engine::ui::Anchor;

namespace {
constexpr float kBarHeight = 110;  ///< canvas units of each black bar
}

engine::SceneObject& BuildCutscenePanel(engine::SceneObject& canvasGame) {
    // The name is the only record of an earlier build, so the child created below must keep it.
    if (engine::SceneObject* built = canvasGame.Find("CutscenePanel")) return *built;
    Ui game(canvasGame);
    Ui panel = game.Child("CutscenePanel").Fill().ClickThrough();
    // Created before the bars, so they draw over it and stay black whatever colour it takes.
    Ui fade = panel.Panel("Fade", engine::Vec4{0, 0, 0, 0}).Fill().Square().ClickThrough();
    panel.Panel("TopBar", engine::Vec4{0, 0, 0, 1}).Place(Anchor::Top, {0, 0}, {1920, kBarHeight}).Square();
    panel.Panel("BottomBar", engine::Vec4{0, 0, 0, 1}).Place(Anchor::Bottom, {0, 0}, {1920, kBarHeight}).Square();
    auto& cutscenes = panel.Object().Add<Game::GlobalComponent::CutscenePanel>();
    cutscenes.CutsceneAnimator = panel.Object().Add<engine::Animator>();
    cutscenes.Image = fade.Get<engine::ui::Image>();
    // BuildGameHud adds this manager and ensures Controls has an animator, so it has to run first
    // for both to be found.
    cutscenes.MenuManager = canvasGame.Get<Game::MenuPanelManager>();
    if (engine::SceneObject* controls = canvasGame.Find("Controls"))
        cutscenes.mainAnimator = controls->Get<engine::Animator>();
    // Built inactive, it is created only when first opened: register it now.
    Game::GlobalComponent::CutscenePanel::Instance = cutscenes;
    panel.Object().SetActive(false);
    return panel.Object();
}

}  // namespace Content::Screens
