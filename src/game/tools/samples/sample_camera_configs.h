#pragma once
// The parameter sets of the sample camera modes: "Default", a closer "Aim" and a wider "Sprint" for each, so that
// a camera event or the demo player's sprint changes the view in every mode as it does in the third person one.
#include <functional>

#include "game/camera/config.h"

namespace Game::Character::Config {

/// Builds the three sets from one maker, then merges the data folder's file over them.
class SampleConfig : public Config {
protected:
    /// `make` gets the field of view to add (degrees) and the share of the distance to keep.
    void AddSampleSets(const std::function<ParamSet(float fov, float closer)>& make);
};

/// Angle: degrees looking down; Distance: start, with the zoom's limits as its range.
class RTSConfig : public SampleConfig {
public:
    void LoadDefault() override;
    std::string ClassName() const override { return "RTSConfig"; }
};
class RPGConfig : public SampleConfig {
public:
    void LoadDefault() override;
    std::string ClassName() const override { return "RPGConfig"; }
};
/// Angle: the start pitch, its range the pitch limits.
class OrbitConfig : public SampleConfig {
public:
    void LoadDefault() override;
    std::string ClassName() const override { return "OrbitConfig"; }
};
class LookAtConfig : public SampleConfig {
public:
    void LoadDefault() override;
    std::string ClassName() const override { return "LookAtConfig"; }
};
/// Angle: how far the view pitches up or down.
class FPSConfig : public SampleConfig {
public:
    void LoadDefault() override;
    std::string ClassName() const override { return "FPSConfig"; }
};

}  // namespace Game::Character::Config
