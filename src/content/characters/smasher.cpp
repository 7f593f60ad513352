/*
 * Builds the brawler on top of a ready dressed body. Colours in the outfit and prints made in the
 * callback give the clothes, and the solid gear is then added to the same mesh. Each piece of gear
 * takes its place from a joint or a fixed height and its movement from the bones it is bound to.
 * FinishFigure comes after the last piece.
 */
#include "content/characters/cast.h"
#include "content/kit/body/head.h"
#include "content/kit/shapes.h"

namespace Content::Characters {

using namespace Kit;
using engine::Vec3;

namespace {
Skin On(Bone b) { return {+b, +b, 0}; }
// Ties a ring to two bones, with t setting the split, for parts that must give way across a joint.
Skin Between(Bone a, Bone b, float t) { return {+a, +b, t}; }
}  // namespace

// A towering brawler: a rust vest over a bare chest, iron work trousers and huge brass gauntlets.
Kit::Figure BuildSmasher() {
    Paint skin = Hex(0xb07a52), rust = Hex(Palette::Brick, 0.15f), iron = Hex(Palette::Iron, 0.2f);
    Paint brass = Hex(Palette::AccentOrange, Finish::Metal), cream = Hex(Palette::CreamTrim, 0.1f);
    Paint black = Hex(Palette::Black), glow = Hex(Palette::HeroAmberGlow, 1, 0.6f);
    Proportions b{.Height = 1.36f,
                  .Shoulders = 1.55f,
                  .Waist = 1.35f,
                  .Hips = 1.2f,
                  .Limbs = 1.7f,
                  .Head = 1.0f,
                  .Jaw = 1.35f,
                  .Curl = 85};
    Outfit o = Outfit::Casual(skin, skin, iron);
    o.Sleeve = skin;
    o.Forearm = brass;
    o.Glove = Shade(brass, 0.8f);
    o.Belt = black;
    o.Shins = Shade(iron, 0.8f);
    o.Shoe = black;
    o.Sole = Hex(Palette::Rubber);
    Kit::Figure f = DressedBody(b, o, [&](Stencil& s) {
        // Each Pair outlines one half. The front halves start at x 0.03 at the hem and 0.09 at the
        // top, leaving the chest open; the back halves start at x 0 and meet.
        s.Pair(View::Front, {{0.03f, 1.06f}, {0.25f, 1.06f}, {0.25f, 1.5f}, {0.09f, 1.5f}}, rust, 0);  // open vest
        s.Pair(View::Back, {{0, 1.06f}, {0.25f, 1.06f}, {0.25f, 1.5f}, {0, 1.5f}}, rust, 0);
        // At y 1.3 the vest's edge is about 0.063 from the middle, so the badge, 0.03 to each
        // side, sits on the bare chest.
        s.Print(View::Front, Oval({0, 1.3f}, {0.03f, 0.03f}, 4), glow);  // the furnace badge
    });
    Head(f.mesh, b, skin, {.brow = black, .frown = 0.016f});
    HeadShell(
        f.mesh, b,
        {{{1.7f, 1.695f, 1.68f, 1.67f}, 0.006f, cream}, {{1.73f, 1.725f, 1.71f, 1.7f}, 0.012f, cream}});  // headband
    HeadShell(f.mesh, b,
              {{{1.52f, 1.55f, 1.6f, 0}, 0.018f, iron},
               {{1.585f, 1.6f, 1.62f, 0}, 0.022f, iron},
               {{1.6f, 1.61f, 1.63f, 0}, 0.006f, brass}},
              70);  // jaw guard
    // The top ring is shared between chest and head, so the collar gives a little when the head
    // turns.
    Loft(f.mesh,
         {{{0, 1.42f, -0.02f}, 0.2f, 0.14f, rust, On(Bone::Chest)},
          {{0, 1.5f, -0.03f}, 0.22f, 0.13f, rust, On(Bone::Chest)},
          {{0, 1.56f, -0.04f}, 0.12f, 0.08f, Shade(rust, 0.8f), Between(Bone::Chest, Bone::Head, 0.2f)}},
         8, 0.6f, 40);  // shoulder yoke
    for (Side side : kSides) {
        const float s = Sign(side);
        Bone forearm = OnSide(Bone::ForearmL, side);
        Vec3 wrist = Joint(b, OnSide(Bone::HandL, side));
        // Placed from the hand's joint but bound to the forearm, so the cuff does not turn with
        // the hand.
        Block(f.mesh, wrist + Vec3{0, 0.05f, 0}, {0.065f, 0.03f, 0.065f}, Shade(brass, 1.2f), On(forearm), {},
              0.85f);  // cuff
        // s mirrors the sideways offset; the cuff and knee plate have none and need no sign.
        Block(f.mesh, Joint(b, OnSide(Bone::UpperArmL, side)) + Vec3{s * 0.04f, 0.03f, 0}, {0.09f, 0.05f, 0.09f}, iron,
              On(OnSide(Bone::UpperArmL, side)), {}, 0.8f);  // pauldron
        Block(f.mesh, Joint(b, OnSide(Bone::ShinL, side)) + Vec3{0, 0, 0.08f}, {0.06f, 0.07f, 0.025f}, brass,
              On(OnSide(Bone::ShinL, side)), {}, 0.85f);  // knee plate
    }
    FinishFigure(f);
    return f;
}

}  // namespace Content::Characters
