#include "content/services/ads_objects.h"

#include <string>

#include "content/kit/ui/theme.h"
#include "content/services/house_pictures.h"
#include "engine/core/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/builder.h"
#include "engine/ui/button.h"
#include "engine/ui/covering_screen.h"
#include "engine/ui/text.h"
#include "game/services/ad_screens.h"
#include "game/services/admob_open_app_ad.h"
#include "game/services/ads_controller.h"

namespace Content::Services {

namespace {

using engine::Vec2;
using engine::ui::Rgb;
using engine::ui::TextAnchor;
using engine::ui::Ui;
namespace Anchor = engine::ui::Anchor;
namespace Theme = Kit::Theme;

constexpr int kAdsCanvasOrder = 100;      ///< over every other canvas, the development panel's too
constexpr Vec2 kBannerSize{540, 80};      ///< canvas units
constexpr Vec2 kRectangleSize{600, 500};  ///< canvas units

engine::ui::Button& ButtonOf(const Ui& ui) { return ui.Get<engine::ui::Button>(); }

/// The poster, a title and a line, and the close button in the top right corner.
Ui Screen(const Ui& parent, const std::string& name, const std::string& title, const std::string& line,
          const std::string& closeName, const std::string& closeLabel) {
    Ui screen = parent.Panel(name, Rgb(0x070b16, 0.98f)).Fill();
    screen.Object().Add<engine::ui::CoveringScreen>();  // the game stands still behind a full-screen ad
    screen.Picture("Poster", PosterSprite()).Place(Anchor::Center, {0, 60}, {1600, 800});
    screen.Label("Title", title, 84).Place(Anchor::Top, {0, -60}, {1500, 120}).Bold().Align(TextAnchor::MiddleCenter);
    screen.Label("Line", line, 42)
        .Place(Anchor::Bottom, {0, 95}, {1500, 90})  // below the poster: muted type over lit windows is lost
        .Align(TextAnchor::MiddleCenter)
        .TextColor(Theme::Color(Theme::Muted));
    screen.Label("AdMark", "House ad", 32)
        .Place(Anchor::TopLeft, {30, -24}, {300, 40})
        .TextColor(Theme::Color(Theme::Amber));
    // Escape closes it as it closes every other screen; until the button shows, the key does nothing.
    Theme::MenuButton(screen, closeName, closeLabel, 0x1f2a3c)
        .Place(Anchor::TopRight, {-40, -30}, {260, 96})
        .Key(engine::Key::Escape);
    return screen;
}

void Interstitial(const Ui& screens, Game::HouseAdScreens& house) {
    Ui screen = Screen(screens, "HouseInterstitial", "Skywarden Pit League",
                       "Every night under the old hall: waves, survival and the prize wheel.", "AdClose", "Close");
    auto& ad = screen.Object().Add<Game::OfflineAdsFullscreen>();
    ad.CloseButton = screen.Find("AdClose").Object();
    ButtonOf(screen.Find("AdClose"))
        .OnClick.AddAuthored(static_cast<Game::OfflineAdsFullscreen&>(ad),
                             &Game::OfflineAdsFullscreen::CloseButtonClick);
    house.Interstitial = ad;
    screen.Object().SetActive(false);
}

void AppOpen(const Ui& screens, Game::HouseAdScreens& house) {
    // The game has no web page to send a tap to: the welcome is a picture and its Continue button. It leads to
    // the menu, not into the city, so it is not called Play.
    Ui screen = Screen(screens, "HouseAppOpen", "Welcome to Skywarden", "The city kept the lights on for you.",
                       "AppOpenClose", "Continue");
    auto& ad = screen.Object().Add<Game::ExternalLinkFullscreen>();
    ad.CloseButton = screen.Find("AppOpenClose").Object();
    ButtonOf(screen.Find("AppOpenClose"))
        .OnClick.AddAuthored(static_cast<Game::OfflineAdsFullscreen&>(ad),
                             &Game::OfflineAdsFullscreen::CloseButtonClick);
    house.AppOpen = ad;
    screen.Object().SetActive(false);
}

void Rewarded(const Ui& screens, Game::HouseAdScreens& house) {
    Ui screen = Screen(screens, "HouseRewarded", "A word from the city", "Stay for the whole clip to earn your reward.",
                       "AdCollect", "Collect");
    Theme::MenuButton(screen, "AdSkip", "Skip", 0x1f2a3c)
        .Place(Anchor::TopRight, {-40, -30}, {260, 96})
        .Key(engine::Key::Escape);
    Ui count = screen.Label("CountDown", "", 44)
                   .Place(Anchor::Bottom, {0, 60}, {800, 70})
                   .Bold()
                   .Align(TextAnchor::MiddleCenter)
                   .TextColor(Theme::Color(Theme::Amber));
    auto& ad = screen.Object().Add<Game::HouseRewardedFullscreen>();
    ad.CloseButton = screen.Find("AdCollect").Object();
    ad.SkipButton = screen.Find("AdSkip").Object();
    ad.CountDown = count.Get<engine::ui::Text>();
    for (const char* name : {"AdCollect", "AdSkip"})
        ButtonOf(screen.Find(name))
            .OnClick.AddAuthored(static_cast<Game::OfflineAdsFullscreen&>(ad),
                                 &Game::OfflineAdsFullscreen::CloseButtonClick);
    house.Rewarded = ad;
    screen.Object().SetActive(false);
}

/// The banner sits in the strip above the power buttons of the top right corner: no control lies there.
void Banners(const Ui& canvas, Game::HouseAdScreens& house) {
    Ui banner = canvas.Picture("HouseBanner", BannerLandSprite()).Place(Anchor::TopRight, {-8, -4}, kBannerSize);
    banner.Label("Text", "Pit League - tonight", 34).Fill().Bold().Align(TextAnchor::MiddleCenter);
    auto& offline = banner.Object().Add<Game::OfflineAdsBanner>();
    offline.Land = BannerLandSprite();
    offline.Port = BannerPortSprite();
    banner.ClickThrough();
    house.Banner = banner.Object();

    Ui rectangle = canvas.Picture("HouseRectangle", PosterSprite()).Place(Anchor::Right, {-60, 0}, kRectangleSize);
    rectangle.Label("Text", "The arena is open", 40)
        .Place(Anchor::Bottom, {0, 20}, {560, 60})
        .Bold()
        .Align(TextAnchor::MiddleCenter);
    rectangle.ClickThrough();
    house.Rectangle = rectangle.Object();
    banner.Object().SetActive(false);
    rectangle.Object().SetActive(false);
}

}  // namespace

engine::SceneObject& BuildAdsObjects(engine::Scene& scene) {
    Ui canvas = Ui::Canvas(scene, "AdsCanvas", kAdsCanvasOrder);
    canvas.Object().Add<Game::AdsPrefabController>();
    canvas.Object().AddChild("AdsController").Add<Tiverlund::Ads::AdsController>();
    auto& house = canvas.Object().Add<Game::HouseAdScreens>();
    Banners(canvas, house);  // first, so a full-screen ad draws over them
    Ui screens = canvas.Child("HouseAds").Fill();
    house.Screens = screens.Object();
    Interstitial(screens, house);
    AppOpen(screens, house);
    Rewarded(screens, house);
    return canvas.Object();
}

void BuildOpenAppAd(engine::Scene& scene) {
    Ui canvas = Ui::Canvas(scene, "OpenAppAd", kAdsCanvasOrder - 1);
    auto& resume = canvas.Object().Add<Tiverlund::Ads::AdNetworks::AdmobOpenAppAd>();
    Ui overlay = canvas.Panel("Overlay", Rgb(0x070b16, 0.9f)).Fill();
    overlay.Label("Text", "Back to the city...", 56).Fill().Align(TextAnchor::MiddleCenter);
    overlay.Object().Add<engine::ui::Button>().OnClick.AddAuthored(
        resume, &Tiverlund::Ads::AdNetworks::AdmobOpenAppAd::Button_Action);
    overlay.Object().SetActive(false);
}

}  // namespace Content::Services
