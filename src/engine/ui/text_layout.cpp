/*
 * Turns UTF-8 text into positioned glyph quads. Runs decodes the string and resolves colour tags
 * into one coloured character per entry; LayOutText splits those entries into lines, then places
 * them by alignment. Glyphs are measured in whole font pixels and converted to canvas units, and
 * positions are rounded to the pixel grid. StripTags shares Runs, so it drops exactly the tags
 * that a rich text layout reads.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/font.h"

namespace engine::ui {

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    const size_t n = s.size();
    for (size_t i = 0; i < n;) {
        auto b = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t c = b;
        if (b >= 0x80) {
            if ((b >> 5) == 6)
                extra = 1, c = b & 0x1F;
            else if ((b >> 4) == 14)
                extra = 2, c = b & 0x0F;
            else if ((b >> 3) == 30)
                extra = 3, c = b & 0x07;
            else
                extra = -1;
        }
        // A sequence cut off by the end of the string fails here, before its missing bytes are
        // read.
        bool ok = extra >= 0 && i + size_t(extra) < n;
        for (int k = 1; ok && k <= extra; ++k) {
            auto cont = static_cast<unsigned char>(s[i + k]);
            if ((cont & 0xC0) != 0x80)
                ok = false;
            else
                c = (c << 6) | (cont & 0x3F);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            // Only one byte is skipped, so a valid character right after a broken lead byte is
            // still decoded.
            ++i;
            continue;
        }
        out.push_back(c);
        i += size_t(extra) + 1;
    }
    return out;
}

bool ParseHexColor(std::string_view hex, Vec4& color) {
    if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return false;
    auto nibble = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    float v[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < hex.size(); i += 2) {
        int hi = nibble(hex[i]), lo = nibble(hex[i + 1]);
        if (hi < 0 || lo < 0) return false;
        v[i / 2] = float(hi * 16 + lo) / 255.0f;
    }
    // Written only after every digit has parsed, so a failed call leaves the caller's colour
    // alone. Six digits keep alpha at 1.
    color = {v[0], v[1], v[2], v[3]};
    return true;
}

namespace {

struct Run {
    char32_t c;
    Vec4 color;
};

/// Reads a tag at `i` ("<color=...>" or "</color>"); advances `i` past it when it is one.
bool ReadTag(const std::u32string& s, size_t& i, std::vector<Vec4>& colors) {
    static const std::u32string kOpen = U"<color=", kClose = U"</color>";
    if (s.compare(i, kClose.size(), kClose) == 0) {
        // The base colour at the bottom stays, so Runs can read back() at any time; a surplus
        // closing tag is still swallowed.
        if (colors.size() > 1) colors.pop_back();
        i += kClose.size();
        return true;
    }
    if (s.compare(i, kOpen.size(), kOpen) != 0) return false;
    size_t end = s.find(U'>', i);
    if (end == std::u32string::npos) return false;
    std::string value;
    for (size_t k = i + kOpen.size(); k < end; ++k) value.push_back(s[k] < 0x80 ? char(s[k]) : '?');
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    Vec4 c;
    // A tag with an unreadable colour is not consumed, so its characters show up as plain text.
    if (!ParseHexColor(value, c)) return false;
    colors.push_back(c);
    i = end + 1;
    return true;
}

std::vector<Run> Runs(std::string_view text, const TextSettings& settings) {
    std::u32string s = DecodeUtf8(text);
    std::vector<Run> runs;
    runs.reserve(s.size());
    std::vector<Vec4> colors{settings.color};
    for (size_t i = 0; i < s.size();) {
        if (settings.richText && s[i] == U'<' && ReadTag(s, i, colors)) continue;
        Vec4 c = colors.back();
        // The base entry already carries this alpha, so only tagged colours are multiplied: a tag
        // alpha of 0.5 under a text alpha of 0.5 gives 0.25.
        if (colors.size() > 1) c.w *= settings.color.w;  // the text's own alpha still fades tagged parts
        runs.push_back({s[i], c});
        ++i;
    }
    return runs;
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u00A0' || c == U'\u3000'; }

}  // namespace

std::string StripTags(std::string_view text) {
    TextSettings settings;
    std::string out;
    for (const Run& r : Runs(text, settings)) {
        char32_t c = r.c;
        if (c < 0x80)
            out.push_back(char(c));
        else if (c < 0x800) {
            out.push_back(char(0xC0 | (c >> 6)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(char(0xE0 | (c >> 12)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (c >> 18)));
            out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

TextLayout LayOutText(Font& font, std::string_view text, const Vec2& box, const TextSettings& settings) {
    TextLayout out;
    const float ppu = std::max(settings.pixelsPerUnit, 1e-4f);
    // Font size 32 at 1.5 pixels per unit uses 48 pixel glyphs, whose metrics toUnits scales back
    // to canvas units.
    const int px = std::max(1, int(std::lround(settings.fontSize * ppu)));
    const float toUnits = 1.0f / ppu;
    const float lineHeight = font.LineHeight(px) * settings.lineSpacing * toUnits;
    const float ascender = font.Ascender(px) * toUnits;
    // No wrapping, or a box without width, means a practically endless line.
    const float maxWidth = settings.wrap && box.x > 0 ? box.x : 1e30f;

    std::vector<Run> runs = Runs(text, settings);
    // A character's advance, with the kerning against the one before it on its line.
    auto advance = [&](size_t i, size_t lineBegin) {
        const float kern = i > lineBegin ? font.Kerning(runs[i - 1].c, runs[i].c, px) : 0.0f;
        return (font.GetGlyph(runs[i].c, px).advance + kern) * toUnits;
    };

    // Break into lines of [begin, end) runs: at newlines, and at the last space before the width runs out.
    struct Line {
        size_t begin, end;
        float width;
    };
    std::vector<Line> lines;
    size_t begin = 0, lastSpace = SIZE_MAX;
    float width = 0, widthAtSpace = 0;
    // The extra step past the last run closes the final line, so empty text still yields one line
    // and a trailing newline adds an empty one.
    for (size_t i = 0; i <= runs.size(); ++i) {
        if (i == runs.size() || runs[i].c == U'\n') {
            lines.push_back({begin, i, width});
            begin = i + 1;
            width = 0;
            lastSpace = SIZE_MAX;
            continue;
        }
        float a = advance(i, begin);
        if (IsSpace(runs[i].c)) {
            lastSpace = i;
            widthAtSpace = width;
        }
        // Spaces never force a break and may hang over the edge. With a width of 100 and advances
        // of 20, "aaa bbb" overflows at the second b: the first line is "aaa" with width 60, and
        // the next restarts at the first b with width 20.
        if (width + a > maxWidth && i > begin && !IsSpace(runs[i].c)) {
            if (lastSpace != SIZE_MAX && lastSpace > begin) {
                lines.push_back({begin, lastSpace, widthAtSpace});
                begin = lastSpace + 1;
                width = 0;
                // The characters since the space move to the new line, so their width is summed
                // again without kerning across the break.
                for (size_t k = begin; k < i; ++k) width += advance(k, begin);
            } else {  // one word longer than the line: break it
                lines.push_back({begin, i, width});
                begin = i;
                width = 0;
            }
            lastSpace = SIZE_MAX;
        }
        width += a;
    }

    out.height = lineHeight * float(lines.size());
    for (auto& l : lines) out.width = std::max(out.width, l.width);

    // Relies on TextAnchor's order, three columns per row: MiddleRight is 5, so column 2 and row
    // 1.
    const int col = int(settings.alignment) % 3, row = int(settings.alignment) / 3;
    float top = box.y;
    // Y grows upward. A text 40 high in a box of 100 has its top at 100, 70 or 40 for the upper,
    // middle and lower rows.
    if (row == 1) top = box.y * 0.5f + out.height * 0.5f;
    if (row == 2) top = out.height;
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& l = lines[li];
        float x = 0;
        if (col == 1) x = (box.x - l.width) * 0.5f;
        if (col == 2) x = box.x - l.width;
        // Whole pixels keep glyph edges crisp.
        float baseline = top - ascender - lineHeight * float(li);
        baseline = std::round(baseline * ppu) / ppu;
        x = std::round(x * ppu) / ppu;
        std::u32string visible;
        for (size_t i = l.begin; i < l.end; ++i) {
            const Glyph& g = font.GetGlyph(runs[i].c, px);
            // Must match the kerning in advance, or the drawn line would differ from the width
            // used to align it.
            if (i > l.begin) x += font.Kerning(runs[i - 1].c, runs[i].c, px) * toUnits;
            visible.push_back(runs[i].c);
            // A glyph without a bitmap, such as a space, gets no quad but still counts as a
            // character and moves the pen.
            if (g.size.x > 0 && g.size.y > 0) {
                // Bitmaps on whole pixels: sampled one to one, they stay crisp.
                Vec2 lo{std::round((x + g.bearing.x * toUnits) * ppu) / ppu,
                        baseline + (g.bearing.y - g.size.y) * toUnits};
                out.glyphs.push_back({lo, lo + g.size * toUnits, g.uvMin, g.uvMax, runs[i].color});
            }
            x += g.advance * toUnits;
        }
        out.lines.push_back(std::move(visible));
    }
    return out;
}

}  // namespace engine::ui
