#pragma once
// The tank's tracks: a band round each row of road wheels whose lower run rides on bones that follow the wheels,
// and whose tread texture scrolls as the wheels turn.
#include <memory>
#include <vector>

#include "engine/math/math.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace Content::Vehicles {

/// One track's loop in its own object's frame: x across, y up, z forward.
struct TrackLoop {
    float endZ = 2.45f;        ///< m, the centres of the end gears, either way
    float endY = 0.42f;        ///< m, their height
    float radius = 0.39f;      ///< m, round the end gears to the band's middle
    float width = 0.5f;        ///< m
    float thickness = 0.07f;   ///< m
    float repeat = 0.5f;       ///< m of band a texture width of tread covers
    std::vector<float> boneZ;  ///< the wheels' bones along the lower run, front first; the lower run's height is theirs
};

/// The band, bound to bone 0 (the track's own frame) and bones 1.. (the wheels' bones, in boneZ's order).
std::shared_ptr<engine::Mesh> TrackMesh(const TrackLoop& loop, float boneY);
/// Rubber with grousers across it, repeating along the band.
const std::shared_ptr<engine::Material>& TrackMaterial();
/// How far the texture must scroll per wheel turn so that the treads keep pace with the ground: the controller's
/// scroll factor for wheels of this radius.
float TrackScrollFactor(const TrackLoop& loop, float wheelRadius, float degreesPerWidth);

}  // namespace Content::Vehicles
