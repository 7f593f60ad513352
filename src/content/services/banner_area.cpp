/*
 * Gives a canvas a top strip with the offline banner picture in it and a full-size content
 * rectangle, then hands both rectangles to a new AdsManager.
 */
#include "content/services/banner_area.h"

#include "content/services/house_pictures.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/builder.h"
#include "engine/ui/rect_transform.h"
#include "game/services/ad_screens.h"
#include "game/services/ads_manager.h"

namespace Content::Services {

void BuildBannerManager(engine::Scene& scene, const engine::ui::Ui& canvas, BannerStrip kind) {
    namespace Anchor = engine::ui::Anchor;
    auto& manager = scene.CreateRoot("AdsManager").Add<Game::AdsManager>();
    manager.ActiveOnAwake = true;
    // Starts at zero size; the picture inside fills it, so it takes whatever size the strip is
    // given later.
    engine::ui::Ui strip = canvas.Child("BannerArea").Place(Anchor::Top, {0, 0}, {0, 0}).ClickThrough();
    if (kind == BannerStrip::Panel) strip.Object().Add<Game::BannerPanel>().rectTransform = strip.Rect();
    engine::ui::Ui offline = strip.Picture("OfflineAdsBanner", BannerLandSprite()).Fill().ClickThrough();
    auto& banner = offline.Object().Add<Game::OfflineAdsBanner>();
    banner.Land = BannerLandSprite();
    banner.Port = BannerPortSprite();
    offline.Object().SetActive(false);  // the house network draws its own banner
    manager.BannerPanel = strip.Rect();
    // Covers the whole canvas, so without click-through it could take presses meant for the
    // controls beneath.
    manager.MainPanel = canvas.Child("BannerContent").Fill().ClickThrough().Rect();
}

}  // namespace Content::Services
