#pragma once
// Fonts rasterised by FreeType into one shared RGBA glyph atlas, at the exact pixel size each text is drawn at,
// so text stays sharp at any window size.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/ui/pair_kerning.h"

namespace engine::ui {

struct Glyph {
    Vec2 size{0};     ///< bitmap pixels
    Vec2 bearing{0};  ///< from the pen to the bitmap's top-left corner, pixels (y up)
    float advance = 0;
    Vec2 uvMin{0}, uvMax{0};
    bool found = false;  ///< the font has this character
};

enum class FontStyle { Regular, Bold, Icons };

class Font {
public:
    /// Opens a font file; null (and a logged error) when it cannot be read.
    static std::shared_ptr<Font> Load(const std::string& path);
    /// The game's fonts; Icons holds the symbol set at its private-use code points.
    static std::shared_ptr<Font> Get(FontStyle style);
    ~Font();

    /// The glyph at a whole pixel size; characters the font lacks come from the fallback (icons, then regular).
    const Glyph& GetGlyph(char32_t c, int pixelSize);
    /// Pixels to add to the pen between two characters of this font (negative: closer); 0 when it has no kerning.
    float Kerning(char32_t left, char32_t right, int pixelSize);
    float Ascender(int pixelSize);
    float LineHeight(int pixelSize);
    const std::string& Path() const { return m_path; }

    /// The atlas every font draws from: square, RGBA, top row first.
    static const std::vector<uint8_t>& AtlasPixels();
    static int AtlasSize();
    /// The rows written since the last call, [top, bottom) from the top; false when none were.
    static bool TakeDirtyRows(int& top, int& bottom);
    /// Changes whenever the atlas was full and its glyphs were dropped; cached layouts are stale then.
    static uint64_t AtlasGeneration();

private:
    Font() = default;
    struct Face;
    const Glyph* Rasterise(char32_t c, int pixelSize);
    std::unique_ptr<Face> m_face;
    std::string m_path;
    PairKerning m_kerning;
    std::map<uint64_t, Glyph> m_glyphs;
    uint64_t m_generation = 0;
};

}  // namespace engine::ui
