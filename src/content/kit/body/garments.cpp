/*
 * Builds worn pieces as stacks of rings handed to the shape builders, which add them to the
 * caller's mesh. The hair rings name the head bone twice with a blend of 0, so hair turns with the
 * head as one stiff piece.
 */
#include "content/kit/body/garments.h"

#include "content/kit/body/head.h"
#include "content/kit/shapes.h"

namespace Content::Kit {

namespace {
const Skin kHead{+Bone::Head, +Bone::Head, 0};
}  // namespace

// A swept fringe over short hair.
void Quiff(Mesh& m, const Paint& hair) {
    // The last ring has zero radii, so the fringe runs out to a point at z 0.15.
    Hull(m,
         {{{0, 1.82f, -0.03f}, 0.06f, 0.02f, hair, kHead},
          {{0.008f, 1.822f, 0.08f}, 0.068f, 0.036f, hair, kHead},
          {{0.03f, 1.83f, 0.15f}, 0, 0, hair, kHead}},
         6);
}

// Long hair falling behind the shoulders.
void LongHair(Mesh& m, const Proportions& b, const Paint& hair) {
    // The scalp cover reaches down to 1.6 at the nape and the fall starts at 1.76, so the two
    // overlap in height.
    Hair(m, b, hair, 1.6f, 0.022f);
    Loft(m,
         {{{0, 1.76f, -0.01f}, 0.112f, 0.105f, hair, kHead},
          {{0, 1.62f, -0.045f}, 0.128f, 0.09f, hair, kHead},
          {{0, 1.55f, -0.06f}, 0.12f, 0.07f, hair, kHead},
          {{0, 1.48f, -0.1f}, 0, 0, hair, kHead}},
         8);
}

// A flared skirt with a white hem.
void Skirt(Mesh& m, const Paint& dress, const Paint& hem) {
    Loft(m,
         {{{0, 1.025f, 0}, 0.137f, 0.096f, dress},
          {{0, 0.94f, -0.008f}, 0.178f, 0.126f, dress},
          {{-0.012f, 0.68f, 0.035f}, 0.225f, 0.19f, hem},
          {{-0.013f, 0.65f, 0.038f}, 0.23f, 0.194f, hem}},
         10, 0.8f);
}

}  // namespace Content::Kit
