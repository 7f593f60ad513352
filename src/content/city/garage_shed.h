#pragma once
// The player's garage shed at the plan's garage place: its measures and solid parts, read by the garage that
// builds it and by the layout, so that the walking mesh goes round its walls.
#include <array>

#include "content/city/city_layout.h"

namespace Content::City::GarageShed {

// In the shed's own axes: z out of the open front, x across.
inline constexpr float Depth = 10;       ///< m, back wall to front
inline constexpr float Width = 7;        ///< m between the side walls' inner faces
inline constexpr float Height = 3.6f;    ///< m to the roof
inline constexpr float Wall = 0.3f;      ///< m thickness
inline constexpr float FrontYaw = 90;    ///< degrees: the front faces east, toward the street by the dealer's lot
inline constexpr float RoofSlab = 0.3f;  ///< m

/// A wall or the roof, in the shed's own axes.
struct Part {
    const char* Name;
    Vec3 Centre;
    Vec3 Size;
};
std::array<Part, 4> Parts();

/// Where the shed stands and which way it faces.
Vec3 Origin();
Quat Facing();

/// Its parts as the city's solid boxes.
std::array<SolidBox, 4> Solids(int layer);

}  // namespace Content::City::GarageShed
