/*
 * Reads and writes two stored switches through BaseProfile, ads and privacy consent, and supplies
 * a random mini-game name and screen ratios.
 */
#include "game/services/ids_and_constants.h"

#include <array>

#include "engine/math/random.h"
#include "engine/ui/screen.h"
#include "game/core/base_profile.h"
#include "game/services/device_services.h"

namespace Game {

bool AdsProfiler::AdsEnabled() { return BaseProfile::ResolveValue<bool>(AdsEnabledKey, true); }
void AdsProfiler::SetAdsEnabled(bool enabled) { BaseProfile::StoreValue(enabled, AdsEnabledKey); }

bool IdsAndConstants::IsPrivacyAccepted() { return BaseProfile::ResolveValue<bool>("PPConfirmed", false); }
void IdsAndConstants::SetPrivacyAccepted(bool accepted) {
    BaseProfile::StoreValue(accepted, "PPConfirmed");
    // Called after the store, so the new answer can already be read, and for a refusal too.
    Tiverlund::Services::DeviceServices::PrivacyAnswered();
}

std::string IdsAndConstants::GetRandomMiniGame() {
    static constexpr std::array<const char*, 3> kNames{"LuckyWheel", "SlotMachine", "TreasureHunt"};
    // The bound 3 is the array's size and must change with it.
    return kNames[engine::Random::Shared().Range(0, 3)];
}

float ScreenUtils::ScaleRatio() {
    auto size = engine::ui::Screen::Size();
    // A 1920 x 1080 screen gives exactly 1.
    return (size.x + size.y) / 3000.0f;
}

float ScreenUtils::DpxRatio() { return 1.0f; }  // the desktop window tells no dpi

}  // namespace Game
