#pragma once
// A cape posed from the chest, not simulated: strands leave the shoulders along the back and bend into the wind,
// and a zigzag across them makes the folds. Rebuilt from each pose, so it follows the body and the wind.
#include "content/kit/body/pose.h"

namespace Content::Kit {

struct CapeStyle {
    Paint cloth = Hex(Palette::HeroCape, 0.15f);
    float Width = 0.15f;  ///< m from the middle to each shoulder edge
    int Rows = 6;         ///< along the strands
    int Strands = 9;      ///< across
    float Fold = 0.022f;  ///< m of the zigzag
};

/// Appends both faces of the cape in character space, metres of this figure.
void Cape(Mesh& out, const Figure& figure, const SolvedPose& solved, const Pose& pose, const CapeStyle& style = {});

}  // namespace Content::Kit
