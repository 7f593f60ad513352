#include "game/services/ids_and_constants.h"

#include "game/core/base_profile.h"
#include "game/services/device_services.h"

namespace Game {

bool IdsAndConstants::IsPrivacyAccepted() { return BaseProfile::ResolveValue<bool>("PPConfirmed", false); }
void IdsAndConstants::SetPrivacyAccepted(bool accepted) {
    BaseProfile::StoreValue(accepted, "PPConfirmed");
    Tiverlund::Services::DeviceServices::PrivacyAnswered();
}

}  // namespace Game
