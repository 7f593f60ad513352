/*
 * Bakes occlusion on a posed copy of the figure, then copies the result back to the bind mesh.
 */
#include "content/kit/body/occlusion_pose.h"

#include "content/kit/body/stances.h"
#include "content/kit/occlusion.h"

namespace Content::Kit {

void BakeFigureOcclusion(Figure& figure) {
    Pose open = Stand(Side::Right);
    // Holds the arms off the torso, so they do not darken it.
    for (Side side : kSides) open.Arm(side).wrist = {Sign(side) * 0.25f, -0.46f, 0};
    Mesh posed = Skinned(figure, Solve(figure.body, open));
    BakeOcclusion(posed, {.Reach = kBodyOcclusionReach * figure.body.Height});
    CopyOcclusion(figure.mesh, posed);
}

}  // namespace Content::Kit
