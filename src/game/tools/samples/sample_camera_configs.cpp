/*
 * Supplies the built-in values of the sample cameras. Each LoadDefault passes a maker to
 * AddSampleSets, which calls it three times with a different view offset and distance share, then
 * loads the file over the results. The key strings are the ones the camera modes look up, so both
 * sides must change together.
 */
#include "game/tools/samples/sample_camera_configs.h"

namespace Game::Character::Config {

namespace {
constexpr float kAimFov = -20;      ///< degrees the "Aim" set narrows the view by
constexpr float kSprintFov = 10;    ///< degrees the "Sprint" set widens it by
constexpr float kAimCloser = 0.6f;  ///< share of the distance the "Aim" set keeps
}  // namespace

void SampleConfig::AddSampleSets(const std::function<ParamSet(float fov, float closer)>& make) {
    AddSet("Default", make(0, 1));
    // For the RTS maker this gives a view of 60 - 20 = 40 degrees and a distance of 20 * 0.6 = 12,
    // inside its 8 to 40 range.
    AddSet("Aim", make(kAimFov, kAimCloser));
    AddSet("Sprint", make(kSprintFov, 1));
    // Comes after the sets are added, so that the file's values win over the built-in ones.
    Deserialize(DefaultConfigPath());
    // The qualified name calls the base version directly; a virtual call would enter the derived
    // LoadDefault again and recurse without end.
    Config::LoadDefault();
}

void RTSConfig::LoadDefault() {
    auto make = [](float fov, float closer) {
        ParamSet s;
        s.Set("FOV", Range(60 + fov, 20, 100));
        s.Set("Angle", Range(60, 10, 89));
        s.Set("Distance", Range(20 * closer, 8, 40));
        s.Set("PanSpeed", Range(15, 0, 100));
        s.Set("RotationSpeed", Range(90, 0, 360));
        s.Set("ZoomStep", Range(1, 0, 10));
        return s;
    };
    AddSampleSets(make);
}

void RPGConfig::LoadDefault() {
    auto make = [](float fov, float closer) {
        ParamSet s;
        s.Set("FOV", Range(60 + fov, 20, 100));
        s.Set("Angle", Range(50, 10, 89));
        // Even the "Aim" distance, 12 * 0.6 = 7.2, stays above the lower limit of 5.
        s.Set("Distance", Range(12 * closer, 5, 25));
        s.Set("TargetOffset", Vector3({0, 1, 0}));
        s.Set("RotationSpeed", Range(90, 0, 360));
        s.Set("ZoomStep", Range(1, 0, 10));
        return s;
    };
    AddSampleSets(make);
}

void OrbitConfig::LoadDefault() {
    auto make = [](float fov, float closer) {
        ParamSet s;
        s.Set("FOV", Range(60 + fov, 20, 100));
        // Positive angles look down, so the limit of -10 lets the camera sink a little below its
        // focus and look up.
        s.Set("Angle", Range(20, -10, 80));
        s.Set("Distance", Range(6 * closer, 2, 20));
        s.Set("PanSpeed", Range(3, 0, 20));
        s.Set("TargetOffset", Vector3({0, 1, 0}));
        s.Set("RotationSpeed", Range(90, 0, 360));
        s.Set("ZoomStep", Range(1, 0, 10));
        return s;
    };
    AddSampleSets(make);
}

void LookAtConfig::LoadDefault() {
    // The share of the distance is ignored because this camera stands still; "Aim" only narrows
    // the view.
    auto make = [](float fov, float) {
        ParamSet s;
        s.Set("FOV", Range(60 + fov, 20, 100));
        return s;
    };
    AddSampleSets(make);
}

void FPSConfig::LoadDefault() {
    auto make = [](float fov, float) {
        ParamSet s;
        s.Set("FOV", Range(70 + fov, 20, 100));
        // Used by the first-person mode as a limit in both directions, so the pitch runs from -85
        // to 85.
        s.Set("Angle", Range(85, 0, 89));
        s.Set("RotationSpeed", Range(120, 0, 360));
        return s;
    };
    AddSampleSets(make);
}

}  // namespace Game::Character::Config
