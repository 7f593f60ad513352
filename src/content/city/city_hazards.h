#pragma once
// The city's hazards and world triggers: the proving ground's live fence, its press and
// the plate that sets it off, the fast-spawn area round them where robot cars come quickly, and the guards inside
// solid buildings. Placed after the doors and rooms, which keep their buildings open.
#include <array>

#include "content/city/city_layout.h"

namespace engine {
class Scene;
}

namespace Content::City {

void PlaceHazards(engine::Scene& scene);
/// The standing ones as solid boxes (the live fence, the press's housing), for the walking mesh to go round.
std::array<SolidBox, 2> HazardSolids();

}  // namespace Content::City
