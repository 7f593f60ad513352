/*
 * Loads fonts with FreeType and draws glyphs on demand into one atlas that all fonts share.
 * GetGlyph looks in the font's own cache, then has Rasterise draw the character, then asks the
 * icon and regular faces. When the atlas is full it is wiped and its generation goes up, which
 * tells every font to drop its cached glyphs and every text that its texture coordinates are
 * stale. TakeDirtyRows gives the renderer the rows changed since it last asked.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <array>
#include <filesystem>

#include "engine/core/log.h"

namespace engine::ui {

namespace {
constexpr int kAtlasSize = 1024;  ///< pixels a side: a city with its HUD fills about a twentieth
constexpr int kPadding = 1;       ///< empty pixels between glyphs, so linear filtering does not bleed

// The system's font packages.
constexpr std::array<const char*, 2> kFontDirs = {"/usr/share/fonts/opentype/inter",
                                                  "/usr/share/fonts/truetype/material-design-icons-iconfont"};
// Get indexes this by the FontStyle value, so the order must follow the enum.
constexpr std::array<const char*, 3> kStyleFiles = {"Inter-Regular.otf", "Inter-Bold.otf", "MaterialIcons-Regular.ttf"};

// Packs glyphs left to right on shelves, each as high as its tallest glyph. The version rises with
// every change, the generation only when the atlas is wiped and old coordinates become invalid.
struct Atlas {
    std::vector<uint8_t> pixels = std::vector<uint8_t>(size_t(kAtlasSize) * kAtlasSize * 4, 0);
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    uint64_t version = 1, generation = 1;
    int dirtyTop = 0, dirtyBottom = kAtlasSize;  ///< rows not yet uploaded

    void Clear() {
        std::fill(pixels.begin(), pixels.end(), 0);
        shelfX = shelfY = shelfHeight = 0;
        ++version;
        ++generation;
        MarkDirty(0, kAtlasSize);
    }
    void MarkDirty(int top, int bottom) {
        // An empty range takes the new rows as they are; merging with 0 to 0 would stretch rows
        // 200 to 220 into 0 to 220.
        if (dirtyTop >= dirtyBottom) {
            dirtyTop = top;
            dirtyBottom = bottom;
        } else {
            dirtyTop = std::min(dirtyTop, top);
            dirtyBottom = std::max(dirtyBottom, bottom);
        }
    }
    /// Finds room for a w x h block; false when the atlas is full.
    bool Place(int w, int h, int& x, int& y) {
        // No room left on this shelf: the next one starts below its tallest glyph. After a 10x12
        // glyph placed at 1, 1, the new shelf begins at row 13 and its glyphs at row 14, leaving
        // one row empty.
        if (shelfX + w + kPadding > kAtlasSize) {
            shelfY += shelfHeight + kPadding;
            shelfX = 0;
            shelfHeight = 0;
        }
        if (shelfY + h + kPadding > kAtlasSize || w + kPadding > kAtlasSize) return false;
        x = shelfX + kPadding;
        y = shelfY + kPadding;
        shelfX += w + kPadding;
        shelfHeight = std::max(shelfHeight, h);
        return true;
    }
};

struct Library {
    FT_Library ft = nullptr;
    Atlas atlas;
    std::array<std::shared_ptr<Font>, 3> styles;
    bool stylesLoaded[3] = {false, false, false};
    Library() {
        if (FT_Init_FreeType(&ft) != 0) Log::Error("FreeType did not start; text will not show");
    }
};

Library& Lib() {
    static Library lib;
    return lib;
}

// The size takes the low 12 bits and the character those above: 'A' (65) at 32 pixels gives 65 *
// 4096 + 32 = 266272. GetGlyph clamps sizes to 4095, so the mask cuts nothing off.
uint64_t GlyphKey(char32_t c, int pixelSize) { return (uint64_t(c) << 12) | uint64_t(pixelSize & 0xFFF); }

/// The font's glyph positioning table, where its kerning lives; empty when it has none.
std::vector<uint8_t> PositioningTable(FT_Face face) {
    const FT_ULong tag = FT_MAKE_TAG('G', 'P', 'O', 'S');
    FT_ULong length = 0;
    // With no buffer, FreeType only reports the table's length; the second call fills it.
    if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0 || length == 0) return {};
    std::vector<uint8_t> table(length);
    if (FT_Load_Sfnt_Table(face, tag, 0, table.data(), &length) != 0) return {};
    return table;
}
}  // namespace

// Owns the FreeType face and remembers the pixel size last set on it.
struct Font::Face {
    FT_Face face = nullptr;
    int currentSize = 0;
    ~Face() {
        if (face) FT_Done_Face(face);
    }
};

Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& path) {
    auto& lib = Lib();
    if (!lib.ft) return nullptr;
    auto face = std::make_unique<Face>();
    if (FT_New_Face(lib.ft, path.c_str(), 0, &face->face) != 0) {
        Log::Error("cannot open the font {}", path);
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font());
    // Reads the kerning table while the local pointer still owns the face; the next line moves it
    // away.
    font->m_kerning = PairKerning::FromTable(PositioningTable(face->face));
    font->m_face = std::move(face);
    font->m_path = path;
    return font;
}

std::shared_ptr<Font> Font::Get(FontStyle style) {
    auto& lib = Lib();
    int i = static_cast<int>(style);
    if (!lib.stylesLoaded[i]) {
        // Set before trying, so a missing font is searched for and logged once; later calls just
        // return null.
        lib.stylesLoaded[i] = true;
        for (const char* dir : kFontDirs) {
            auto path = std::filesystem::path(dir) / kStyleFiles[i];
            if (std::filesystem::exists(path)) {
                lib.styles[i] = Load(path.string());
                break;
            }
        }
        if (!lib.styles[i]) Log::Error("the font {} is missing; install the game's font packages", kStyleFiles[i]);
    }
    return lib.styles[i];
}

const std::vector<uint8_t>& Font::AtlasPixels() { return Lib().atlas.pixels; }
int Font::AtlasSize() { return kAtlasSize; }
// Callers that keep texture coordinates must fetch their glyphs again once this value changes.
uint64_t Font::AtlasGeneration() { return Lib().atlas.generation; }

bool Font::TakeDirtyRows(int& top, int& bottom) {
    auto& atlas = Lib().atlas;
    if (atlas.dirtyTop >= atlas.dirtyBottom) return false;
    top = atlas.dirtyTop;
    bottom = atlas.dirtyBottom;
    // Handing over the range also empties it, so the caller has to upload these rows now; they are
    // not reported again.
    atlas.dirtyTop = atlas.dirtyBottom = 0;
    return true;
}

float Font::Ascender(int pixelSize) {
    if (!m_face) return 0;
    FT_Face f = m_face->face;
    // Font units to pixels: 800 units in an em of 1000 at 20 pixels give 16.
    return float(f->ascender) / float(f->units_per_EM) * float(pixelSize);
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize) {
    if (!m_face) return 0;
    FT_Face f = m_face->face;
    const FT_UInt a = FT_Get_Char_Index(f, left), b = FT_Get_Char_Index(f, right);
    // Index 0 is FreeType's answer for a character the font lacks, and such a pair gets no
    // kerning.
    if (a == 0 || b == 0) return 0;
    int units = m_kerning.Adjustment(uint16_t(a), uint16_t(b));
    // The older kerning table is asked only when the positioning table gave no pairs at all. Both
    // give font units, scaled below: -50 units in an em of 1000 at 40 pixels move the right glyph
    // 2 pixels closer.
    if (m_kerning.Empty() && FT_HAS_KERNING(f)) {
        FT_Vector delta{};
        if (FT_Get_Kerning(f, a, b, FT_KERNING_UNSCALED, &delta) == 0) units = int(delta.x);
    }
    return float(units) / float(f->units_per_EM) * float(pixelSize);
}

float Font::LineHeight(int pixelSize) {
    if (!m_face) return float(pixelSize);
    FT_Face f = m_face->face;
    return float(f->height) / float(f->units_per_EM) * float(pixelSize);
}

// The reference points into this font's cache, which a later call may clear, so use or copy the
// glyph before asking for another.
const Glyph& Font::GetGlyph(char32_t c, int pixelSize) {
    static const Glyph kMissing{};
    pixelSize = std::clamp(pixelSize, 1, 4095);
    // Another font may have wiped the shared atlas since the last call; the glyphs cached here
    // would then point at erased or reused pixels.
    if (m_generation != Lib().atlas.generation) {
        m_glyphs.clear();
        m_generation = Lib().atlas.generation;
    }
    uint64_t key = GlyphKey(c, pixelSize);
    if (auto it = m_glyphs.find(key); it != m_glyphs.end()) return it->second;
    if (const Glyph* g = Rasterise(c, pixelSize)) return *g;
    // Not in this font: the icons, then the regular face. Noted missing first, so that a character no face has
    // ends the faces asking each other.
    m_glyphs[key] = kMissing;
    for (FontStyle fallback : {FontStyle::Icons, FontStyle::Regular}) {
        auto other = Get(fallback);
        if (!other || other.get() == this) continue;
        uint64_t generation = Lib().atlas.generation;
        const Glyph& g = other->GetGlyph(c, pixelSize);
        // Returned without a lasting note: the generation has changed, so the next call clears
        // this cache and tries the character again.
        if (Lib().atlas.generation != generation) return kMissing;  // the atlas was dropped meanwhile
        // Copies the other face's glyph into this cache; both entries share the same atlas pixels.
        if (g.found) return m_glyphs[key] = g;
    }
    return m_glyphs[key] = kMissing;
}

const Glyph* Font::Rasterise(char32_t c, int pixelSize) {
    if (!m_face) return nullptr;
    FT_Face f = m_face->face;
    FT_UInt index = FT_Get_Char_Index(f, c);
    if (index == 0) return nullptr;
    // The size belongs to the face and stays set between glyphs, so it is changed only when a
    // different one is asked for.
    if (m_face->currentSize != pixelSize) {
        FT_Set_Pixel_Sizes(f, 0, FT_UInt(pixelSize));
        m_face->currentSize = pixelSize;
    }
    if (FT_Load_Glyph(f, index, FT_LOAD_RENDER) != 0) return nullptr;
    const FT_GlyphSlot slot = f->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    Glyph g;
    g.found = true;
    g.size = {float(bm.width), float(bm.rows)};
    g.bearing = {float(slot->bitmap_left), float(slot->bitmap_top)};
    // FreeType gives the advance in 64ths of a pixel: 640 is 10 pixels.
    g.advance = float(slot->advance.x) / 64.0f;
    // A blank glyph such as a space takes no atlas room but still counts as found and keeps its
    // advance.
    if (bm.width > 0 && bm.rows > 0) {
        auto& atlas = Lib().atlas;
        int x = 0, y = 0;
        if (!atlas.Place(int(bm.width), int(bm.rows), x, y)) {
            atlas.Clear();  // full: start again; texts lay themselves out anew
            m_glyphs.clear();
            // Otherwise the next GetGlyph would see a newer generation and throw away the glyph
            // about to be stored.
            m_generation = atlas.generation;
            // A glyph that does not fit even an empty atlas is given up.
            if (!atlas.Place(int(bm.width), int(bm.rows), x, y)) return nullptr;
        }
        for (unsigned row = 0; row < bm.rows; ++row)
            for (unsigned col = 0; col < bm.width; ++col) {
                // Rows are pitch bytes apart, which can be more than the width.
                uint8_t a = bm.buffer[row * bm.pitch + col];
                uint8_t* p = &atlas.pixels[(size_t(y + row) * kAtlasSize + x + col) * 4];
                // The colour is plain white and the glyph's coverage goes into alpha alone.
                p[0] = p[1] = p[2] = 255;
                p[3] = a;
            }
        ++atlas.version;
        atlas.MarkDirty(y, y + int(bm.rows));
        // Texture coordinates have their origin at the bottom left; atlas rows are top first.
        float inv = 1.0f / float(kAtlasSize);
        // A glyph 12 rows high at row 1 spans v from 1 - 13/1024 at its bottom to 1 - 1/1024 at
        // its top.
        g.uvMin = {float(x) * inv, 1.0f - float(y + int(bm.rows)) * inv};
        g.uvMax = {float(x + int(bm.width)) * inv, 1.0f - float(y) * inv};
    }
    return &(m_glyphs[GlyphKey(c, pixelSize)] = g);
}

}  // namespace engine::ui
