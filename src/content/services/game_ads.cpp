#include "content/services/game_ads.h"

#include <utility>

#include "content/kit/ui/theme.h"
#include "content/screens/hud_layout.h"
#include "content/services/banner_area.h"
#include "engine/core/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/builder.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/hud/ui_game.h"
#include "game/services/ad_screens.h"
#include "game/services/ads_manager.h"
#include "game/services/frequent_interstitial.h"
#include "game/services/helpful_ads.h"

namespace Content::Services {

namespace {

using engine::ui::Rgb;
using engine::ui::TextAnchor;
using engine::ui::Ui;
namespace Anchor = engine::ui::Anchor;
namespace Theme = Kit::Theme;
namespace Help = Game::GlobalComponent::HelpfulAds;

constexpr float kHelpTimerLength = 120;          ///< s of game time between two offers
constexpr int kFreeGems = 5;                     ///< gems for a watched free-gems video
constexpr int kLocationMainMenu = 3;             ///< the ad location code of the way to the menu
constexpr engine::Vec2 kAdsDevColumn{400, 670};  ///< canvas units, as tall as the development panel
constexpr float kAdsDevRow = 110;                ///< canvas units
constexpr float kAdsDevFont = 30;                ///< canvas units: four long labels in a narrow column
constexpr int kAnnouncementCanvasOrder = 60;     ///< over the arcade games and the death screen, under the ads
constexpr char32_t kHourglassGlyph = 0xea5b;     ///< of the icon font
constexpr float kHourglassRoom = 96;             ///< canvas units left of the countdown's text

engine::ui::Button& ButtonOf(const Ui& ui) { return ui.Get<engine::ui::Button>(); }

template <class T>
T& Offer(engine::SceneObject& manager, const char* name, const char* message) {
    auto& offer = manager.AddChild(name).Add<T>();
    offer.Message = message;
    return offer;
}

/// The offers of help, one child each; the money offer three times, for the menu's kind and the two buttons.
void HelpManager(engine::Scene& scene) {
    auto& root = scene.CreateRoot("HelpfullAdsManager");
    root.Add<Help::HelpfullAdsManager>().HelpTimerLength = kHelpTimerLength;
    Offer<Help::HealingAds>(root, "Heal", "Your robot is going down. Watch a short video to repair it?");
    Offer<Help::TimeAds>(root, "Time", "Time is running out. Watch a short video for extra time?");
    Offer<Help::SecondBreathAds>(root, "Stamina", "Out of breath. Watch a short video to get your stamina back?");
    Offer<Help::RepairAds>(root, "VehicleRepair", "Your ride is wrecked. Watch a short video to repair it?");
    Offer<Help::AmmoAds>(root, "Ammo", "Out of ammunition. Watch a short video for a fresh clip?");
    // He is already up when it asks, and a refusal plays an ad: the question says both.
    Offer<Help::RessurectAds>(root, "Ressurect",
                              "You are back on your feet. Watch a short video? If not, a short ad plays.");
    Offer<Help::MoneyAds>(root, "Money", "Watch a short video for 300 coins?");
    Offer<Help::MoneyAds>(root, "FreeMoney", "Watch a short video for 300 free coins?").AdsType =
        Help::HelpfullAdsType::FreeMoney;
    auto& gems = Offer<Help::MoneyAds>(root, "FreeGems", "Watch a short video for 5 free gems?");
    gems.AdsType = Help::HelpfullAdsType::FreeGems;
    gems.ByGems = true;
    gems.AddedMoney = kFreeGems;
}

/// The free coins and gems right of the money counter: the plain one hides, the improved one greys out. Their managers
/// sit on the controls, outside the buttons they hide.
void FreeMoneyButtons(const Ui& controls) {
    namespace Layout = Screens::HudLayout;
    Ui coins = Theme::RoundButton(controls, "FreeMoneyButton", 0xe263, Layout::kFreeCoins.size.x, Theme::Amber);
    Layout::Place(coins, Layout::kFreeCoins);
    auto& plain = controls.Object().AddChild("FreeMoney").Add<Help::FreeMoneyManager>();
    plain.MoneyButton = coins.Object();
    ButtonOf(coins).OnClick.AddAuthored(plain, &Help::FreeMoneyManager::ButtonClick);
    coins.Object().SetActive(false);

    Ui gems = Theme::RoundButton(controls, "FreeGemsButton", Theme::Icons::Star, Layout::kFreeGems.size.x, Theme::Gem);
    Layout::Place(gems, Layout::kFreeGems);
    auto& improved = controls.Object().AddChild("FreeGems").Add<Help::FreeMoneyManagerImproved>();
    improved.ByGems = true;
    improved.MoneyButton = gems.Object();
    ButtonOf(gems).OnClick.AddAuthored(static_cast<Help::FreeMoneyManager&>(improved),
                                       &Help::FreeMoneyManager::ButtonClick);
}

/// The steady interstitial's announcement, below the tutorial hints and clear of the power buttons. It has a canvas
/// of its own, which the arcade games leave in sight as they hide the city's screen: their runs are announced too.
void Frequent(engine::Scene& scene) {
    Ui canvas = Ui::Canvas(scene, "FrequentAdCanvas", kAnnouncementCanvasOrder);
    Ui panel = Theme::Plate(canvas, "FrequentAdPanel").Place(Anchor::Top, {0, -500}, {720, 100}).ClickThrough();
    // The countdown's text blinks off between its numbers; the hourglass stays, so the plate never shows empty.
    panel.Icon("FrequentAdHourglass", kHourglassGlyph, 60).Place(Anchor::Left, {24, 0}, {64, 64}).ClickThrough();
    Ui text = panel.Label("Text", "", 44).Fill(10).Bold().Align(TextAnchor::MiddleCenter).ClickThrough();
    text.Rect().SetOffsets({kHourglassRoom, 10}, {-10, -10});
    auto& frequent = scene.CreateRoot("FrequentInterstitial").Add<Tiverlund::Ads::FrequentInterstitial>();
    frequent.panelToShow = panel.Object();
    frequent.text = text.Get<engine::ui::Text>();
    panel.Object().SetActive(false);
}

/// The pause panel wants the banner, shows the rectangle on its right and asks for an interstitial on the way to
/// the menu, as every back button to the menu does: once the player has said yes to leaving, so one who answers no
/// has not sat through an ad for nothing. Its opening asks for none: a player pauses to breathe or to
/// change a setting, and an ad at every Escape came on top of the steady rhythm and the quests' own. It carries no
/// plain rewarded video button: that video pays nothing, while its screen tells the player a reward was earned.
void PausePanel(const Ui& pause, Game::UI::UIGame* hud) {
    pause.Object().Add<Game::ShowBanner>();
    Ui rect = pause.Child("ReactBanner").Place(Anchor::Right, {-60, 0}, {600, 500}).ClickThrough();
    rect.Object().Add<Tiverlund::Ads::ReactBanner>();
    Ui space = pause.Child("BannerSpace").Place(Anchor::Top, {0, 0}, {0, 0}).ClickThrough();
    auto& room = space.Object().Add<Game::BannerSpaceObject>();
    room.rectTransform = space.Rect();
    auto* menu = pause.Object().Find("Buttons/MainMenu");
    if (menu && hud) {
        auto& toMenu = menu->Add<Game::ShowInterstitial>();
        toMenu.showOnButtonClick = true;
        hud->OnExitInMenu.Add(toMenu, [&toMenu] { toMenu.ShowInterstitialAd(kLocationMainMenu); });
    }
}

/// The achievements list and the settings open over the pause panel, which stays open: the rectangle, drawn above
/// every screen, steps aside while one covers it and comes back when it closes.
void OverThePausePanel(engine::SceneObject& hud) {
    for (const char* covering : {"AchievementsPanel", "SettingsPanel"})
        if (auto* panel = hud.Find(covering)) panel->Add<Tiverlund::Ads::ReactBannerHide>();
}

/// The pause menu's question opens over the rectangle, which is drawn above every screen and covered its No. The
/// question hides it and gives it back only if it was up and its panel is still open: a question asked over the
/// city must not bring it up there.
class RectangleStepsAside : public engine::Component {
protected:
    void OnEnable() override {
        m_hid = Tiverlund::Ads::ReactBanner::IsReactBannerVisible();
        if (m_hid) Tiverlund::Ads::ReactBanner::hideAd();
    }
    void OnDisable() override {
        if (!std::exchange(m_hid, false)) return;
        auto* engine = engine::Engine::TryCurrent();
        if (engine && engine->FindObjectOfType<Tiverlund::Ads::ReactBanner>())
            Tiverlund::Ads::ReactBanner::showAd(Tiverlund::Services::BannerPosition::Center, false);
    }

private:
    bool m_hid = false;
};

/// A conversation's skip button and the upgrades' points and back button sit in the top right corner, where the
/// banner shows: the banner steps aside while either is open and comes back when it closes. So it does for the
/// panels that dim the city (a question, the quest list, the full map, the daily bonus): a bright strip over a
/// dimmed screen reads as part of the panel, and covers the map's corner.
void DropsTheBanner(engine::SceneObject& panel) { panel.Add<Game::HideBanner>(); }

/// The shop drops the banner while open. It asks for no ad: an extra interstitial keeps no cool-down, so one at the
/// shop's door could follow straight on the quest's or the steady one.
void ShopPanel(engine::SceneObject& shop) { shop.Add<Game::HideBanner>(); }

/// A short cover before every seventh pickup's ad; it takes no input and lies beneath the modal panels.
void PickupCover(const Ui& hud) {
    Ui cover = hud.Panel("FullScreenAdCover", Rgb(0x070b16, 0.75f)).Fill().ClickThrough();
    cover.Label("Text", "Loading...", 56).Fill().Align(TextAnchor::MiddleCenter).ClickThrough();
    cover.Object().SetSiblingIndex(0);
    auto& controller = hud.Object().AddChild("FullScreenAdController").Add<Game::FullScreenAdController>();
    controller.Loading = cover.Object();
    cover.Object().SetActive(false);
}

/// The development panel's ad buttons, in a column beside it: readiness in their labels, the banner on and off.
void AdsDevButtons(engine::SceneObject& devPanel) {
    Ui column =
        Theme::Plate(Ui(devPanel), "AdsDevPanel").Place(Anchor::Right, {kAdsDevColumn.x + 10, 0}, kAdsDevColumn);
    auto& ads = column.Object().Add<Game::UseOfAds>();
    engine::Ref<Game::UseOfAds> use = ads;
    struct Row {
        const char* name;
        const char* label;
        void (Game::UseOfAds::*click)();
    };
    const Row rows[] = {{"AdsShowInterstitial", "ShowInterstitial", &Game::UseOfAds::ShowInterstitialClick},
                        {"AdsShowReward", "ShowReward, ", &Game::UseOfAds::ShowRewardClick},
                        {"AdsHideBanners", "Hide Banners", &Game::UseOfAds::HideBanners},
                        {"AdsShowBanner", "Show Banner", &Game::UseOfAds::ShowBanners}};
    float y = -20;
    for (const Row& row : rows) {
        Ui button = Theme::MenuButton(column, row.name, row.label, Theme::Blue, [use, click = row.click] {
            if (use) ((*use).*click)();
        });
        button.Place(Anchor::Top, {0, y}, {kAdsDevColumn.x - 40, kAdsDevRow});
        button.Find("Label").Get<engine::ui::Text>().FontSize = kAdsDevFont;
        y -= kAdsDevRow + 20;
    }
    ads.InterstitialLabel = column.Find("AdsShowInterstitial/Label").Get<engine::ui::Text>();
    ads.RewardLabel = column.Find("AdsShowReward/Label").Get<engine::ui::Text>();
}

}  // namespace

void BuildGameAds(engine::Scene& scene, engine::SceneObject& hud) {
    Ui game(hud);
    BuildBannerManager(scene, game, BannerStrip::Panel);
    PickupCover(game);
    HelpManager(scene);
    FreeMoneyButtons(game.Find("Controls"));
    Frequent(scene);
    if (auto* pause = hud.Find("PausePanel")) PausePanel(Ui(*pause), hud.Get<Game::UI::UIGame>());
    OverThePausePanel(hud);
    if (auto* question = hud.Find("YesNoPanel/Content")) question->Add<RectangleStepsAside>();
    if (auto* shop = hud.Find("Shop/ShopPanel")) ShopPanel(*shop);
    for (const char* panel :
         {"Dialog/DialogPanel", "UpgradePanel", "YesNoPanel/Content", "QuestPanel", "FullMap", "DailyBonusPanel"})
        if (auto* covered = hud.Find(panel)) DropsTheBanner(*covered);
    if (auto* dev = scene.Find("DevCanvas/DevPanel")) AdsDevButtons(*dev);
}

}  // namespace Content::Services
