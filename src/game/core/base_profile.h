#pragma once
// The save store: every value as typed JSON text under "v1_3_" + its name, committed at once; arrays as a
// length and one key per element.
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/core/app_preferences.h"
#include "game/core/pelko_serializier.h"

namespace Game {

class BaseProfile {
public:
    static constexpr const char* Prefix = "v1_3_";

    /// A value that is missing or unreadable where the caller cannot go on.
    class NullValueStoredExeption : public std::exception {
    public:
        const char* what() const noexcept override { return "BaseProfile: no stored value"; }
    };

    static std::string FullKey(const std::string& key) { return Prefix + key; }

    template <class T>
    static void StoreValue(const T& value, const std::string& key) {
        AppPreferences::SetString(FullKey(key), GlobalComponent::PelkoSerializier::JSONSerialize(value));
        AppPreferences::Save();
    }

    /// The stored value, or the default, which is then stored: a missing or unreadable value heals itself.
    template <class T>
    static T ResolveValue(const std::string& key, const T& fallback) {
        if (auto v = Read<T>(key)) return std::move(*v);
        StoreValue(fallback, key);
        return fallback;
    }

    /// The stored value or the kind's empty value; writes nothing. Unparsable text is logged.
    template <class T>
    static T ResolveValueWitoutDefault(const std::string& key) {
        auto parsed = Parse(key);
        if (!parsed) engine::Log::Error("BaseProfile: Error loading value with key = {}", FullKey(key));
        T value{};
        if (parsed && !GlobalComponent::json::ReadTop(*parsed, value)) value = T{};
        return value;
    }

    /// Raises NullValueStoredExeption for a missing, malformed or empty value.
    template <class T>
    static T GetValue(const std::string& key) {
        if (auto v = Read<T>(key)) return std::move(*v);
        throw NullValueStoredExeption();
    }

    /// A plain value converted to T: numbers between kinds (half to even), flags as 1 or 0, texts of numbers.
    template <class T>
    static std::optional<T> To(const GlobalComponent::JsonValue& plain) {
        return GlobalComponent::json::Convert<T>(plain);
    }

    template <class T>
    static void StoreArray(const std::vector<T>& values, const std::string& key) {
        StoreValue(static_cast<int32_t>(values.size()), key + "Length");
        for (size_t i = 0; i < values.size(); ++i)
            StoreValue(static_cast<const T&>(values[i]), key + std::to_string(i));
    }

    /// Nothing when the array is missing or empty; a missing element takes the kind's empty value.
    template <class T>
    static std::optional<std::vector<T>> ResolveArray(const std::string& key) {
        int32_t n = StoredLength(key);
        if (n <= 0) return std::nullopt;  // a negative length reads as no array
        std::vector<T> out;
        out.reserve(n);
        for (int32_t i = 0; i < n; ++i) out.push_back(ResolveValueWitoutDefault<T>(key + std::to_string(i)));
        return out;
    }

    template <class T>
    static void StoreLastElementOfArray(const T& value, const std::string& key) {
        int32_t n = std::max(0, StoredLength(key));
        StoreValue(n + 1, key + "Length");
        StoreValue(value, key + std::to_string(n));
    }

    /// Removes the elements and stores a length of 0, whose commit carries the removals.
    static void ClearArray(const std::string& key);
    /// Removes the value without a commit.
    static void ClearValue(const std::string& key);
    static bool HasKey(const std::string& key);
    /// Every key of the store, settings and unprefixed ones included.
    static void ClearProfile();
    /// A new game: the player's progress goes, settings and world progress stay.
    static void ClearBaseProfileWithoutSystemSettings();

    static float SoundVolume();
    static void SetSoundVolume(float volume);
    static float MusicVolume();
    static void SetMusicVolume(float volume);
    static bool SkipTraining();
    static void SetSkipTraining(bool skip);

    /// The stored value; nothing when it is missing or unreadable. Writes nothing.
    template <class T>
    static std::optional<T> Read(const std::string& key) {
        auto parsed = Parse(key);
        if (!parsed) return std::nullopt;
        T value{};
        if (parsed->IsNull() || !GlobalComponent::json::ReadTop(*parsed, value)) return std::nullopt;
        return value;
    }

private:
    static std::optional<GlobalComponent::JsonValue> Parse(const std::string& key);
    static int32_t StoredLength(const std::string& key);
};

}  // namespace Game
