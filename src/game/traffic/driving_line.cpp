/*
 * Turns a loop of corner points into evenly spaced, smoothed samples, each with a permitted speed,
 * and follows a car round them. Build must run first, since it fills the samples that the queries
 * read. Track then moves the car's place along the loop, and the look-ahead queries measure from
 * that place, so a caller updates the place before asking for a point or speed. Without a line,
 * Track returns infinity and SpeedAhead returns 0.
 */
#include "game/traffic/driving_line.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game::Traffic {

using engine::Vec3;

namespace {

float Flat(const Vec3& a, const Vec3& b) { return glm::length(engine::Flat(b - a)); }

/// The radius of the circle through three points on the ground; infinite on a straight.
float Circumradius(const Vec3& a, const Vec3& b, const Vec3& c) {
    // Product of the sides over four times the triangle's area: sides 3, 4 and 5 give 60 / (2 *
    // 12) = 2.5. The small-area test also keeps coinciding points from dividing by zero.
    const float ab = Flat(a, b), bc = Flat(b, c), ca = Flat(c, a);
    const Vec3 u = engine::Flat(b - a), v = engine::Flat(c - a);
    const float twiceArea = std::fabs(u.x * v.z - u.z * v.x);
    if (twiceArea < 1e-4f) return std::numeric_limits<float>::infinity();
    return ab * bc * ca / (2 * twiceArea);
}

}  // namespace

void DrivingLine::Build(const std::vector<Vec3>& corners, float topSpeed) {
    samples.clear();
    speeds.clear();
    place = 0;
    placed = false;
    Resample(corners);
    if (samples.size() < 3) {
        samples.clear();
        return;
    }
    Smooth();
    PlanSpeeds(topSpeed);
}

void DrivingLine::Resample(const std::vector<Vec3>& corners) {
    float carried = 0;  // metres walked since the last sample
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec3 a = corners[i], b = corners[(i + 1) % corners.size()];
        const float length = glm::length(b - a);
        if (length < 1e-3f) continue;
        // Spacing runs on across corners: a 6 m first side gets samples at 0, 2.5 and 5 m, carries
        // 1 m, and the next side starts at 1.5 m.
        float at = samples.empty() ? 0 : Spacing - carried;
        for (; at < length; at += Spacing) samples.push_back(a + (b - a) * (at / length));
        carried = length - (at - Spacing);
    }
}

void DrivingLine::Smooth() {
    const size_t n = samples.size();
    std::vector<Vec3> next(n);
    for (int pass = 0; pass < SmoothingPasses; ++pass) {
        for (size_t i = 0; i < n; ++i)
            next[i] = (samples[(i + n - 1) % n] + samples[i] * 2.0f + samples[(i + 1) % n]) * 0.25f;
        // Each pass reads only the previous pass's points; smoothing in place would mix old and
        // new neighbours and skew the line.
        samples.swap(next);
    }
}

void DrivingLine::PlanSpeeds(float topSpeed) {
    const size_t n = samples.size();
    speeds.assign(n, topSpeed);
    // The bend over two samples either side: close enough to see a corner, wide enough to ignore the sampling.
    constexpr size_t kReach = 2;
    for (size_t i = 0; i < n; ++i) {
        const float r = Circumradius(samples[(i + n - kReach) % n], samples[i], samples[(i + kReach) % n]);
        speeds[i] = std::min(topSpeed, std::sqrt(LateralGrip * r));
    }
    // Back from each corner, the speed from which the car can still brake down to it; twice round closes the loop.
    for (size_t round = 0; round < 2 * n; ++round) {
        const size_t i = n - 1 - round % n, j = (i + 1) % n;
        // From v² = u² + 2as: with 10 m/s allowed at the next sample 2.5 m on, this one may have
        // sqrt(100 + 30), about 11.4 m/s.
        const float reach = std::sqrt(speeds[j] * speeds[j] + 2 * Braking * Flat(samples[i], samples[j]));
        speeds[i] = std::min(speeds[i], reach);
    }
}

float DrivingLine::Track(const Vec3& at) {
    if (samples.empty()) return std::numeric_limits<float>::infinity();
    const size_t n = samples.size();
    auto nearest = [&](size_t from, size_t count) {
        size_t best = from % n;
        float bestDistance = std::numeric_limits<float>::infinity();
        for (size_t k = 0; k < count; ++k) {
            const size_t i = (from + k) % n;
            const float d = Flat(at, samples[i]);
            if (d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        return std::pair{best, bestDistance};
    };
    // The short window keeps the car from jumping to another stretch of the loop that passes close
    // by. Adding n before subtracting keeps the unsigned index from wrapping below zero.
    constexpr size_t kBehind = 2;  // samples: a car bumped back a little keeps its place
    auto [best, distance] =
        placed ? nearest(place + n - kBehind, std::min(n, kBehind + size_t(TrackAhead / Spacing))) : nearest(0, n);
    if (distance > LostDistance) std::tie(best, distance) = nearest(0, n);
    place = best;
    placed = true;
    return distance;
}

size_t DrivingLine::Ahead(float distance) const {
    // Rounds to the nearest sample, so 4 m gives 2 steps; negative distances count as 0. Callers
    // must rule out an empty line before the modulo.
    const size_t steps = static_cast<size_t>(std::max(distance, 0.0f) / Spacing + 0.5f);
    return (place + steps) % samples.size();
}

Vec3 DrivingLine::PointAhead(float distance) const { return samples.empty() ? Vec3{0} : samples[Ahead(distance)]; }

float DrivingLine::SpeedAhead(float distance) const {
    if (samples.empty()) return 0;
    float lowest = speeds[place];
    for (size_t i = place, end = Ahead(distance); i != end; i = (i + 1) % samples.size())
        lowest = std::min(lowest, speeds[i]);
    // The loop stops short of the end sample, so it is counted here.
    return std::min(lowest, speeds[Ahead(distance)]);
}

}  // namespace Game::Traffic
