/*
 * Maps named values to prefixed preference entries. The header's templates read through Parse and
 * then convert the JSON to the wanted type, while arrays depend on a separate "Length" entry that
 * StoredLength checks before anything loops over it. The volume accessors build their keys with
 * NameOf, so a getter and its setter meet on the same entry.
 */
#include "game/core/base_profile.h"

#include "engine/core/log.h"
#include "game/core/new_game_reset.h"
#include "game/core/system_settings_list.h"

namespace Game {

std::optional<GlobalComponent::JsonValue> BaseProfile::Parse(const std::string& key) {
    return GlobalComponent::ParseJson(AppPreferences::GetString(FullKey(key)));
}

int32_t BaseProfile::StoredLength(const std::string& key) {
    // Asking for an array that was never stored writes a length of 0, as ResolveValue stores its
    // default. With 40 keys in the store a length of 41 is logged and read as 0; a negative one is
    // returned as it is, and the callers treat it as empty.
    const int32_t n = ResolveValue<int32_t>(key + "Length", 0);
    // No array has more elements than the store has keys: such a length is damage, and reading or clearing
    // that many elements would not end.
    if (n > 0 && static_cast<size_t>(n) > AppPreferences::KeyCount()) {
        engine::Log::Error("BaseProfile: Error loading value with key = {}", FullKey(key + "Length"));
        return 0;
    }
    return n;
}

void BaseProfile::ClearArray(const std::string& key) {
    int32_t n = StoredLength(key);
    // A length judged damaged arrives here as 0, so neither its entry nor the elements are
    // touched.
    if (n <= 0) return;
    for (int32_t i = 0; i < n; ++i) AppPreferences::DeleteKey(FullKey(key + std::to_string(i)));
    StoreValue(int32_t{0}, key + "Length");
}

void BaseProfile::ClearValue(const std::string& key) { AppPreferences::DeleteKey(FullKey(key)); }
bool BaseProfile::HasKey(const std::string& key) { return AppPreferences::HasKey(FullKey(key)); }
void BaseProfile::ClearProfile() { AppPreferences::DeleteAll(); }
void BaseProfile::ClearBaseProfileWithoutSystemSettings() { NewGameReset::Run(); }

using GlobalComponent::NameOf;
using GlobalComponent::SystemSettingsList;

float BaseProfile::SoundVolume() {
    // Kept as a double, unlike the music volume, so the setter widens the float before storing it.
    return static_cast<float>(ResolveValue<double>(NameOf(SystemSettingsList::SoundVolume), 1.0));
}
void BaseProfile::SetSoundVolume(float volume) {
    StoreValue(static_cast<double>(volume), NameOf(SystemSettingsList::SoundVolume));
}
float BaseProfile::MusicVolume() { return ResolveValue<float>(NameOf(SystemSettingsList::MusicVolume), 1.0f); }
void BaseProfile::SetMusicVolume(float volume) { StoreValue(volume, NameOf(SystemSettingsList::MusicVolume)); }
bool BaseProfile::SkipTraining() { return ResolveValue<bool>("SkipTraining", false); }
void BaseProfile::SetSkipTraining(bool skip) { StoreValue(skip, "SkipTraining"); }

}  // namespace Game

namespace Game::GlobalComponent {

// These texts become part of the stored key: changing one leaves the old entry unread, and the
// getter falls back to its default.
const char* NameOf(SystemSettingsList setting) {
    switch (setting) {
        case SystemSettingsList::QualityLevel:
            return "QualityLevel";
        case SystemSettingsList::FarClipPlane:
            return "FarClipPlane";
        case SystemSettingsList::SoundVolume:
            return "SoundVolume";
        case SystemSettingsList::MusicVolume:
            return "MusicVolume";
        case SystemSettingsList::PerformanceDetected:
            return "PerformanceDetected";
    }
    return "";
}

}  // namespace Game::GlobalComponent
