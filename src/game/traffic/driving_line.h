#pragma once
// The line a car drives round a closed loop of corner points: resampled, its corners rounded, and with the speed
// each stretch allows, so that the car brakes before a corner in time and takes it on its tyres.
#include <vector>

#include "engine/math/math.h"

namespace Game::Traffic {

class DrivingLine {
public:
    static constexpr float Spacing = 2.5f;        ///< m between samples
    static constexpr int SmoothingPasses = 4;     ///< rounds the corners by a few metres
    static constexpr float LateralGrip = 4.5f;    ///< m/s² a car may turn with
    static constexpr float Braking = 6.0f;        ///< m/s² a car slows with before a corner
    static constexpr float TrackAhead = 40.0f;    ///< m searched ahead of the last place for the car's new one
    static constexpr float LostDistance = 20.0f;  ///< m off the line beyond which the whole line is searched

    /// Makes the line through `corners`, the last joining the first, for a car no faster than `topSpeed` (m/s).
    /// Fewer than two distinct corners make no line.
    void Build(const std::vector<engine::Vec3>& corners, float topSpeed);
    bool Empty() const { return samples.empty(); }
    size_t Size() const { return samples.size(); }

    /// Moves the car's place on the line to the sample nearest `at` ahead of its last place; returns the distance
    /// off the line (horizontal).
    float Track(const engine::Vec3& at);
    /// The point `distance` metres along the line from the car's place.
    engine::Vec3 PointAhead(float distance) const;
    /// The highest speed (m/s) allowed `distance` metres along the line from the car's place.
    float SpeedAhead(float distance) const;
    /// The sample the car is at.
    size_t Place() const { return place; }
    const std::vector<engine::Vec3>& Samples() const { return samples; }

private:
    size_t Ahead(float distance) const;
    void Resample(const std::vector<engine::Vec3>& corners);
    void Smooth();
    void PlanSpeeds(float topSpeed);

    std::vector<engine::Vec3> samples;
    std::vector<float> speeds;  ///< m/s at each sample
    size_t place = 0;
    bool placed = false;
};

}  // namespace Game::Traffic
