/*
 * Keeps named ints in the platform's preferences or, without a platform, in an in-process map,
 * choosing anew on each call, so map values do not move over when a platform appears later.
 */
#include "game/player/profile_values.h"

#include <map>

#include "engine/core/engine.h"
#include "engine/platform/platform.h"

namespace Game::ProfileValues {

namespace {
// Goes before the key in the preferences but not in the map; changing it leaves values saved so
// far unread.
constexpr const char* kPrefix = "v1_3_";

// Without a platform (a bare engine in a test) values live for the run only.
std::map<std::string, int>& Memory() {
    static std::map<std::string, int>* values = [] {
        auto* m = new std::map<std::string, int>();
        engine::Engine::RegisterStaticReset([m] { m->clear(); });
        return m;
    }();
    return *values;
}
}  // namespace

int ResolveInt(const std::string& key, int fallback) {
    auto* platform = engine::Platform::TryCurrent();
    if (!platform) {
        // try_emplace leaves an existing value alone, so the fallback counts only on a key's first
        // read.
        auto [it, added] = Memory().try_emplace(key, fallback);
        return it->second;
    }
    auto& prefs = platform->Preferences();
    const std::string full = kPrefix + key;
    if (!prefs.Has(full)) {
        // Saved at once, so later calls get this value even when they pass another fallback.
        prefs.SetInt(full, fallback);
        prefs.Commit();
        return fallback;
    }
    return static_cast<int>(prefs.GetInt(full, fallback));
}

void StoreInt(int value, const std::string& key) {
    auto* platform = engine::Platform::TryCurrent();
    if (!platform) {
        Memory()[key] = value;
        return;
    }
    platform->Preferences().SetInt(kPrefix + key, value);
    platform->Preferences().Commit();
}

void ClearValue(const std::string& key) {
    auto* platform = engine::Platform::TryCurrent();
    if (!platform) {
        Memory().erase(key);
        return;
    }
    platform->Preferences().Remove(kPrefix + key);
}

}  // namespace Game::ProfileValues
