#pragma once
// The settings keys; a setting is stored under its value's name.
#include <cstdint>

namespace Game::GlobalComponent {

enum class SystemSettingsList : int32_t {
    QualityLevel = 0,
    FarClipPlane = 1,
    SoundVolume = 2,
    MusicVolume = 3,
    PerformanceDetected = 4,
};

const char* NameOf(SystemSettingsList setting);

}  // namespace Game::GlobalComponent
