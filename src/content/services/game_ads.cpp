#include "content/services/game_ads.h"

#include "content/kit/ui/theme.h"
#include "content/services/house_pictures.h"
#include "engine/scene/scene.h"
#include "engine/ui/builder.h"
#include "engine/ui/rect_transform.h"
#include "game/services/ad_screens.h"
#include "game/services/ads_manager.h"

namespace Content::Services {

namespace {

using engine::ui::Rgb;
using engine::ui::TextAnchor;
using engine::ui::Ui;
namespace Anchor = engine::ui::Anchor;
namespace Theme = Kit::Theme;

/// The screen's banner manager: the banner's strip and the content it moves aside.
void BannerManager(engine::Scene& scene, const Ui& hud) {
    auto& manager = scene.CreateRoot("AdsManager").Add<Game::AdsManager>();
    manager.ActiveOnAwake = true;
    Ui strip = hud.Child("BannerArea").Place(Anchor::Top, {0, 0}, {0, 0}).ClickThrough();
    Ui offline = strip.Picture("OfflineAdsBanner", BannerLandSprite()).Fill().ClickThrough();
    auto& banner = offline.Object().Add<Game::OfflineAdsBanner>();
    banner.Land = BannerLandSprite();
    banner.Port = BannerPortSprite();
    offline.Object().SetActive(false);  // the house network draws its own banner
    manager.BannerPanel = strip.Rect();
    manager.MainPanel = hud.Child("BannerContent").Fill().ClickThrough().Rect();
}

/// A short cover before every seventh pickup's ad; it takes no input and lies beneath the modal panels.
void PickupCover(const Ui& hud) {
    Ui cover = hud.Panel("FullScreenAdCover", Rgb(0x070b16, 0.75f)).Fill().ClickThrough();
    cover.Label("Text", "Loading...", 56).Fill().Align(TextAnchor::MiddleCenter).ClickThrough();
    cover.Object().SetSiblingIndex(0);
    auto& controller = hud.Object().AddChild("FullScreenAdController").Add<Game::FullScreenAdController>();
    controller.Loading = cover.Object();
    cover.Object().SetActive(false);
}

}  // namespace

void BuildGameAds(engine::Scene& scene, engine::SceneObject& hud) {
    Ui game(hud);
    BannerManager(scene, game);
    PickupCover(game);
}

}  // namespace Content::Services
