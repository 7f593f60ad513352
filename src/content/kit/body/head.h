#pragma once
// Heads from one skull function: the face, hair, hats, masks and visors are all shells over it.
#include <vector>

#include "content/kit/body/figure.h"

namespace Content::Kit {

/// A point on the skull at a height (angle 0 is the nose, 90 the right ear), pushed out by grow metres.
engine::Vec3 Skull(const Proportions& b, float angleDegrees, float y, float grow = 0);

/// One row of a shell: its height at the front, temple, ear and nape, and how far it stands off the skull.
struct ShellRow {
    engine::Vec4 y;
    float grow = 0;
    Paint paint;
};
/// span 180 wraps the whole head; less makes a front piece (masks, visors) from -span to +span degrees.
void HeadShell(Mesh& out, const Proportions& b, const std::vector<ShellRow>& rows, float span = 180, float crease = 70);

/// Short hair down to the nape height, standing puff metres off the skull.
void Hair(Mesh& out, const Proportions& b, const Paint& paint, float nape = 1.62f, float puff = 0.02f);
/// A cap's peak at height y, reaching z forward, pitched down by degrees.
void Brim(Mesh& out, const Paint& paint, float y, float z, float pitch);

struct Face {
    Paint brow = Hex(Palette::Black);
    float frown = 0;   ///< m the inner brows drop
    bool eyes = true;  ///< false under a visor
    Paint iris = Hex(Palette::Black);
    Paint lips = Hex(Palette::Lips);
};
/// Skin skull with ears, nose, eyes, brows and lips.
void Head(Mesh& out, const Proportions& b, const Paint& skin, const Face& face);

}  // namespace Content::Kit
