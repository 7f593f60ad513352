/*
 * Turns a cast member or a seed into a finished figure. Named members go through one locked cache
 * that builds, bakes and keeps a near and a far version of each. Passers-by are put together from
 * hashes of their seed and returned by value, uncached, so the caller owns the figure. Far
 * versions run the same builders under a smaller detail scale, so a change to a builder reaches
 * both.
 */
#include "content/characters/cast.h"

#include <map>
#include <mutex>

#include "content/kit/body/garments.h"
#include "content/kit/body/head.h"
#include "content/kit/body/occlusion_pose.h"
#include "content/kit/detail.h"
#include "content/kit/hash.h"
#include "content/kit/shapes.h"

namespace Content::Characters {

using namespace Kit;

namespace {

constexpr float kFarShare = 0.5f;  ///< of the sides: about half the triangles

Kit::Figure Build(CastMember who) {
    switch (who) {
        case CastMember::Hero:
            return BuildHero();
        case CastMember::Man:
            return BuildMan();
        case CastMember::Woman:
            return BuildWoman();
        case CastMember::Police:
            return BuildPolice();
        case CastMember::Gang:
            return BuildGang();
        case CastMember::Soldier:
            return BuildSoldier();
        case CastMember::Zombie:
            return BuildZombie();
        case CastMember::Robot:
            return BuildRobot();
        case CastMember::Smasher:
            return BuildSmasher();
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new member lacks a case.
    return BuildMan();
}

// Built once, baked, and kept for the run.
const Kit::Figure& Cached(CastMember who, bool far) {
    // The lock is held through build and bake, so two threads never build the same figure twice,
    // but a request for another figure waits as well. A builder must not call Figure or FarFigure:
    // this mutex cannot be locked again by its own thread. References handed out stay valid
    // because a map does not move its entries when it grows.
    static std::mutex guard;
    static std::map<std::pair<CastMember, bool>, Kit::Figure> built;
    std::lock_guard lock(guard);
    auto it = built.find({who, far});
    if (it != built.end()) return it->second;
    Kit::Figure f;
    {
        // The inner block ends the scope before the bake, so the detail scale covers the build
        // alone.
        DetailScope detail(far ? kFarShare : 1.0f);
        f = Build(who);
    }
    BakeFigureOcclusion(f);
    return built.emplace(std::pair{who, far}, std::move(f)).first->second;
}

}  // namespace

const Kit::Figure& Figure(CastMember who) { return Cached(who, false); }
const Kit::Figure& FarFigure(CastMember who) { return Cached(who, true); }

Kit::Figure FarCitizen(uint32_t seed) {
    // The scope lasts until the return, so the bake inside Citizen runs under it too. The same
    // seed gives the same hashes, hence the same looks as the near version.
    DetailScope detail(kFarShare);
    return Citizen(seed);
}

namespace {

// Street clothes and looks a passer-by is drawn from; each list is sRGB.
constexpr uint32_t kSkins[] = {0xe3ab84, 0xc98d62, 0x9a6444, 0xdca078, 0x7a4a30, 0xf0c09a};
constexpr uint32_t kTops[] = {0xd9573b, 0x2f8fd8, 0xf2f0ea, 0x3e9e6e, 0xffcf4a, 0x8a3fc0, 0xee9c7c, 0x27548f};
constexpr uint32_t kLegs[] = {0x3d5f8f, 0x30333d, 0xb39c6b, 0x5b4a63, 0x22335c, 0x8a8f96};
constexpr uint32_t kHair[] = {0x4a2f20, 0x1d2027, 0x3a1e1c, 0x8a5a2e, 0xc9a46a, 0x5a5a5a};
constexpr uint32_t kShoes[] = {0xf2f0ea, 0x1d2027, 0xd8435a, 0x6b5236, 0x2f8fd8};

template <size_t N>
Paint Pick(const uint32_t (&list)[N], uint32_t seed, uint32_t salt) {
    // Scales the hash to an index: 0.5 over six skins gives 3, the fourth colour. The min keeps a
    // hash of 1 on the last entry.
    return Hex(list[std::min(size_t(Hash01(seed, salt) * float(N)), N - 1)]);
}
float Between(uint32_t seed, uint32_t salt, float lo, float hi) { return glm::mix(lo, hi, Hash01(seed, salt)); }

}  // namespace

Kit::Figure Citizen(uint32_t seed) {
    // Each trait hashes the seed with a salt of its own, 1 to 16. Reusing a salt would tie two
    // traits together, and renumbering them would change the whole crowd.
    bool woman = Hash01(seed, 1) < 0.5f;
    Proportions b;
    if (woman)
        b = {.Height = 0.95f,
             .Shoulders = 0.82f,
             .Waist = 0.76f,
             .Hips = 0.97f,
             .Limbs = 0.84f,
             .Bust = 0.01f,
             .Jaw = 0.86f};
    // These factors multiply the base build, so a woman's height runs from 0.95 * 0.96 = 0.912 to
    // 0.95 * 1.04 = 0.988.
    b.Height *= Between(seed, 2, 0.96f, 1.04f);
    b.Waist *= Between(seed, 3, 0.94f, 1.16f);
    b.Limbs *= Between(seed, 4, 0.95f, 1.06f);
    Paint skin = Pick(kSkins, seed, 5), top = Pick(kTops, seed, 6), legs = Pick(kLegs, seed, 7),
          hair = Pick(kHair, seed, 8);
    Outfit o = Outfit::Casual(skin, top, legs);
    o.Shoe = Pick(kShoes, seed, 9);
    bool shortSleeves = Hash01(seed, 10) < 0.6f;
    // One part is repainted in either case; the other keeps what Outfit::Casual gave it.
    if (shortSleeves)
        o.Sleeve = skin;
    else
        o.Forearm = top;
    bool skirt = woman && Hash01(seed, 11) < 0.5f;
    if (skirt) o.Legs = skin, o.Shins = skin;
    Paint trim = Shade(top, 0.6f);
    Kit::Figure f = DressedBody(b, o, [&](Stencil& s) {
        if (Hash01(seed, 12) < 0.5f)
            s.Print(View::Front, {{-0.05f, 1.02f}, {0.05f, 1.02f}, {0.05f, 1.36f}, {-0.05f, 1.36f}}, trim);
    });
    Head(f.mesh, b, skin, {.brow = hair, .frown = Between(seed, 13, -0.004f, 0.008f)});
    if (woman && Hash01(seed, 15) < 0.7f)
        LongHair(f.mesh, b, hair);
    else
        Hair(f.mesh, b, hair, 1.62f, 0.018f);
    if (!woman && Hash01(seed, 16) < 0.5f) Quiff(f.mesh, hair);
    if (skirt) {
        // Drawn with its own salt, so the skirt need not match the top.
        Paint dress = Pick(kTops, seed, 14);
        Skirt(f.mesh, dress, Shade(dress, 0.8f));
    }
    FinishFigure(f);
    // Baked here because a citizen does not pass through Cached, which bakes the named cast.
    BakeFigureOcclusion(f);
    return f;
}

}  // namespace Content::Characters
