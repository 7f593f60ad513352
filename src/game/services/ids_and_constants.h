#pragma once
// Stored switches of the services layer.
namespace Game {

class IdsAndConstants {
public:
    /// The stored "PPConfirmed", false when absent; setting it stores it at once.
    static bool IsPrivacyAccepted();
    static void SetPrivacyAccepted(bool accepted);
    /// The location code of the interstitial about to be asked for; some codes take the special ad unit.
    static inline int adSpecialLocation = 0;
};

}  // namespace Game
