#pragma once
// People are baked once, standing with the arms a little out, and keep that occlusion in every pose.
#include "content/kit/body/pose.h"

namespace Content::Kit {

inline constexpr float kBodyOcclusionReach = 0.22f;  ///< m

/// Writes occlusion into the figure's bind mesh.
void BakeFigureOcclusion(Figure& figure);

}  // namespace Content::Kit
