// Text: Unicode glyphs, wrapping at the rectangle's width, colour tags, and rasterising at the drawn size.
#include "engine/ui/text.h"
#include "engine/ui/font.h"
#include "engine/ui/pair_kerning.h"
#include "engine/ui/text_layout.h"
#include "ui_fixture.h"

using namespace engine;
using namespace engine::ui;

using TextTest = test::UiFixture;

namespace {
Text& MakeText(test::UiFixture& f, SceneObject& parent, float width, const std::string& s) {
    auto& o = parent.AddChild("Text");
    RectOf(o).SetSizeDelta({width, 200});
    auto& t = o.Add<Text>();
    t.FontSize = 36;
    t.SetText(s);
    (void)f;
    return t;
}
}  // namespace

TEST_F(TextTest, LatinAndCyrillicGlyphsExist) {
    auto font = Font::Get(FontStyle::Regular);
    ASSERT_TRUE(font);
    for (char32_t c : {U'A', U'ж', U'Я', U'ё', U'€'}) EXPECT_TRUE(font->GetGlyph(c, 24).found) << uint32_t(c);
    // A symbol the text face lacks comes from the icon face.
    EXPECT_TRUE(font->GetGlyph(U'\uE88A', 24).found);
    // One that no face has is missing, not asked for from face to face for ever.
    EXPECT_FALSE(font->GetGlyph(U'\U0001F600', 24).found);
}

TEST_F(TextTest, LongTextWrapsAtTheWidthAndNewlinesBreak) {
    auto& t = MakeText(*this, canvas->Owner(), 400, "Привет, мир! Это длинная строка, которая переносится.");
    const auto& layout = t.Layout();
    ASSERT_GT(layout.lines.size(), 1u);
    EXPECT_LE(layout.width, 400.0f);
    for (const auto& g : layout.glyphs) EXPECT_LE(g.max.x, 400.5f);
    // Words are kept whole: the lines joined by single spaces give the text back.
    std::u32string joined;
    for (const auto& line : layout.lines) joined += (joined.empty() ? U"" : U" ") + line;
    EXPECT_EQ(joined, DecodeUtf8(t.GetText()));

    t.Wrap = false;
    EXPECT_EQ(t.Layout().lines.size(), 1u);
    t.SetText("one\ntwo\nthree");
    EXPECT_EQ(t.Layout().lines.size(), 3u);
    EXPECT_EQ(t.Layout().lines[1], U"two");
}

TEST_F(TextTest, ColourTagsColourTheirPartWithOrWithoutHash) {
    auto& t = MakeText(*this, canvas->Owner(), 1000, "a<color=#FF0000>b</color>c<color=00FF00>d</color>");
    const auto& layout = t.Layout();
    ASSERT_EQ(layout.glyphs.size(), 4u);
    EXPECT_EQ(layout.lines[0], U"abcd");
    EXPECT_EQ(layout.glyphs[0].color, Vec4(1));
    EXPECT_EQ(layout.glyphs[1].color, Vec4(1, 0, 0, 1));
    EXPECT_EQ(layout.glyphs[2].color, Vec4(1));
    EXPECT_EQ(layout.glyphs[3].color, Vec4(0, 1, 0, 1));

    // Not a colour: shown as written.
    t.SetText("<color=nope>x");
    EXPECT_EQ(t.Layout().lines[0], U"<color=nope>x");
    t.RichText = false;
    t.SetText("<color=FF0000>x");
    EXPECT_EQ(t.Layout().lines[0], U"<color=FF0000>x");
}

TEST_F(TextTest, GlyphsAreRasterisedAtTheDrawnPixelSize) {
    auto& t = MakeText(*this, canvas->Owner(), 1000, "H");
    float small = t.Layout().glyphs.at(0).max.y - t.Layout().glyphs.at(0).min.y;
    // Twice the screen: the same text in canvas units, from a bitmap twice as tall.
    Screen::Set({2560, 1440});
    RectOf(canvas->Owner()).ForceLayout();
    const auto& g = t.Layout().glyphs.at(0);
    EXPECT_NEAR(g.max.y - g.min.y, small, 1.5f);
    float pixels = (g.uvMax.y - g.uvMin.y) * float(Font::AtlasSize());
    EXPECT_NEAR(pixels, (g.max.y - g.min.y) * canvas->ScaleFactor(), 1.0f);
}

