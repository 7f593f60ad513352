/*
 * Builds the shed as four boxes in its own axes, then turns and shifts each into the world as a
 * solid.
 */
#include "content/city/garage_shed.h"

namespace Content::City::GarageShed {

std::array<Part, 4> Parts() {
    // Side walls centre at 3.5 + 0.15 = 3.65 m, which keeps the full 7 m free between their inner
    // faces.
    const float halfW = Width / 2 + Wall / 2, halfD = Depth / 2;
    return {{
        {"BackWall", {0, Height / 2, -halfD}, {Width + 2 * Wall, Height, Wall}},
        {"LeftWall", {-halfW, Height / 2, 0}, {Wall, Height, Depth}},
        {"RightWall", {halfW, Height / 2, 0}, {Wall, Height, Depth}},
        {"Roof", {0, Height + RoofSlab / 2, 0}, {Width + 4 * Wall, RoofSlab, Depth + 0.8f}},
    }};
}

Vec3 Origin() { return Place("Garage").Point; }

Quat Facing() { return engine::Euler({0, FrontYaw, 0}); }

std::array<SolidBox, 4> Solids(int layer) {
    std::array<SolidBox, 4> out;
    const std::array<Part, 4> parts = Parts();
    // The centre is turned before the origin is added, so the parts swing about the shed's own
    // origin; full sizes are halved into half extents.
    for (size_t i = 0; i < parts.size(); ++i)
        out[i] = {Origin() + Facing() * parts[i].Centre, parts[i].Size * 0.5f, Facing(), layer};
    return out;
}

}  // namespace Content::City::GarageShed
