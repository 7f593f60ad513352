#pragma once
// Weighted mixes of templates: pedestrians by where they spawn, seated drivers by vehicle model.
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace Game::Traffic {

class PrefabDistribution {
public:
    struct Chance {
        engine::Template Prefab;
        float Percent = 0;  ///< a weight; a percentage with two decimals once normalised
    };

    std::vector<Chance> Chances;

    /// Rescales the percentages to sum to 100, each kept to two decimals.
    PrefabDistribution& Normalize();
    float Sum() const;
    /// The chances of all mixes added by template, in first-seen order, normalised.
    static PrefabDistribution AverageDistribution(const std::vector<const PrefabDistribution*>& mixes);
    /// Each mix weighted by the inverse of its distance; shares below 0.1 become 0.
    static PrefabDistribution AverageDistanceDistribution(
        const std::vector<std::pair<const PrefabDistribution*, float>>& mixesAtDistances);
    /// A template drawn by weight; none from an empty mix.
    const engine::Template* GetRandomPrefab() const;
    /// The template for a draw r in [0, Sum()].
    const engine::Template* PrefabAt(float r) const;
    /// One line "{percent}% - {name}" per chance.
    std::string GetStatusForLog() const;
};

/// A marker in the city: the pedestrian mix round it.
class CivilianWeightObject : public engine::Component {
public:
    PrefabDistribution Distribution;
    bool IsDebug = false;
};

/// Which seated driver each vehicle template gets.
class VehicleDriversWeight : public engine::Component {
public:
    struct VehicleDistribution {
        engine::Template Vehicle;
        PrefabDistribution Distribution;
    };

    engine::Template DefaultDriver;
    std::vector<VehicleDistribution> VehicleDistributions;

    /// The driver drawn for that vehicle, or `DefaultDriver` when it has no mix or the draw is no seated driver.
    engine::Template GetVehicleDriver(const engine::Template& vehicle) const;
};

}  // namespace Game::Traffic
