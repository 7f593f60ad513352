#pragma once
// Pieces worn over a body: hair styles and a skirt. Heads and hats are in head.h.
#include "content/kit/body/figure.h"

namespace Content::Kit {

/// A swept fringe over short hair.
void Quiff(Mesh& m, const Paint& hair);
/// Long hair falling behind the shoulders (over short hair of the same colour).
void LongHair(Mesh& m, const Proportions& b, const Paint& hair);
/// A flared skirt with a hem of its own colour.
void Skirt(Mesh& m, const Paint& dress, const Paint& hem);

}  // namespace Content::Kit
