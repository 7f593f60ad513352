/*
 * Builds six of the cast: man, woman, police officer, gang member, soldier and zombie. Each
 * builder picks paints, proportions and an outfit, and DressedBody turns them into a mesh, in most
 * cases with a callback that prints flat shapes on the clothes. Head, hair and solid gear are then
 * added to the same mesh with the same proportions, so that they fit the body. FinishFigure comes
 * last, after the final part is in.
 */
#include "content/characters/cast.h"
#include "content/kit/body/garments.h"
#include "content/kit/body/head.h"
#include "content/kit/shapes.h"

namespace Content::Characters {

using namespace Kit;
using engine::Vec3;
using engine::Vec4;

namespace {

// With the same bone twice the weight has no effect, so the part follows that bone rigidly.
const Skin kHead{+Bone::Head, +Bone::Head, 0};
Skin On(Bone b) { return {+b, +b, 0}; }
// Shares a ring between two bones, for parts that must bend across a joint.
Skin Between(Bone a, Bone b, float t) { return {+a, +b, t}; }
Paint P(uint32_t hex, float gloss = 0) { return Hex(hex, gloss); }

}  // namespace

Kit::Figure BuildMan() {
    Paint jacket = P(0xd9573b), brown = P(0x4a2f20);
    Outfit o = Outfit::Casual(P(0xe3ab84), jacket, P(0x3d5f8f));
    o.Forearm = jacket;
    o.Belt = Shade(jacket, 0.6f);
    o.Shoe = Hex(Palette::White);
    o.Sole = P(0xb98a55);
    Kit::Figure f = DressedBody({}, o, [&](Stencil& s) {
        // Prints go on in order, a later one over an earlier one. The white shirt front widens
        // from 0.08 at the waist to 0.12 at the collar, and the lapels then overlap its edges.
        s.Print(View::Front, {{-0.04f, 1.02f}, {0.04f, 1.02f}, {0.06f, 1.5f}, {-0.06f, 1.5f}}, Hex(Palette::White));
        s.Pair(View::Front, {{0.05f, 1.36f}, {0.115f, 1.46f}, {0.06f, 1.505f}}, Shade(jacket, 0.55f));  // lapels
    });
    // The body was built from default proportions with no local copy, so the head reads them back
    // from the figure.
    Head(f.mesh, f.body, o.Skin, {.brow = brown});
    Hair(f.mesh, f.body, brown);
    Quiff(f.mesh, brown);
    FinishFigure(f);
    return f;
}

Kit::Figure BuildWoman() {
    Paint skin = P(0xc98d62), dress = P(0xffcf4a), dark = P(0x3a1e1c);
    Proportions b{.Height = 0.95f,
                  .Shoulders = 0.8f,
                  .Waist = 0.74f,
                  .Hips = 0.97f,
                  .Limbs = 0.82f,
                  .Bust = 0.012f,
                  .Jaw = 0.86f};
    // The legs take the skin colour because they show bare under the skirt. Top and skirt share
    // one paint and so read as a single dress.
    Outfit o = Outfit::Casual(skin, dress, skin);
    o.Sleeve = skin;
    o.Belt = Hex(Palette::White);
    o.Shoe = P(0xd8435a);
    Kit::Figure f = DressedBody(b, o, [&](Stencil& s) {
        // A skin-coloured triangle, point down, makes the neckline: nothing is cut from the mesh.
        s.Print(View::Front, {{0, 1.39f}, {0.075f, 1.53f}, {-0.075f, 1.53f}}, skin);
    });
    Head(f.mesh, b, skin, {.brow = dark, .frown = -0.004f, .lips = P(0xc22f45)});
    LongHair(f.mesh, b, dark);
    Skirt(f.mesh, dress, Hex(Palette::White));
    FinishFigure(f);
    return f;
}

Kit::Figure BuildPolice() {
    Paint navy = P(0x22335c), gold = Hex(Palette::Gold, 0.7f), black = Hex(Palette::Black);
    Proportions b{.Shoulders = 1.05f, .Waist = 1.1f, .Hips = 1.03f, .Limbs = 1.04f};
    Outfit o = Outfit::Casual(P(0x9a6444), P(0x7fb0e6), navy);
    o.Sleeve = o.Skin;
    o.Belt = black;
    o.Shoe = Hex(Palette::Black, 0.7f);
    o.Sole = black;
    Kit::Figure f = DressedBody(b, o, [&](Stencil& s) {
        s.Print(View::Front, {{0, 1.17f}, {0.024f, 1.21f}, {0.012f, 1.5f}, {-0.012f, 1.5f}, {-0.024f, 1.21f}},
                navy);                                                           // tie
        s.Pair(View::Front, Rect(0.06f, 1.325f, 0.14f, 1.35f), navy);            // pockets
        // The badge reaches down to 1.395 - 0.032 = 1.363, just clear of the pocket's top at 1.35.
        s.Print(View::Front, Oval({-0.1f, 1.395f}, {0.025f, 0.032f}, 4), gold);  // badge
        s.Print(View::Front, Rect(-0.025f, 1.022f, 0.025f, 1.058f), gold);       // buckle
    });
    Head(f.mesh, b, o.Skin, {.brow = black, .frown = 0.004f});
    // Rings run from the white band upward, flare to 0.132 and close at the top with a ring of
    // zero size. The cap takes the place of hair, which this figure has none of.
    Loft(f.mesh,
         {{{0, 1.74f, 0.002f}, 0.101f, 0.113f, Hex(Palette::White), kHead, {-8, 0, 0}},
          {{0, 1.78f, 0.002f}, 0.103f, 0.113f, navy, kHead, {-8, 0, 0}},
          {{0, 1.825f, 0.006f}, 0.132f, 0.142f, navy, kHead, {-13, 0, 0}},
          {{0, 1.86f, 0}, 0, 0, navy, kHead}},
         10, 1, 45);
    Brim(f.mesh, Hex(Palette::Black, 0.7f), 1.758f, 0.085f, 12);
    Block(f.mesh, {0, 1.815f, 0.128f}, {0.016f, 0.018f, 0.006f}, gold, kHead, {20, 0, 0});
    // Bound to the hips and not the thigh, so it does not swing with the leg.
    Block(f.mesh, {0.19f, 0.96f, 0}, {0.02f, 0.08f, 0.04f}, black, On(Bone::Hips));  // holster
    FinishFigure(f);
    return f;
}

Kit::Figure BuildGang() {
    Paint purple = P(0x8a3fc0), red = P(0xe23d3d), black = Hex(Palette::Black);
    Proportions b{.Shoulders = 1.1f, .Waist = 1.12f, .Hips = 1.05f, .Limbs = 1.14f, .Jaw = 1.12f, .Curl = 80};
    Outfit o = Outfit::Casual(P(0xdca078), purple, P(0x30333d));
    o.Sleeve = o.Skin;
    o.Belt = black;
    o.Shoe = red;
    Kit::Figure f = DressedBody(b, o, [&](Stencil& s) {
        s.Print(View::Front, Rect(-0.065f, 1.06f, 0.065f, 1.5f), black);  // open shirt
        // Both halves start at x = 0 and so meet in a V on the chest. Their outer ends stop at
        // 0.064, inside the black strip's edge at 0.065.
        s.Pair(View::Front, {{0, 1.35f}, {0.064f, 1.47f}, {0.06f, 1.495f}, {0, 1.375f}},
               Hex(Palette::Gold, 0.7f));  // chain
    });
    Head(f.mesh, b, o.Skin, {.brow = black, .frown = 0.011f});
    // Each ring carries four heights, so an edge can dip on its way round the head; Vec4{1.812f}
    // sets all four alike for a level ring.
    HeadShell(f.mesh, b,
              {{{1.752f, 1.748f, 1.715f, 1.68f}, 0.01f, Shade(purple, 0.4f)},
               {{1.785f, 1.78f, 1.755f, 1.73f}, 0.017f, black},
               {Vec4{1.812f}, 0.018f, black},
               {Vec4{1.835f}, 0.03f, black}});  // headband and cap
    // By their first heights the mask ends at 1.684 and the headband starts at 1.752, which leaves
    // a gap for the eyes. The white edge drops from 0.026 to 0.006 to turn the rim back in to the
    // face.
    HeadShell(f.mesh, b,
              {{{1.5f, 1.555f, 1.61f, 0}, 0.02f, red},
               {{1.6f, 1.6f, 1.63f, 0}, 0.024f, red},
               {{1.662f, 1.655f, 1.65f, 0}, 0.026f, red},
               {{1.684f, 1.675f, 1.66f, 0}, 0.006f, Hex(Palette::White)}},
              100);  // bandana mask
    FinishFigure(f);
    return f;
}

Kit::Figure BuildSoldier() {
    Paint olive = P(0x6f7c48), sand = P(0xb39c6b), dark = P(0x434b30);
    Proportions b{.Shoulders = 1.08f, .Waist = 1.08f, .Limbs = 1.1f, .Curl = 55};
    Outfit o = Outfit::Casual(P(0xe0a682), olive, olive);
    o.Forearm = olive;
    o.Glove = Hex(Palette::Rubber);
    o.Belt = dark;
    o.Shoe = P(0x6b5236);
    o.Sole = Hex(Palette::Black);
    Kit::Figure f = DressedBody(b, o);
    Head(f.mesh, b, o.Skin, {.brow = P(0x4a2f20), .frown = 0.006f});
    HeadShell(f.mesh, b,
              {{{1.752f, 1.748f, 1.68f, 1.66f}, 0.032f, dark},
               {{1.775f, 1.772f, 1.745f, 1.73f}, 0.028f, olive},
               {Vec4{1.808f}, 0.028f, olive},
               {Vec4{1.835f}, 0.025f, olive}});  // helmet
    // The lowest ring is shared between hips and chest so that the vest gives at the waist; the
    // upper two move with the chest alone.
    Loft(f.mesh,
         {{{0, 1.09f, 0.004f}, 0.19f, 0.15f, sand, Between(Bone::Hips, Bone::Chest, 0.3f)},
          {{0, 1.33f, 0.008f}, 0.2f, 0.155f, sand, On(Bone::Chest)},
          {{0, 1.47f, -0.004f}, 0.14f, 0.125f, sand, On(Bone::Chest)}},
         8, 0.55f, 40);  // vest
    for (Side side : kSides) {
        float s = Sign(side);
        // The vest's front is at about z = 0.157 at this height, so a pouch centred on 0.16 sinks
        // its back into it and shows no gap.
        Block(f.mesh, {s * 0.062f, 1.16f, 0.16f}, {0.045f, 0.055f, 0.03f}, dark, On(Bone::Spine));  // pouches
        // Placed from the joint and not by fixed numbers, so the pads stay on the knees when the
        // proportions change.
        Block(f.mesh, Joint(b, OnSide(Bone::ShinL, side)) + Vec3{0, 0, 0.07f}, {0.044f, 0.06f, 0.02f}, dark,
              On(OnSide(Bone::ShinL, side)), {}, 0.85f);  // knee pads
    }
    FinishFigure(f);
    return f;
}

Kit::Figure BuildZombie() {
    Paint skin = P(0x93b57c), rag = P(0xb9b4a4), stain = P(0x6e2a2e);
    Proportions b{.Shoulders = 0.94f, .Waist = 0.88f, .Hips = 0.94f, .Limbs = 0.86f, .Curl = 34};
    Outfit o = Outfit::Casual(skin, rag, P(0x5b4a63));
    o.Sleeve = skin;
    o.Shins = skin;
    o.Shoe = P(0x4a3a30);
    o.Sole = Hex(Palette::Black);
    Kit::Figure f = DressedBody(b, o, [&](Stencil& s) {
        // The tears are prints in the skin colour over the rag, so they need the same paint as the
        // body.
        s.Print(View::Front, {{-0.12f, 1.02f}, {0.05f, 1.02f}, {-0.05f, 1.2f}}, skin);  // torn shirt
        s.Print(View::Front, {{0, 1.33f}, {0.06f, 1.53f}, {-0.06f, 1.53f}}, skin);
        s.Print(View::Front, Oval({0.08f, 1.27f}, {0.045f, 0.08f}, 5), stain);
    });
    // P passes on only colour and gloss, so the glowing iris calls Hex itself.
    Head(f.mesh, b, skin, {.brow = P(0x2c3a2c), .frown = 0.012f, .iris = Hex(0xffe24a, 0, 1)});
    Hair(f.mesh, b, P(0x3c4440), 1.66f, 0.01f);
    // The mouth needs a stencil of its own after Head: the callback above runs inside DressedBody,
    // before the face is added.
    Stencil(f.mesh).Print(View::Front, {{-0.03f, 1.636f}, {-0.018f, 1.597f}, {0.024f, 1.6f}, {0.03f, 1.632f}},
                          P(0x35161c));  // gaping mouth
    for (Side side : kSides) {           // ragged trouser ends
        float s = Sign(side);
        // The hem sits at 0.35 + s * 0.05, so one leg ends at 0.4 and the other at 0.3. It flares
        // from 0.064 to 0.082 to stand off the bare shin, and the top ring is split between thigh
        // and shin to bend with the knee.
        LimbPart(f.mesh, b, Bone::ShinL, side,
                 {{{0, 0.512f, 0.006f}, 0.064f, 0.066f, o.Legs, Between(Bone::ThighL, Bone::ShinL, 0.5f)},
                  {{0, 0.35f + s * 0.05f, -0.008f}, 0.082f, 0.084f, o.Legs, On(Bone::ShinL), {20, 0, 25}}},
                 8);
    }
    FinishFigure(f);
    return f;
}

}  // namespace Content::Characters
