/*
 * Builds the robot as one Figure: proportions and outfit are chosen first, then plates, printed
 * panels and rods are added to its mesh. Each piece made here is bound to a single bone, so it
 * swings as a stiff part and does not bend. Plates for the trunk come first, the limbs are made in
 * a loop over both sides, and FinishFigure runs once every part is in the mesh.
 */
#include "content/characters/cast.h"
#include "content/kit/shapes.h"

namespace Content::Characters {

using namespace Kit;
using engine::Vec3;

namespace {
// Names the same bone twice with a blend of 0, so the whole ring or rod follows that bone.
Skin On(Bone b) { return {+b, +b, 0}; }
}  // namespace

// The same skeleton, but rigid faceted plates over a thin dark frame.
Kit::Figure BuildRobot() {
    Paint shell = Hex(0xe4e6e4, 0.5f), red = Hex(0xf0622a, 0.5f), eye = Hex(0x50e8ff, 0, 1);
    Paint gunmetal = Hex(Palette::Gunmetal, 0.4f), black = Hex(Palette::Black);
    Proportions b{.Height = 1.3f, .Shoulders = 1.5f, .Hips = 1.3f, .Limbs = 1.3f, .Head = 1.2f, .Curl = 50};
    Outfit o = Outfit::Casual(shell, shell, shell);
    o.Glove = gunmetal;
    o.Shoe = shell;
    o.Sole = gunmetal;
    Kit::Figure f{b, o, {}, false, {}};
    // A plate: sections (y, half-width, half-depth) around one bone.
    auto plate = [&](Bone bone, Side side, const Paint& m, std::vector<Vec3> sections) {
        std::vector<Ring> rings;
        // In k, x is the height and y and z are half sizes: {1.19, 0.09, 0.075} becomes a ring
        // centred at (0, 1.19, 0). A last section with zero half sizes shrinks to a point and
        // closes the plate.
        for (Vec3 k : sections) rings.push_back({{0, k.x, 0}, k.y, k.z, m, On(bone)});
        LimbPart(f.mesh, b, bone, side, rings, 8, 0.6f, kRobotCrease);
    };
    plate(Bone::Chest, Side::Left, shell,
          {{1.19f, 0.09f, 0.075f}, {1.38f, 0.2f, 0.135f}, {1.51f, 0.18f, 0.11f}, {1.54f, 0, 0}});
    plate(Bone::Head, Side::Left, shell,
          {{1.54f, 0.04f, 0.05f}, {1.62f, 0.072f, 0.082f}, {1.72f, 0.066f, 0.076f}, {1.745f, 0, 0}});
    Stencil s(f.mesh);
    s.Print(View::Front, Rect(-0.08f, 1.625f, 0.08f, 1.69f), black);
    s.Print(View::Front, Rect(-0.055f, 1.648f, 0.055f, 1.668f), eye);
    s.Print(View::Front, {{-0.07f, 1.22f}, {0.07f, 1.22f}, {0.12f, 1.42f}, {-0.12f, 1.42f}}, gunmetal);
    // The bars widen upwards like the panel behind them: half-width 0.044 at y 1.28 and 0.088 at y
    // 1.36.
    for (float y : {1.28f, 1.32f, 1.36f})
        s.Print(View::Front, Rect((1.2f - y) * 0.55f, y, (y - 1.2f) * 0.55f, y + 0.016f), eye);
    plate(Bone::Spine, Side::Left, gunmetal, {{1, 0.07f, 0.06f}, {1.22f, 0.08f, 0.06f}});
    plate(Bone::Hips, Side::Left, red, {{0.86f, 0.03f, 0.05f}, {1.03f, 0.125f, 0.09f}, {1.05f, 0, 0}});
    Rod(f.mesh, {0.09f, 1.66f, -0.02f}, {0.11f, 1.88f, -0.05f}, 0.012f, 0.004f, gunmetal, 3, On(Bone::Head));  // aerial
    for (Side side : kSides) {
        plate(Bone::UpperArmL, side, red,
              {{1.34f, 0.07f, 0.078f}, {1.48f, 0.082f, 0.09f}, {1.55f, 0.05f, 0.06f}, {1.555f, 0, 0}});
        plate(Bone::ForearmL, side, shell, {{0.89f, 0.04f, 0.042f}, {1.07f, 0.064f, 0.066f}, {1.13f, 0.04f, 0.045f}});
        plate(Bone::ThighL, side, shell, {{0.58f, 0.05f, 0.055f}, {0.82f, 0.07f, 0.08f}, {0.92f, 0.045f, 0.055f}});
        plate(Bone::ShinL, side, shell, {{0.11f, 0.055f, 0.06f}, {0.38f, 0.068f, 0.08f}, {0.48f, 0.045f, 0.055f}});
        for (Bone bone : {Bone::UpperArmL, Bone::ThighL}) {
            Bone own = OnSide(bone, side);
            // Relies on Bone numbering the forearm right after the upper arm, and the shin right
            // after the thigh, on both sides.
            Vec3 hinge = Joint(b, Bone(+own + 1));
            Rod(f.mesh, Joint(b, own), hinge, 0.05f, 0.045f, gunmetal, 6, On(own));
            // The crosswise hinge pin is bound to the upper bone, so it stays put when the lower
            // limb bends.
            Rod(f.mesh, hinge - Vec3{0.065f, 0, 0}, hinge + Vec3{0.065f, 0, 0}, 0.06f, 0.06f,
                bone == Bone::ThighL ? red : gunmetal, 6, On(own), true);
        }
    }
    for (Side side : kSides) {
        HandPart(f.mesh, b, o, side);
        ShoePart(f.mesh, b, o, side);
    }
    FinishFigure(f);
    return f;
}

}  // namespace Content::Characters
