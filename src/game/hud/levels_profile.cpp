/*
 * Reads and writes a level's record as two separate values in the profile store, each under a key
 * built from the level number.
 */
#include "game/hud/levels_profile.h"

#include "game/core/base_profile.h"

namespace Game {

namespace {
constexpr const char* kAvailable = "LevelInfo.isAvaiable";
constexpr const char* kStars = "LevelInfo.StarsCount";
}  // namespace

// Level 3 with kStars gives "LevelInfo_3_LevelInfo.StarsCount". Saved records are found by this
// exact text, so changing any part of it orphans them.
std::string LevelsProfile::GetLevelId(int level, const std::string& param) {
    return "LevelInfo_" + std::to_string(level) + "_" + param;
}

LevelInfo LevelsProfile::GetLevelInfo(int level) {
    LevelInfo info;
    // A level never saved reads as unavailable with no stars.
    info.IsAvailable = BaseProfile::ResolveValue<bool>(GetLevelId(level, kAvailable), false);
    info.StarsCount = BaseProfile::ResolveValue<int32_t>(GetLevelId(level, kStars), 0);
    return info;
}

void LevelsProfile::SetLevelInfo(int level, const LevelInfo& info) {
    BaseProfile::StoreValue<bool>(info.IsAvailable, GetLevelId(level, kAvailable));
    BaseProfile::StoreValue<int32_t>(info.StarsCount, GetLevelId(level, kStars));
}

}  // namespace Game
