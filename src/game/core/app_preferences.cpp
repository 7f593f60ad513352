/*
 * Forwards every call to the current platform's preference store, which is looked up afresh each
 * time, so this class keeps no state of its own.
 */
#include "game/core/app_preferences.h"

#include "engine/platform/platform.h"

namespace Game {

engine::Store& AppPreferences::StoreOf() { return engine::Platform::Current().Preferences(); }

std::string AppPreferences::GetString(const std::string& key, const std::string& fallback) {
    return StoreOf().GetString(key, fallback);
}
int32_t AppPreferences::GetInt(const std::string& key, int32_t fallback) {
    // The store's number is narrowed to 32 bits; anything put there through SetInt already fits.
    return static_cast<int32_t>(StoreOf().GetInt(key, fallback));
}
float AppPreferences::GetFloat(const std::string& key, float fallback) {
    return static_cast<float>(StoreOf().GetFloat(key, fallback));
}
bool AppPreferences::HasKey(const std::string& key) { return StoreOf().Has(key); }
size_t AppPreferences::KeyCount() { return StoreOf().Keys().size(); }
void AppPreferences::DeleteKey(const std::string& key) { StoreOf().Remove(key); }
// Like DeleteKey and the setters, this commits nothing itself: a caller that needs the change kept
// has to follow it with Save.
void AppPreferences::DeleteAll() { StoreOf().Clear(); }
void AppPreferences::SetString(const std::string& key, const std::string& value) { StoreOf().SetString(key, value); }
void AppPreferences::SetInt(const std::string& key, int32_t value) { StoreOf().SetInt(key, value); }
void AppPreferences::SetFloat(const std::string& key, float value) { StoreOf().SetFloat(key, value); }
void AppPreferences::Save() { StoreOf().Commit(); }

}  // namespace Game
