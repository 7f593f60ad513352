#pragma once
// The record of each level: available or not, and its stars, in the save store.
#include <string>

namespace Game {

struct LevelInfo {
    int StarsCount = 0;
    bool IsAvailable = false;
};

class LevelsProfile {
public:
    static LevelInfo GetLevelInfo(int level);
    static void SetLevelInfo(int level, const LevelInfo& info);
    /// "LevelInfo_" + level + "_" + param.
    static std::string GetLevelId(int level, const std::string& param);
};

}  // namespace Game
