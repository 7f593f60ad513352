#pragma once
// The city's street furniture as the camera plays find it.
#include <limits>

#include "content/city/city_layout.h"

namespace play {

/// The prop of that kind standing nearest to `from` on the ground plane.
inline const Content::City::Prop& NearestProp(Content::City::PropKind kind, const engine::Vec3& from) {
    const Content::City::Prop* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Content::City::Prop& p : Content::City::CityLayout().Props) {
        if (p.Kind != kind) continue;
        float d = engine::Distance(engine::Flat(p.At), engine::Flat(from));
        if (d < bestDistance) bestDistance = d, best = &p;
    }
    return *best;
}

}  // namespace play
