// The ads as pictures at the large and the small window: the welcome ad, the banner, an interstitial and an offer
// of help. Every line on them fits its box, stays on screen and is large enough to read.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "game/hud/universal_yes_no_panel.h"
#include "game/services/ads_manager.h"
#include "play/harness/play.h"
#include "play/services/house_ads.h"

using namespace house;
using play::Play;

namespace {

constexpr float kSmallestReadable = 12;  ///< pixels of type height

const engine::Vec2i kSizes[] = {{1280, 720}, {800, 480}};

std::string Named(const std::string& what, engine::Vec2i size) {
    return what + "_" + std::to_string(size.x) + "x" + std::to_string(size.y);
}

/// Every shown line under `root` fits its box, lies on the screen and reads at the window's size.
void ExpectReadable(const engine::SceneObject* root) {
    ASSERT_NE(root, nullptr);
    const std::string screen = root->Name();
    const engine::Vec2 window = engine::ui::Screen::Size();
    for (auto* text : root->GetAllInChildren<engine::ui::Text>()) {
        // The keys' small labels on the buttons are the controls' own hints, not the ad's lines.
        if (text->GetText().empty() || (text->Owner().Parent() && text->Owner().Parent()->Name() == "KeyHint"))
            continue;
        const auto r = engine::ui::RectOf(text->Owner()).ScreenRect();
        const std::string where = screen + " " + text->Owner().Name() + " \"" + text->GetText() + "\"";
        EXPECT_GE(r.min.x, -1) << where;
        EXPECT_GE(r.min.y, -1) << where;
        EXPECT_LE(r.Max().x, window.x + 1) << where;
        EXPECT_LE(r.Max().y, window.y + 1) << where;
        const float scale = r.size.y / engine::ui::RectOf(text->Owner()).Size().y;
        EXPECT_GE(text->FontSize * scale, kSmallestReadable) << where;
        EXPECT_LE(text->PreferredHeight(), engine::ui::RectOf(text->Owner()).Size().y + 1) << where << " overflows";
    }
}

}  // namespace

TEST(AdsPictures, TheWelcomeAdReadsAtBothSizes) {
    for (engine::Vec2i size : kSizes) {
        play::PlayOptions o;  // a first run: the welcome ad follows the privacy answer
        o.ads = LocalAdService::Script{};
        o.size = size;
        Play p(o);
        ASSERT_TRUE(p.Until(5, [] { return Visible("AcceptButton"); })) << p.Describe();
        p.Seconds(8);  // the welcome ad loads meanwhile
        ASSERT_TRUE(p.Tap("AcceptButton"));
        ASSERT_TRUE(p.Until(2, [] { return Visible("HouseAppOpen"); })) << p.Describe();
        ASSERT_TRUE(p.Until(6, [] { return Visible("AppOpenClose"); }));
        p.Picture(Named("ads_welcome", size));
        ExpectReadable(p.Engine().PersistentScene().Find("AdsCanvas/HouseAds/HouseAppOpen"));
    }
}

TEST(AdsPictures, TheBannerAnInterstitialAndAnOfferReadAtBothSizes) {
    for (engine::Vec2i size : kSizes) {
        play::PlayOptions o = HouseAds();
        o.size = size;
        Play p(o);
        ASSERT_TRUE(play::EnterCity(p)) << p.Describe();
        ASSERT_TRUE(p.Until(8, [] { return Visible("HouseBanner"); })) << p.Describe();
        p.Picture(Named("ads_banner", size));
        ExpectReadable(p.Engine().PersistentScene().Find("AdsCanvas/HouseBanner"));

        ASSERT_TRUE(p.Until(6, [] { return Visible("FreeMoneyButton"); })) << p.Describe();
        ASSERT_TRUE(p.Tap("FreeMoneyButton"));
        ASSERT_TRUE(p.Until(1, [] { return Visible("Yes"); }));
        p.Picture(Named("ads_offer", size));
        auto* question = p.Engine().FindObjectOfType<Game::UI::UniversalYesNoPanel>();
        ExpectReadable(question ? &question->Owner() : nullptr);
        ASSERT_TRUE(p.Tap("No"));

        p.Frames(2);
        Game::AdsManager::ShowFullscreenAd();
        ASSERT_TRUE(p.Until(1, [] { return Visible("HouseInterstitial"); })) << p.Describe();
        ASSERT_TRUE(p.Until(6, [] { return Visible("AdClose"); }));
        p.Picture(Named("ads_interstitial", size));
        ExpectReadable(p.Engine().PersistentScene().Find("AdsCanvas/HouseAds/HouseInterstitial"));
    }
}
