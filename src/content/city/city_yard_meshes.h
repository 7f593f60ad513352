#pragma once
// The drawn form of the working yards' dressing: the docks' bollards, lamps and cargo, the base's booth, sandbags,
// tents and parked vehicles.
#include "content/city/city_layout.h"
#include "content/city/mesh_writer.h"

namespace Content::City {

/// Writes the prop if it is yard dressing and says whether it was; the reach is near-only on entry.
bool YardPropMesh(MeshWriter& w, const Prop& p);

}  // namespace Content::City
