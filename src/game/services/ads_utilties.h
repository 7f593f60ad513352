#pragma once
// The player's country tier, which picks the ad units: 1 and 2 for the countries of the remote parameters'
// two lists, 0 for the rest and when the phone tells no country.
#include <string>

namespace Tiverlund::Ads::AdNetworks {

class AdsUtilties {
public:
    enum Group : int { None = 0, FirstTier = 1, SecondTier = 2 };

    /// The SIM's country, else the network's, in lower case; kept after the first ask.
    std::string GetCountryCode();
    /// A code in both lists is second tier.
    int GetContryGroup();
    /// Exact comparison with each comma-separated part.
    static bool doesHaveCountrie(const std::string& deviceCountrie, const std::string& listCountries);

private:
    std::string strCountry;
};

}  // namespace Tiverlund::Ads::AdNetworks
