#pragma once
// Forms built from grids: lofts of rings, lathes, extrusions, bevelled boxes and rods.
#include <vector>

#include "content/kit/surface.h"

namespace Content::Kit {

/// A cross-section of a loft. Its paint colours the band up to the next ring; a ring of no size closes the end.
struct Ring {
    Ring() = default;
    Ring(const engine::Vec3& centre, float halfWidth, float halfDepth, const Paint& paint = {}, const Skin& skin = {},
         const engine::Vec3& tilt = engine::Vec3{0})
        : c(centre), rx(halfWidth), rz(halfDepth), paint(paint), skin(skin), tilt(tilt) {}
    engine::Vec3 c{0};
    float rx = 0;  ///< half-width along x
    float rz = 0;  ///< half-depth along z
    Paint paint;
    Skin skin;
    engine::Vec3 tilt{0};  ///< Euler degrees that turn the ring's plane
};

/// boxy: 1 is an ellipse, towards 0 a rounded rectangle. With 4, 8 or 12 sides a flat face looks forward (+z),
/// otherwise an edge does.
void Loft(Mesh& out, const std::vector<Ring>& rings, int sides, float boxy = 1, float crease = kBodyCrease);
/// A loft lying along z: each ring's rz becomes its half-height.
void Hull(Mesh& out, std::vector<Ring> rings, int sides, float boxy = 1, float crease = 50);

/// One point of a lathe profile: radius and height, and the paint of the band above it.
struct ProfilePoint {
    ProfilePoint(float radius, float y, const Paint& paint = {}) : radius(radius), y(y), paint(paint) {}
    float radius = 0;
    float y = 0;
    Paint paint;
};
/// Turns a profile about the y axis. A zero radius closes the form there.
void Lathe(Mesh& out, const std::vector<ProfilePoint>& profile, int sides, const Skin& skin = {},
           float crease = kBodyCrease);

/// A flat outline in the xy plane pushed along z from -depth/2 to +depth/2, with a bevel of the given size on both
/// faces (0 for sharp edges). The outline may be concave but must not cross itself.
void Extrude(Mesh& out, const std::vector<engine::Vec2>& outline, float depth, const Paint& side, const Paint& face,
             float bevel = 0, const Skin& skin = {});

/// A box with half-size half and chamfered edges of the given size (clamped to the smallest half-size).
void BevelBox(Mesh& out, const engine::Vec3& centre, const engine::Vec3& half, float bevel, const Paint& paint,
              const Skin& skin = {}, const engine::Quat& turn = engine::kIdentity);
/// A sharp box whose top is scaled by taper, tilted by Euler degrees.
void Block(Mesh& out, const engine::Vec3& centre, const engine::Vec3& half, const Paint& paint, const Skin& skin = {},
           const engine::Vec3& tilt = engine::Vec3{0}, float taper = 1);
/// A tapered round bar from a to b; capped closes both ends.
void Rod(Mesh& out, const engine::Vec3& a, const engine::Vec3& b, float ra, float rb, const Paint& paint, int sides = 5,
         const Skin& skin = {}, bool capped = false);

/// Piecewise-linear lookup in (x, y) keys, clamped at both ends.
float Lookup(const std::vector<engine::Vec2>& keys, float x);

}  // namespace Content::Kit
