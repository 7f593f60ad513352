/*
 * Turns the phone's country code into an ad tier by looking it up in two comma-separated remote
 * lists. The country is kept once found, but the lists are read at each call, so the tier can
 * follow a configuration change.
 */
#include "game/services/ads_utilties.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "game/services/device_services.h"
#include "game/services/remote_config_manager.h"

namespace Tiverlund::Ads::AdNetworks {

namespace {
std::string Lower(std::string text) {
    // The unsigned char matters: std::tolower is undefined for negative values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
}  // namespace

std::string AdsUtilties::GetCountryCode() {
    // An empty answer leaves the field empty, so the phone is asked again next time.
    if (strCountry.empty()) {
        auto& phone = Services::DeviceServices::Phone();
        strCountry = phone.SimCountry();
        if (strCountry.empty()) strCountry = phone.NetworkCountry();
    }
    return Lower(strCountry);
}

int AdsUtilties::GetContryGroup() {
    using RemoteData::RemoteConfigManager;
    using RemoteData::RemoteConfigParameterName;
    auto code = GetCountryCode();
    if (code.empty()) return None;
    auto& remote = RemoteConfigManager::Instance();
    int group =
        doesHaveCountrie(code, remote.GetStringValue(RemoteConfigParameterName::T1Countries)) ? FirstTier : None;
    if (doesHaveCountrie(code, remote.GetStringValue(RemoteConfigParameterName::T2Countries))) group = SecondTier;
    return group;
}

// Parts are not trimmed or lower-cased: "us,ca" matches "ca", while "us, ca" holds " ca" and does
// not.
bool AdsUtilties::doesHaveCountrie(const std::string& deviceCountrie, const std::string& listCountries) {
    std::istringstream parts(listCountries);
    for (std::string part; std::getline(parts, part, ',');)
        if (part == deviceCountrie) return true;
    return false;
}

}  // namespace Tiverlund::Ads::AdNetworks
