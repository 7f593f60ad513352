// The ads as a player meets them on the house network: the banner, the steady interstitial and its timing from a
// parameter file, the offers of help watched, skipped and refused, and the privacy answer that ads wait for.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_query.h"
#include "game/player/player_info_manager.h"
#include "play/harness/play.h"

using play::Play;

namespace {

bool Visible(const std::string& name) { return engine::ui::LocateControl(name).visible; }

constexpr const char* kAccepted = R"({"$content":true,"$type":"System.Boolean"})";

/// A data folder of the play's own, so a parameter file can lie there before the start.
struct Folder {
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "skywarden-ads-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~Folder() {
        if (!::testing::Test::HasFailure()) std::filesystem::remove_all(path);
    }
    std::string path;
};

/// A returning player on the house network; `parameters` become the remote parameter file.
play::PlayOptions HouseAds(const Folder* folder = nullptr, const std::string& parameters = "") {
    play::PlayOptions o = play::NewPlayer();
    o.ads = Tiverlund::Services::LocalAdService::Script{};
    if (folder) {
        o.dataDir = folder->path;
        std::ofstream(folder->path + "/remote_parameters.json") << parameters;
    }
    auto accept = o.arrange;
    o.arrange = [accept](engine::Store& prefs, engine::Store& settings) {
        if (accept) accept(prefs, settings);
        prefs.SetString("v1_3_PPConfirmed", kAccepted);
        prefs.SetString("v1_3_PerformanceDetected", kAccepted);
    };
    return o;
}

/// Every visible button of the game whose screen rectangle meets `area`.
std::vector<std::string> ButtonsUnder(Play& p, const engine::ui::Rect& area) {
    std::vector<std::string> hit;
    for (auto* button : p.Engine().FindObjectsOfType<engine::ui::Button>()) {
        auto* rect = button->Owner().Get<engine::ui::RectTransform>();
        if (!rect || !Visible(button->Owner().Name())) continue;
        auto r = rect->ScreenRect();
        const bool meets =
            r.min.x < area.Max().x && area.min.x < r.Max().x && r.min.y < area.Max().y && area.min.y < r.Max().y;
        if (meets) hit.push_back(button->Owner().Name());
    }
    return hit;
}

}  // namespace

TEST(AdsPlay, TheBannerComesFiveSecondsIntoTheCityCoversNoControlAndLeavesWithTheShop) {
    Play p(HouseAds());
    ASSERT_TRUE(play::EnterCity(p)) << p.Describe();
    EXPECT_FALSE(Visible("HouseBanner"));
    ASSERT_TRUE(p.Until(8, [] { return Visible("HouseBanner"); })) << p.Describe();
    p.Picture("ads_banner");
    auto* banner = p.Engine().PersistentScene().Find("AdsCanvas/HouseBanner");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(ButtonsUnder(p, banner->Get<engine::ui::RectTransform>()->ScreenRect()), std::vector<std::string>{});

    ASSERT_TRUE(p.Tap("ShopButton"));
    ASSERT_TRUE(p.Until(2, [] { return !Visible("HouseBanner"); })) << "the shop drops the banner";
}
