#pragma once
// The ads layer's stored switches and screen measures, shared with game code.
#include <string>

namespace Game {

/// The stored switch of all ads.
class AdsProfiler {
public:
    static constexpr const char* AdsEnabledKey = "AdsEnabled";
    /// The stored "AdsEnabled", true when absent.
    static bool AdsEnabled();
    static void SetAdsEnabled(bool enabled);
};

class IdsAndConstants {
public:
    static bool AdsEnabled() { return AdsProfiler::AdsEnabled(); }
    static void SetAdsEnabled(bool enabled) { AdsProfiler::SetAdsEnabled(enabled); }
    /// The stored "PPConfirmed", false when absent; setting it stores it at once.
    static bool IsPrivacyAccepted();
    static void SetPrivacyAccepted(bool accepted);
    /// The code of the place that asks for the next interstitial; some codes take the special ad unit.
    static inline int adSpecialLocation = -1;
    /// One of the three mini-game scene names, each a third of the time.
    static std::string GetRandomMiniGame();
};

class ScreenUtils {
public:
    /// (height + width) / 3000 of the screen in pixels.
    static float ScaleRatio();
    /// Dots per inch / 160; 1 where the screen tells no dpi.
    static float DpxRatio();
};

}  // namespace Game
