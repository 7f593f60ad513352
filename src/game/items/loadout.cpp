/*
 * Translates between equipment slots and the string keys of the stored record, and sets up an
 * empty loadout. Body slots go through one table that serves the constructor and both lookup
 * directions, so they cannot disagree. Weapon keys are built from a prefix and an index instead.
 */
#include "game/items/loadout.h"

#include <charconv>
#include <utility>

namespace Game::Shop {

using Items::SkinSlot;

namespace {
// These keys end up in the stored record, so changing one cuts existing records off from their
// item. Some differ from the slot's name: Thighs is "UpperLegsID" and Shins is "LowerLegsID".
const std::vector<std::pair<SkinSlot, std::string>>& SkinKeys() {
    static const std::vector<std::pair<SkinSlot, std::string>> keys = {
        {SkinSlot::Head, "HeadID"},
        {SkinSlot::Face, "FaceID"},
        {SkinSlot::Body, "BodyID"},
        {SkinSlot::Arms, "ArmsID"},
        {SkinSlot::Forearms, "ForearmsID"},
        {SkinSlot::Hands, "HandsID"},
        {SkinSlot::Thighs, "UpperLegsID"},
        {SkinSlot::Shins, "LowerLegsID"},
        {SkinSlot::Foots, "FootsID"},
        {SkinSlot::Hat, "HatID"},
        {SkinSlot::Glass, "GlassID"},
        {SkinSlot::Mask, "MaskID"},
        {SkinSlot::LeftBracelet, "LeftBraceletID"},
        {SkinSlot::RightBracelet, "RightBraceletID"},
        {SkinSlot::LeftHuckle, "LeftHuckleID"},
        {SkinSlot::RightHuckle, "RightHuckleID"},
        {SkinSlot::LeftPalm, "LeftPalmID"},
        {SkinSlot::RightPalm, "RightPalmID"},
        {SkinSlot::LeftToe, "LeftToeID"},
        {SkinSlot::RightToe, "RightToeID"},
        {SkinSlot::ExternalBody, "ExternalBodyID"},
        {SkinSlot::ExternalForearms, "ExternalForearmsID"},
        {SkinSlot::ExternalFoots, "ExternalFootsID"},
    };
    return keys;
}
}  // namespace

// Weapons starts without entries, while Skin gets a 0 for each key in the table.
Loadout::Loadout() : ActiveSuperpowers(ActiveSlots, 0), PasiveSuperpowers(PasiveSlots, 0) {
    for (const auto& [slot, key] : SkinKeys()) Skin.Set(key, 0);
}

std::string Loadout::KeyFromWeaponSlot(int slot) { return WeaponsKeyPrefix + std::to_string(slot); }

std::optional<int> Loadout::WeaponSlotFromKey(const std::string& key) {
    const std::string prefix = WeaponsKeyPrefix;
    if (key.rfind(prefix, 0) != 0 || key.size() == prefix.size()) return std::nullopt;
    int slot = 0;
    const char* first = key.data() + prefix.size();
    const char* last = key.data() + key.size();
    auto [end, error] = std::from_chars(first, last, slot, fromBase);
    // The number must reach the end of the key: "WeaponSlot2" gives 2, but "WeaponSlot2a" stops
    // early and gives none, as does an index too large for int.
    if (error != std::errc{} || end != last) return std::nullopt;
    return slot;
}

const std::string& Loadout::KeyFromSkinSlot(SkinSlot slot) {
    // The function returns a reference, so the answer for a slot outside the table needs a string
    // that outlives the call.
    static const std::string none;
    for (const auto& [s, key] : SkinKeys())
        if (s == slot) return key;
    return none;
}

std::optional<SkinSlot> Loadout::SkinSlotFromKey(const std::string& key) {
    for (const auto& [s, k] : SkinKeys())
        if (k == key) return s;
    return std::nullopt;
}

}  // namespace Game::Shop
