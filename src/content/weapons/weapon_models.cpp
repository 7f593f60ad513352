#include "content/weapons/weapon_models.h"

#include "content/kit/palette.h"
#include "content/kit/shapes.h"

namespace Content::Weapons {

namespace {
using engine::Vec2;
using engine::Vec3;
namespace P = Kit::Palette;

/// A side outline given as (z, y) pairs: the extrusion takes them in its own (x, y) plane.
std::vector<Vec2> Profile(std::initializer_list<Vec2> zy) { return {zy.begin(), zy.end()}; }

/// Lays a part drawn along x (extrusions) or y (lathes) along the model's +z.
void LayAlongZ(Kit::Mesh& into, Kit::Mesh part, const Vec3& from) {
    const engine::Quat turn = engine::FromToRotation(from, Vec3{0, 0, 1});
    Kit::Transform(part, Vec3{0}, turn);
    into.Append(part);
}
}  // namespace

const Kit::Model& PistolModel() {
    static const Kit::Model model = [] {
        Kit::Mesh m;
        const Kit::Paint metal = Kit::Hex(P::Gunmetal, 0.5f);
        const Kit::Paint grip = Kit::Hex(P::Rubber, 0.1f);
        const Kit::Paint trim = Kit::Hex(P::HeroAmber, 0.3f);
        Kit::Mesh side;
        // The slide: a long block with a bevelled nose and a notch at the rear sight.
        Kit::Extrude(side,
                     Profile({{-0.04f, 0.02f},
                              {0.2f, 0.02f},
                              {0.21f, 0.045f},
                              {0.2f, 0.075f},
                              {0.0f, 0.075f},
                              {-0.01f, 0.085f},
                              {-0.03f, 0.085f},
                              {-0.04f, 0.07f}}),
                     0.03f, metal, metal, 0.004f);
        // The frame and the grip raked back, with the trigger guard's loop.
        Kit::Extrude(side,
                     Profile({{-0.035f, 0.025f},
                              {0.12f, 0.025f},
                              {0.12f, 0.0f},
                              {0.075f, -0.015f},
                              {0.07f, -0.04f},
                              {0.055f, -0.04f},
                              {0.05f, -0.01f},
                              {0.02f, -0.01f},
                              {0.005f, -0.11f},
                              {-0.04f, -0.11f},
                              {-0.05f, -0.09f}}),
                     0.026f, grip, grip, 0.004f);
        LayAlongZ(m, side, Vec3{1, 0, 0});
        // An amber stripe along the slide and the barrel's mouth.
        Kit::Block(m, {0, 0.077f, 0.09f}, {0.006f, 0.002f, 0.09f}, trim);
        Kit::Rod(m, {0, 0.055f, 0.19f}, kPistolMuzzle, 0.009f, 0.009f, Kit::Hex(P::Black), 8, {}, true);
        return Kit::BuildModel(m, "Pistol");
    }();
    return model;
}

const Kit::Model& BatModel() {
    static const Kit::Model model = [] {
        const Kit::Paint wood = Kit::Hex(0xc98a4b, 0.25f);
        const Kit::Paint tape = Kit::Hex(P::AccentTeal, 0.1f);
        // A taped handle that swells to a heavy barrel, capped round.
        Kit::Mesh bat;
        Kit::Lathe(bat,
                   {{0, -0.1f, tape},
                    {0.02f, -0.1f, tape},
                    {0.016f, -0.085f, tape},
                    {0.015f, 0.12f, wood},
                    {0.017f, 0.2f, wood},
                    {0.03f, 0.45f, wood},
                    {0.037f, 0.66f, wood},
                    {0.031f, 0.71f, wood},
                    {0, 0.72f, wood}},
                   14);
        Kit::Mesh m;
        LayAlongZ(m, bat, Vec3{0, 1, 0});
        return Kit::BuildModel(m, "Bat");
    }();
    return model;
}

const Kit::Model& KnuckleWrapModel() {
    static const Kit::Model model = [] {
        Kit::Mesh m;
        const Kit::Paint wrap = Kit::Hex(P::CreamTrim, 0.05f);
        const Kit::Paint band = Kit::Hex(P::HeroAmber, 0.2f);
        for (int i = 0; i < 4; ++i) {
            const float x = -0.03f + 0.02f * static_cast<float>(i);
            Kit::BevelBox(m, {x, 0, 0}, {0.009f, 0.012f, 0.014f}, 0.004f, wrap);
        }
        Kit::BevelBox(m, {0, -0.02f, -0.005f}, {0.042f, 0.008f, 0.016f}, 0.003f, band);
        return Kit::BuildModel(m, "KnuckleWraps");
    }();
    return model;
}

}  // namespace Content::Weapons
