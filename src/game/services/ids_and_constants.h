#pragma once
// Stored switches of the services layer.
namespace Game {

class IdsAndConstants {
public:
    /// The stored "PPConfirmed", false when absent; setting it stores it at once.
    static bool IsPrivacyAccepted();
    static void SetPrivacyAccepted(bool accepted);
};

}  // namespace Game
