#pragma once
// The ammunition kiosk at the plan's counter place: its box, shared by the shop that builds it and by the layout,
// so that the walking mesh goes round it.
#include "content/city/city_layout.h"

namespace Content::City::AmmoKiosk {

// The kiosk's own frame: its open front looks down -x, onto the street.
inline constexpr Vec3 Half{0.8f, 1.4f, 1.4f};  ///< m
inline constexpr float Facing = 180;           ///< degrees about up: the front looks east, across the street

inline SolidBox Solid(int layer) {
    const Quat facing = engine::Euler({0, Facing, 0});
    return {Place("AmmoCounter").Point + Vec3{0, Half.y, 0}, Half, facing, layer};
}

}  // namespace Content::City::AmmoKiosk
