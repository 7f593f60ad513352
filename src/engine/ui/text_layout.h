#pragma once
// Turns a string into placed glyphs: UTF-8 decoding, `<color=RRGGBB>` tags (with or without "#", optionally
// with alpha), word wrapping, line spacing and alignment.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace engine::ui {

class Font;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextSettings {
    float fontSize = 32;      ///< canvas units
    float pixelsPerUnit = 1;  ///< screen pixels per canvas unit where the text is drawn
    float lineSpacing = 1;    ///< times the font's line height
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;      ///< break lines at the rectangle's width
    bool richText = true;  ///< read colour tags
    Vec4 color{1};
};

struct PlacedGlyph {
    Vec2 min{0}, max{0};  ///< canvas units, relative to the rectangle's lower-left corner
    Vec2 uvMin{0}, uvMax{0};
    Vec4 color{1};
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<std::u32string> lines;  ///< the visible characters of each line, tags removed
    float width = 0;                    ///< the widest line, canvas units
    float height = 0;                   ///< all lines, canvas units
};

/// Decodes UTF-8; malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
/// Removes the colour tags the layout would read.
std::string StripTags(std::string_view text);
/// Parses "RRGGBB" or "RRGGBBAA", with or without "#"; false for anything else.
bool ParseHexColor(std::string_view hex, Vec4& color);

/// Lays `text` out in a `box` of canvas units (width used for wrapping, height for vertical alignment).
TextLayout LayOutText(Font& font, std::string_view text, const Vec2& box, const TextSettings& settings);

}  // namespace engine::ui
