#include "content/tools/dev_panel.h"

#include <memory>

#include "content/kit/ui/theme.h"
#include "engine/ui/builder.h"
#include "game/tools/debug_panels.h"

namespace Content::Tools {
namespace {
namespace Anchor = engine::ui::Anchor;
using engine::ui::Ui;
namespace Theme = Kit::Theme;

constexpr uint32_t kReadoutGreen = 0x3ddc6a;
constexpr int kCanvasOrder = 40;  ///< above the HUD
}  // namespace

void PlaceDevPanel(engine::Scene& scene) {
    if (!Game::DevelopmentBuild()) return;
    Ui canvas = Ui::Canvas(scene, "DevCanvas", kCanvasOrder);
    Ui readout = canvas.Label("FpsReadout", "", 32);
    readout.Place(Anchor::TopLeft, {240, -4}, {400, 40}).TextColor(engine::ui::Rgb(kReadoutGreen));
    auto& debug = canvas.Object().Add<Game::DebugController>();
    debug.Label = readout.Get<engine::ui::Text>();

    Ui panel = canvas.Panel("DevPanel", Theme::Color(Theme::Navy, 0.85f));
    panel.Place(Anchor::Bottom, {-230, 120}, {380, 260});
    // The handlers live on the buttons themselves, so the buttons are made before them.
    auto killer = std::make_shared<engine::Ref<Game::PlayerKiller>>();
    Ui kill = Theme::MenuButton(panel, "KillButton", "KILL HERO", Theme::Attack, [killer] {
        if (*killer) (*killer)->KillPlayer();
    });
    kill.Place(Anchor::Top, {0, -20}, {340, 100});
    *killer = kill.Object().Add<Game::PlayerKiller>();
    (*killer)->KillButton = kill.Object();
    auto wiper = std::make_shared<engine::Ref<Game::ClearPrefsButton>>();
    Ui wipe = Theme::MenuButton(panel, "WipeButton", "WIPE SAVES", Theme::Navy, [wiper] {
        if (*wiper) (*wiper)->Click();
    });
    wipe.Place(Anchor::Bottom, {0, 20}, {340, 100});
    *wiper = wipe.Object().Add<Game::ClearPrefsButton>();
    panel.Object().SetActive(false);

    engine::Ref<engine::SceneObject> p = panel.Object();
    Theme::MenuButton(canvas, "DevButton", "DEV", Theme::Navy, [p] {
        if (p) p->SetActive(!p->ActiveSelf());
    }).Place(Anchor::Bottom, {-230, 20}, {160, 70});
}

}  // namespace Content::Tools
