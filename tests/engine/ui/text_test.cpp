// Text: Unicode glyphs, wrapping at the rectangle's width, colour tags, and rasterising at the drawn size.
#include "engine/ui/text.h"
#include "engine/ui/font.h"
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
