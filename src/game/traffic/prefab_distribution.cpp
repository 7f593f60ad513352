/*
 * Picks templates at random by weighted shares and blends several share lists into one. Blending
 * by distance scales normalized copies and hands them to the plain average, which merges equal
 * prefabs and normalizes the result. The driver lookup draws from the list of the matching vehicle
 * and falls back to a default driver.
 */
#include "game/traffic/prefab_distribution.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/math/random.h"
#include "game/core/start_up.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/dummy_driver.h"

namespace Game::Traffic {

namespace {
constexpr float kSmallestShare = 0.1f;  ///< blended shares below this drop to 0
}

float PrefabDistribution::Sum() const {
    float s = 0;
    for (const Chance& c : Chances) s += c.Percent;
    return s;
}

// Scales the shares to about 100, so 1 and 3 become 25 and 75. An empty or zero-sum list stays as
// it is. Rounding can miss 100: three equal shares give 33.33 each, 99.99 together.
PrefabDistribution& PrefabDistribution::Normalize() {
    const float s = Sum();
    if (s <= 0) return *this;
    // Two decimals, halves to the even hundredth.
    for (Chance& c : Chances) c.Percent = std::nearbyint(100 / s * c.Percent * 100) / 100;
    return *this;
}

// Shares are added as they come, so a mix with a larger total weighs more; the distance blend
// relies on this. Null mixes are skipped. A 60 B 40 with A 100 gives A 160 B 40, then 80 and 20.
PrefabDistribution PrefabDistribution::AverageDistribution(const std::vector<const PrefabDistribution*>& mixes) {
    PrefabDistribution out;
    for (const PrefabDistribution* mix : mixes) {
        if (!mix) continue;
        for (const Chance& c : mix->Chances) {
            bool merged = false;
            for (Chance& o : out.Chances)
                if (o.Prefab == c.Prefab) {
                    o.Percent += c.Percent;
                    merged = true;
                    break;
                }
            if (!merged) out.Chances.push_back(c);
        }
    }
    out.Normalize();
    return out;
}

PrefabDistribution PrefabDistribution::AverageDistanceDistribution(
    const std::vector<std::pair<const PrefabDistribution*, float>>& mixesAtDistances) {
    float inverseSum = 0;
    for (const auto& [mix, d] : mixesAtDistances) inverseSum += 1 / d;
    std::vector<PrefabDistribution> weighted;
    weighted.reserve(mixesAtDistances.size());
    for (const auto& [mix, d] : mixesAtDistances) {
        PrefabDistribution copy = *mix;
        copy.Normalize();
        for (Chance& c : copy.Chances) {
            // Nearer mixes weigh more: distances 10 and 30 give weights 0.75 and 0.25. Distances
            // must be above 0.
            c.Percent *= (1 / d) * (1 / inverseSum);
            if (c.Percent < kSmallestShare) c.Percent = 0;
        }
        weighted.push_back(std::move(copy));
    }
    // Pointers are taken once the vector is full, so no later growth can move the copies.
    std::vector<const PrefabDistribution*> pointers;
    for (const auto& w : weighted) pointers.push_back(&w);
    return AverageDistribution(pointers);
}

// Walks the running total: with shares 60 and 40, 59 picks the first and 60 the second. A value at
// or past the total picks the last. The pointer refers into Chances and lasts only while that list
// is unchanged.
const engine::Template* PrefabDistribution::PrefabAt(float r) const {
    if (Chances.empty()) return nullptr;
    float running = 0;
    for (const Chance& c : Chances) {
        if (r < running + c.Percent) return &c.Prefab;
        running += c.Percent;
    }
    return &Chances.back().Prefab;
}

const engine::Template* PrefabDistribution::GetRandomPrefab() const {
    // Rolls up to the actual sum, so lists that don't total 100 keep their proportions.
    return PrefabAt(TrafficManager::Dice().Range(0.0f, Sum()));
}

std::string PrefabDistribution::GetStatusForLog() const {
    std::string out;
    for (const Chance& c : Chances) out += fmt::format("{}% - {}\n", c.Percent, c.Prefab.Name());
    return out;
}

engine::Template VehicleDriversWeight::GetVehicleDriver(const engine::Template& vehicle) const {
    for (const VehicleDistribution& entry : VehicleDistributions)
        if (entry.Vehicle == vehicle) {
            const engine::Template* pick = entry.Distribution.GetRandomPrefab();
            // A pick without a DummyDriver is refused. Only the first entry for the vehicle is
            // tried before the default.
            if (pick && *pick && pick->Proto<Vehicle::DummyDriver>()) return *pick;
            break;
        }
    if (GlobalComponent::GameManager::ShowDebugs)
        engine::Log::Info("Driver for '{}' not find", vehicle ? vehicle.Name() : "");
    return DefaultDriver;
}

}  // namespace Game::Traffic