TEST_F(TextTest, PairsTheFontKernsSitCloserAndTheLineIsMeasuredWithThem) {
    auto font = Font::Get(FontStyle::Regular);
    ASSERT_TRUE(font);
    EXPECT_LT(font->Kerning(U'A', U'V', 100), -1.0f);
    EXPECT_LT(font->Kerning(U'T', U'o', 100), -1.0f);
    EXPECT_EQ(font->Kerning(U'H', U'H', 100), 0.0f);
    EXPECT_EQ(font->Kerning(U'A', U'\uE88A', 100), 0.0f) << "the icon comes from another face";

    auto& t = MakeText(*this, canvas->Owner(), 1000, "A");
    const float a = t.Layout().width;
    t.SetText("V");
    const float v = t.Layout().width;
    t.SetText("AHAH");
    const float unkernedGap = t.Layout().glyphs.at(1).min.x - t.Layout().glyphs.at(0).min.x;
    t.SetText("AVAV");
    const auto& layout = t.Layout();
    ASSERT_EQ(layout.glyphs.size(), 4u);
    EXPECT_LT(layout.glyphs[1].min.x - layout.glyphs[0].min.x + 1.0f, unkernedGap);
    EXPECT_LT(layout.width, 2 * (a + v) - 2.0f) << "the width that centring and wrapping use";
}

TEST(PairKerningTable, ReadsPairsAndClassesAndSurvivesATruncatedTable) {
    // One kern feature, two lookups: pairs (glyph 5 then 7: -40) and classes (glyph 5 or 6 then 9: +12).
    const std::vector<uint16_t> words = {
        1,
        0,
        0,
        10,
        26,  // header: version, scripts, features, lookups
        1,
        'k' << 8 | 'e',
        'r' << 8 | 'n',
        8,  // features: one, "kern" at 8
        0,
        2,
        0,
        1,  // feature: no parameters, lookups 0 and 1
        2,
        6,
        14,  // lookups: two
        2,
        0,
        1,
        16,  // lookup 0: pair adjustment, one subtable at 16
        2,
        0,
        1,
        32,  // lookup 1: the same, subtable at 32
        1,
        18,
        4,
        0,
        1,
        12,  // pairs: coverage at 18, x advance only, one pair set at 12
        1,
        7,
        uint16_t(-40),  // pair set: glyph 7, -40
        1,
        1,
        5,  // coverage: glyph 5
        2,
        44,
        4,
        0,
        24,
        34,
        2,
        2,  // classes: coverage at 44, class tables at 24 and 34, 2 x 2
        0,
        0,
        0,
        12,  // class 0 then 0 or 1; class 1 then 0 or 1
        1,
        5,
        2,
        1,
        1,  // first class table: glyphs 5 and 6 are class 1
        2,
        1,
        9,
        9,
        1,  // second: glyph 9 is class 1
        1,
        2,
        5,
        6,  // coverage: glyphs 5 and 6
    };
    std::vector<uint8_t> bytes;
    for (uint16_t w : words) bytes.insert(bytes.end(), {uint8_t(w >> 8), uint8_t(w)});
    const PairKerning k = PairKerning::FromTable(bytes);
    ASSERT_FALSE(k.Empty());
    EXPECT_EQ(k.Adjustment(5, 7), -40);
    EXPECT_EQ(k.Adjustment(5, 9), 12);
    EXPECT_EQ(k.Adjustment(6, 9), 12);
    EXPECT_EQ(k.Adjustment(6, 7), 0);
    EXPECT_EQ(k.Adjustment(7, 5), 0);

    for (size_t cut = 0; cut < bytes.size(); cut += 3) {
        const PairKerning partial = PairKerning::FromTable({bytes.begin(), bytes.begin() + cut});
        EXPECT_GE(partial.Adjustment(5, 7), -40) << cut;
    }
}

TEST(TextParsing, Utf8AndHexColours) {
    EXPECT_EQ(DecodeUtf8("aж€😀"), U"aж€😀");
    EXPECT_EQ(DecodeUtf8("a\xC3"), U"a\uFFFD");
    EXPECT_EQ(DecodeUtf8("\xFF!"), U"\uFFFD!");
    Vec4 c;
    EXPECT_TRUE(ParseHexColor("#00FF0080", c));
    EXPECT_NEAR(c.w, 128 / 255.0f, 1e-6f);
    EXPECT_FALSE(ParseHexColor("12345", c));
    EXPECT_FALSE(ParseHexColor("GG0000", c));
    EXPECT_EQ(StripTags("Body <color=00FF00>5</color> left"), "Body 5 left");
}
