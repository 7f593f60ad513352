#include "content/services/menu_ads.h"

#include <vector>

#include "content/screens/screen_kit.h"
#include "content/services/banner_area.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/builder.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/hud/menu_panels.h"
#include "game/hud/ui_menu.h"
#include "game/services/ad_screens.h"
#include "game/services/ads_controller.h"
#include "game/services/ads_manager.h"
#include "game/services/helpful_ads.h"

namespace Content::Services {

namespace {

using engine::Vec2;
using engine::ui::Rgb;
using engine::ui::TextAnchor;
using engine::ui::Ui;
namespace Anchor = engine::ui::Anchor;
namespace S = Screens;
namespace Help = Game::GlobalComponent::HelpfulAds;

constexpr float kHelpTimerLength = 120;  ///< s of game time between two offers

/// The panel a back button closes: its ancestor that is a child of the canvas.
engine::SceneObject* PanelOf(engine::SceneObject& button, engine::SceneObject& canvas) {
    engine::SceneObject* at = &button;
    while (at->Parent() && at->Parent() != &canvas) at = at->Parent();
    return at->Parent() == &canvas ? at : nullptr;
}

/// Every back button of the menu shows a short cover and an interstitial half a second later.
void BackButtons(const Ui& canvas) {
    Ui cover = canvas.Panel("BackCover", Rgb(0x070b16, 0.6f)).Fill().ClickThrough();
    cover.Label("Text", "Loading...", 56).Fill().Align(TextAnchor::MiddleCenter).ClickThrough();
    auto& menu = canvas.Object().AddChild("Ulbar_Menu").Add<Game::Ulbar_Menu>();
    menu.F_Loading = cover.Object();
    for (auto* back : canvas.Object().GetAllInChildren<Game::BackButton>(true)) {
        auto* panel = PanelOf(back->Owner(), canvas.Object());
        auto* button = back->Owner().Get<engine::ui::Button>();
        if (!panel || !button) continue;
        const int index = static_cast<int>(menu.All_Panels.size());
        menu.All_Panels.emplace_back(panel);
        button->OnClick.AddAuthored(menu, [&menu, index] { menu.BackButton(index); });
    }
    cover.Object().SetActive(false);
}

/// The menu's offer: free coins for a video, then a fresh video is asked for.
void FreeCoins(engine::Scene& scene, engine::SceneObject& mainPanel) {
    auto& root = scene.CreateRoot("HelpfullAdsManager");
    root.Add<Help::HelpfullAdsManager>().HelpTimerLength = kHelpTimerLength;
    root.AddChild("Money").Add<Help::MoneyAds>().Message = "Watch a short video for 300 coins?";
    auto& button =
        S::MakeButton(mainPanel, "FreeCoinsButton", "Free coins", Vec2{-620, -400}, Vec2{420, 100}, S::Colors::Navy);
    if (auto* menu = mainPanel.Get<Game::UI::UIMenu>())
        button.OnClick.AddAuthored(*menu, &Game::UI::UIMenu::ShowAdForMoney);
}

}  // namespace

void BuildMenuAds(engine::Scene& scene, engine::SceneObject& canvas, engine::SceneObject& mainPanel) {
    Ui menu(canvas);
    BuildBannerManager(scene, menu, BannerStrip::Bare);
    // A question dims the menu, and a bright banner over it reads as part of the question, as it does in the city.
    if (auto* question = canvas.Find("YesNoPanel/Content")) question->Add<Game::HideBanner>();
    BackButtons(menu);
    FreeCoins(scene, mainPanel);
}

}  // namespace Content::Services
