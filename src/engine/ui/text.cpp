/*
 * Lays out a string for its rectangle and emits one quad per glyph. Measuring and drawing both go
 * through Cached, which repeats the layout only when the text, box, font, settings or glyph atlas
 * generation changed.
 */
#include "engine/ui/text.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

ui::Font* Text::UsedFont() const {
    if (Font) return Font.get();
    return Font::Get(Style).get();
}

TextSettings Text::Settings(bool wrap) const {
    TextSettings s;
    s.fontSize = FontSize;
    // Rasterise at the pixel size the text is drawn at.
    s.pixelsPerUnit = std::abs(Owner().LossyScale().y);
    s.lineSpacing = LineSpacing;
    s.alignment = Alignment;
    s.wrap = wrap;
    s.richText = RichText;
    s.color = Vec4{1};
    return s;
}

// Colour is left out on purpose of the comparison: Settings always passes white and Populate
// multiplies the real colour in, so recolouring needs no new layout.
static bool SameSettings(const TextSettings& a, const TextSettings& b) {
    return a.fontSize == b.fontSize && a.pixelsPerUnit == b.pixelsPerUnit && a.lineSpacing == b.lineSpacing &&
           a.alignment == b.alignment && a.wrap == b.wrap && a.richText == b.richText;
}

const TextLayout& Text::Cached(const Vec2& box, bool wrap) const {
    static TextLayout empty;
    ui::Font* font = UsedFont();
    if (!font) return empty;
    // Wrapped and unwrapped layouts have separate slots, so asking for the preferred width does
    // not evict the wrapped layout. The returned reference holds until its slot is laid out again.
    Cache& c = wrap ? m_cache : m_measure;
    TextSettings s = Settings(wrap);
    if (c.valid && c.text == m_text && c.box == box && c.font == font && c.generation == Font::AtlasGeneration() &&
        SameSettings(c.settings, s))
        return c.layout;
    for (int attempt = 0; attempt < 2; ++attempt) {
        uint64_t generation = Font::AtlasGeneration();
        // Laying out can itself change the atlas generation, which would leave earlier glyphs with
        // stale texture coordinates.
        c.layout = LayOutText(*font, m_text, box, s);
        if (generation == Font::AtlasGeneration()) break;  // glyphs dropped meanwhile: lay out again
    }
    c = {m_text, box, s, font, Font::AtlasGeneration(), std::move(c.layout), true};
    return c.layout;
}

const TextLayout& Text::Layout() const { return Cached(Rect().Size(), Wrap); }

float Text::PreferredWidth() const { return Cached(Vec2{0}, false).width; }

float Text::PreferredHeight() const {
    if (!Wrap) return Cached(Vec2{0}, false).height;
    return Layout().height;
}

Vec2 Text::PreferredSize() const { return {PreferredWidth(), PreferredHeight()}; }

void Text::Populate(UiMesh& mesh) const {
    const TextLayout& layout = Layout();
    Vec2 origin = Rect().LocalRect().min;
    for (const PlacedGlyph& g : layout.glyphs)
        mesh.Quad(origin + g.min, origin + g.max, g.uvMin, g.uvMax, Color * g.color);
}

}  // namespace engine::ui
