#pragma once
// The bridge to the device's preferences store: texts, 32-bit integers and floats under keys as given.
// Puts are visible at once; Save commits them without waiting for the disk.
#include <cstdint>
#include <string>

namespace engine {
class Store;
}

namespace Game {

class AppPreferences {
public:
    static std::string GetString(const std::string& key, const std::string& fallback = {});
    static int32_t GetInt(const std::string& key, int32_t fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static bool HasKey(const std::string& key);
    /// How many keys the store holds.
    static size_t KeyCount();
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int32_t value);
    static void SetFloat(const std::string& key, float value);
    /// Commits the pending puts and removals.
    static void Save();

private:
    static engine::Store& StoreOf();
};

}  // namespace Game
