#pragma once
// Ambient occlusion baked into the vertices: short rays against the model itself and, optionally, the ground.
#include "content/kit/mesh.h"

namespace Content::Kit {

struct OcclusionSettings {
    float Reach = 0.22f;    ///< m: rays longer than this see open sky (people .22, cars .45)
    int Rays = 40;          ///< per vertex, over the hemisphere about its normal
    float Darkest = 0.25f;  ///< occlusion of a fully shut vertex
    bool Ground = true;     ///< the plane y = GroundY blocks rays too
    float GroundY = 0;      ///< m
};

/// Writes Vertex::ao. Corners at one position with one normal get one value, so the weld still holds.
void BakeOcclusion(Mesh& mesh, const OcclusionSettings& settings = {});
/// Copies occlusion from a posed copy of the same mesh (same corner order) back onto the bind mesh.
void CopyOcclusion(Mesh& bind, const Mesh& posed);

}  // namespace Content::Kit
