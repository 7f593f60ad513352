#pragma once
// What the ads plays share: a returning player on the house network, a data folder for a parameter file, and
// whether a control shows.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/ui/ui_query.h"
#include "game/player/player_info_manager.h"
#include "game/services/ad_service.h"
#include "play/harness/play.h"

namespace house {

inline bool Visible(const std::string& name) { return engine::ui::LocateControl(name).visible; }

inline constexpr const char* kAccepted = R"({"$content":true,"$type":"System.Boolean"})";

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

using Tiverlund::Services::AdFormat;
using Tiverlund::Services::LocalAdService;

/// The house network without the app-open ad, which would greet a returning player at the first scene.
inline LocalAdService::Script NoAppOpen() {
    LocalAdService::Script script;
    script.Unfilled = {AdFormat::AppOpen};
    return script;
}

/// A returning player on the house network; `parameters` become the remote parameter file of `folder`.
inline play::PlayOptions HouseAds(LocalAdService::Script script = NoAppOpen(), const Folder* folder = nullptr,
                                  const std::string& parameters = "") {
    play::PlayOptions o = play::NewPlayer();
    o.ads = script;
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

inline int Money() { return Game::PlayerInfoManager::Money(); }
inline int Gems() { return Game::PlayerInfoManager::Gems(); }

}  // namespace house
