/*
 * Builds the hero in layers: a dressed body with the suit's pattern printed on it, then head,
 * hair, helmet band and visor, then a buckle and armour for each side. One set of paints and one
 * set of proportions pass through all the steps, so the colours match and the parts fit the body.
 * Prints rely on their order, as later ones cover earlier ones, and FinishFigure runs after the
 * last part is added.
 */
#include "content/characters/cast.h"
#include "content/kit/body/head.h"
#include "content/kit/shapes.h"

namespace Content::Characters {

using namespace Kit;
using engine::Vec3;

namespace {

const Skin kHead{+Bone::Head, +Bone::Head, 0};
Skin On(Bone b) { return {+b, +b, 0}; }
Skin Between(Bone a, Bone b, float t) { return {+a, +b, t}; }

struct HeroPaints {
    Paint teal = Hex(Palette::HeroTeal, Finish::Suit + 0.05f);
    Paint graphite = Hex(Palette::HeroGraphite, 0.3f);
    Paint amber = Hex(Palette::HeroAmber, 0.4f);
    Paint glow = Hex(Palette::HeroAmberGlow, 1, 0.55f);
    Paint visorEdge = Hex(0xff7d10, 1, 0.5f);
    Paint black = Hex(Palette::Black);
    Paint crown = Hex(0x2a2430, 0.15f);
};

// Graphite flanks front and back, an amber chevron, ribs, and a glowing diamond on the chest.
void SuitPrints(Stencil& s, const HeroPaints& c) {
    // One side is given, from the centre line out, and Pair prints both. The top edge climbs from
    // 1.21 at the centre to 1.36 at the side.
    for (View from : {View::Front, View::Back})
        s.Pair(from, {{0, 1.06f}, {0.25f, 1.06f}, {0.25f, 1.36f}, {0, 1.21f}}, c.graphite, 0);
    // The chevron follows the flanks' top edge and overlaps it: at the centre it spans 1.19 to
    // 1.215 across the edge at 1.21. It must come after them, or the graphite would cover most of
    // it.
    s.Pair(View::Front, {{0, 1.19f}, {0.25f, 1.34f}, {0.25f, 1.365f}, {0, 1.215f}}, c.amber, 0);
    // The outer end depends on the height: the rib at 1.085 reaches x = 0.065 and the one at 1.135
    // reaches 0.115, so they widen upward.
    for (float y : {1.085f, 1.135f})
        s.Pair(View::Front, {{0.008f, y}, {y - 1.02f, y + 0.025f}, {y - 1.01f, y + 0.06f}, {0.008f, y + 0.035f}},
               Shade(c.graphite, 1.9f));
    // The larger graphite diamond goes first and leaves a dark border of about 0.03 round the
    // glowing one.
    s.Print(View::Front, Oval({0, 1.365f}, {0.072f, 0.078f}, 4), c.graphite);
    s.Print(View::Front, Oval({0, 1.365f}, {0.042f, 0.046f}, 4), c.glow);
}

// Swept-back hair, a teal helmet band and a wrap-around visor.
void HeroHead(Mesh& m, const Proportions& b, const HeroPaints& c) {
    // The eyes are left out because the visor covers them.
    Head(m, b, Hex(0xd69a70), {.eyes = false});
    Hair(m, b, c.crown, 1.68f, 0.018f);
    // Three tufts fan out towards the back, each closing in a point. The middle one ends at 1.885,
    // the outer two at 1.885 - 0.05 * 0.7 = 1.85, which rounds the crown.
    for (float x : {-0.05f, 0.0f, 0.05f})
        Hull(m,
             {{{x * 0.8f, 1.765f, 0.1f}, 0.02f, 0.008f, c.crown, kHead},
              {{x, 1.825f - std::abs(x) * 0.4f, 0.07f}, 0.036f, 0.036f, c.crown, kHead},
              {{x * 1.3f, 1.885f - std::abs(x) * 0.7f, -0.09f}, 0, 0, c.crown, kHead}},
             5);
    HeadShell(m, b,
              {{{1.695f, 1.68f, 1.585f, 1.585f}, 0.006f, c.graphite},
               {{1.72f, 1.71f, 1.67f, 1.66f}, 0.013f, c.teal},
               {{1.752f, 1.762f, 1.745f, 1.71f}, 0.019f, c.teal},
               {{1.782f, 1.778f, 1.755f, 1.72f}, 0.006f, c.teal}});
    // The visor stands further out than the band beneath: near 1.72 the band is at 0.013 and the
    // visor at 0.025. Equal offsets would make the two surfaces clash.
    HeadShell(m, b,
              {{{1.684f, 1.666f, 1.7f, 0}, 0.014f, c.black},
               {{1.692f, 1.678f, 1.71f, 0}, 0.021f, c.visorEdge},
               {{1.704f, 1.702f, 1.722f, 0}, 0.024f, c.glow},
               {{1.722f, 1.734f, 1.736f, 0}, 0.025f, c.black},
               {{1.731f, 1.744f, 1.745f, 0}, 0.021f, c.black}},
              80);
}

// Shoulder pads, gauntlets and boots over the suit.
void Armour(Mesh& m, const Proportions& b, const HeroPaints& c, Side side) {
    float s = Sign(side);
    Rod(m, {s * 0.09f, 1.705f, 0}, {s * 0.125f, 1.705f, 0}, 0.044f, 0.03f, c.graphite, 8, kHead, true);  // ear pieces
    // Limb parts are written once with the left bones, and the side argument picks the limb. The
    // pad's top rings share the shoulder's movement while its amber rim follows the upper arm
    // alone.
    LimbPart(m, b, Bone::UpperArmL, side,
             {{{-0.04f, 1.525f, 0}, 0, 0, c.graphite, Between(Bone::ShoulderL, Bone::UpperArmL, 0.6f)},
              {{0.002f, 1.485f, 0},
               0.064f,
               0.072f,
               c.graphite,
               Between(Bone::ShoulderL, Bone::UpperArmL, 0.8f),
               {0, 0, -14}},
              {{0.012f, 1.4f, 0}, 0.077f, 0.078f, c.amber, On(Bone::UpperArmL), {0, 0, -20}},
              {{0.012f, 1.382f, 0}, 0.076f, 0.077f, c.amber, On(Bone::UpperArmL), {0, 0, -20}}},
             10);
    LimbPart(m, b, Bone::ForearmL, side,
             {{{0, 1.09f, 0}, 0.055f, 0.057f, c.amber, On(Bone::ForearmL), {18, 0, 0}},
              {{0, 1.065f, 0}, 0.056f, 0.057f, c.teal, On(Bone::ForearmL), {18, 0, 0}},
              {{0, 0.895f, 0}, 0.036f, 0.038f, c.teal, On(Bone::ForearmL)}},
             10);
    // The boot's cuff bends with the knee: the shin's weight grows from 0.8 to 0.9 down the first
    // two rings and is whole at 0.33. The last ring gives part of its weight to the foot for the
    // ankle.
    LimbPart(m, b, Bone::ShinL, side,
             {{{0, 0.455f, 0.002f}, 0.071f, 0.086f, c.amber, Between(Bone::ThighL, Bone::ShinL, 0.8f), {-28, 0, 0}},
              {{0, 0.43f, 0}, 0.072f, 0.086f, c.teal, Between(Bone::ThighL, Bone::ShinL, 0.9f), {-28, 0, 0}},
              {{0.002f, 0.33f, -0.008f}, 0.068f, 0.072f, c.teal, On(Bone::ShinL)},
              {{0, 0.095f, -0.003f}, 0.048f, 0.053f, c.teal, Between(Bone::ShinL, Bone::FootL, 0.4f)}},
             10);
}

}  // namespace

Kit::Figure BuildHero() {
    HeroPaints c;
    Proportions b{.Height = 1.05f,
                  .Shoulders = 1.2f,
                  .Waist = 0.98f,
                  .Limbs = 1.14f,
                  .Head = 1.08f,
                  .Jaw = 1.16f,
                  .Curl = 82,
                  .Fine = true};
    // Designated initialisers must keep the order in which the fields are declared. The skin
    // colour is written again in HeroHead, so a change has to be made in both places.
    Outfit o{.Skin = Hex(0xd69a70),
             .Top = c.teal,
             .Sleeve = c.graphite,
             .Forearm = c.graphite,
             .Glove = c.graphite,
             .Belt = c.amber,
             .Legs = c.graphite,
             .Shins = c.graphite,
             .Shoe = c.teal,
             .Sole = c.graphite,
             .Neck = c.graphite};
    Kit::Figure f = DressedBody(b, o, [&](Stencil& s) { SuitPrints(s, c); });
    HeroHead(f.mesh, b, c);
    Block(f.mesh, {0, 1.04f, 0.108f}, {0.04f, 0.032f, 0.012f}, c.teal, On(Bone::Hips));  // buckle
    for (Side side : kSides) Armour(f.mesh, b, c, side);
    // Set before FinishFigure, so the flag is already in place when the figure is finished.
    f.caped = true;
    FinishFigure(f);
    return f;
}

}  // namespace Content::Characters
