// The gilded suit's look: the hero re-dyed gold on black, not tinted (a gold tint over teal reads green).
#include <gtest/gtest.h>

#include <algorithm>

#include "content/catalogue/item_previews.h"
#include "content/characters/cast.h"
#include "content/kit/palette.h"

namespace {
// Dividing by the largest channel leaves only the ratios between channels, so brightness drops
// out: (0.2, 0.4, 0.1) becomes (0.5, 1, 0.25). The 1e-4 floor keeps pure black from dividing by
// zero.
engine::Vec3 Hue(const engine::Vec3& rgb) { return rgb / std::max({rgb.x, rgb.y, rgb.z, 1e-4f}); }
bool SameHue(const engine::Vec3& a, uint32_t hex) {
    return glm::length(Hue(a) - Hue(Content::Kit::Linear(hex))) < 0.08f;
}
}  // namespace

TEST(SuitLook, TheGildedSuitIsGoldOnBlackAndLeavesTheHerosSkinAlone) {
    namespace Pal = Content::Kit::Palette;
    const auto& hero = Content::Characters::Figure(Content::Characters::CastMember::Hero).mesh.corners;
    const auto& gilded = Content::Catalogue::GildedHero().mesh.corners;
    // The loop reads both meshes with one index, so a difference in size has to stop the test
    // here.
    ASSERT_EQ(hero.size(), gilded.size());
    engine::Vec3 gold{0};
    int redyed = 0, kept = 0;
    for (size_t i = 0; i < hero.size(); ++i) {
        const engine::Vec3 was = hero[i].paint.rgb, now = gilded[i].paint.rgb;
        // The hero's old dye decides the check. Teal and amber corners go into the gold average,
        // graphite ones are not counted, and the rest must keep their exact colour.
        if (SameHue(was, Pal::HeroTeal) || SameHue(was, Pal::HeroAmber)) {
            gold += now;
            ++redyed;
        } else if (!SameHue(was, Pal::HeroGraphite)) {
            EXPECT_EQ(now, was) << "corner " << i;
            ++kept;
        }
        EXPECT_FALSE(SameHue(now, Pal::HeroTeal)) << "corner " << i << " is still teal";
    }
    // This also keeps the average below from dividing by zero.
    ASSERT_GT(redyed, 0);
    ASSERT_GT(kept, 0) << "skin, hair and visor";
    gold /= float(redyed);
    EXPECT_GT(gold.x, gold.y) << "gold, not green";
    EXPECT_GT(gold.y, gold.z * 2);
}
