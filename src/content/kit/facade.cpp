#include "content/kit/facade.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/ui/font.h"

namespace Content::Kit {

using engine::Vec4;

namespace {

constexpr float kRevealShade = 0.55f;  ///< wall light left inside a reveal

const std::array<FacadeStyle, size_t(FacadeKind::Count)> kStyles{{
    {},  // Stucco
    {.WindowWidth = 0.36f,
     .WindowTop = 0.16f,
     .WindowBottom = 0.76f,
     .Arched = true,
     .Sill = 0.04f,
     .Lintel = 0.0f,
     .Blind = 0.12f,
     .Pilaster = 0.05f},  // Townhouse
    {.WindowWidth = 0.46f,
     .WindowTop = 0.2f,
     .WindowBottom = 0.7f,
     .Panes = 3,
     .Lintel = 0.045f,
     .Blind = 0.0f},  // Brick
    {.WindowWidth = 0.3f,
     .WindowTop = 0.18f,
     .WindowBottom = 0.74f,
     .Panes = 1,
     .Blind = 0.1f,
     .Shutters = true},  // Shuttered
    {.WindowWidth = 0.86f,
     .WindowTop = 0.08f,
     .WindowBottom = 0.86f,
     .Panes = 2,
     .Sill = 0.0f,
     .Reveal = 0.01f,
     .Blind = 0.25f,
     .Pilaster = 0.04f,
     .Band = 0.06f},  // Tower
    {.WindowWidth = 0.64f,
     .WindowTop = 0.28f,
     .WindowBottom = 0.62f,
     .Panes = 4,
     .Sill = 0.02f,
     .Blind = 0.0f,
     .Band = 0.0f},  // Warehouse
    {.WindowWidth = 0.4f,
     .WindowTop = 0.24f,
     .WindowBottom = 0.7f,
     .Arched = true,
     .Panes = 1,
     .Sill = 0.05f,
     .Blind = 0.3f,
     .Shutters = true,
     .Band = 0.05f},  // Villa
}};

Vec4 Shade(const Vec4& weight, float k) { return weight * k; }

// A window: reveal, glass with bars and a blind, sill and lintel. Coordinates in texels.
void Window(Image& img, const FacadeStyle& s, float x0, float y0, float x1, float y1, float storey) {
    float reveal = s.Reveal * float(kFacadeSize);
    float radius = s.Arched ? (x1 - x0) / 2 : 2;
    img.FillRoundRect(x0, y0, x1, y1, radius, Shade(FacadeWeight::Wall, kRevealShade));
    float gx0 = x0 + reveal, gy0 = y0 + reveal, gx1 = x1 - reveal * 0.5f, gy1 = y1;
    img.FillRoundRect(gx0, gy0, gx1, gy1, std::max(radius - reveal, 0.0f), FacadeWeight::Glass);
    if (s.Blind > 0) {
        float blindBottom = gy0 + (gy1 - gy0) * s.Blind;
        img.FillRoundRect(gx0, gy0, gx1, blindBottom, std::max(radius - reveal, 0.0f), FacadeWeight::Accent);
    }
    float bar = std::max(3.0f, float(kFacadeSize) * 0.008f);
    for (int k = 1; k < s.Panes; k++) {
        float x = gx0 + (gx1 - gx0) * float(k) / float(s.Panes);
        img.FillRoundRect(x - bar / 2, gy0, x + bar / 2, gy1, 0, FacadeWeight::Trim);
    }
    if (s.Panes > 1) {
        float y = gy0 + (gy1 - gy0) * 0.4f;
        img.FillRoundRect(gx0, y - bar / 2, gx1, y + bar / 2, 0, FacadeWeight::Trim);
    }
    if (s.Sill > 0) {
        float h = s.Sill * storey;
        img.FillRoundRect(x0 - reveal, y1, x1 + reveal, y1 + h, 1, FacadeWeight::Trim);
        img.FillRect(int(x0 - reveal), int(y1 + h), int(x1 + reveal) + 1, int(y1 + h + 4),
                     Shade(FacadeWeight::Wall, 0.8f));
    }
    if (s.Lintel > 0) img.FillRoundRect(x0 - reveal, y0 - s.Lintel * storey, x1 + reveal, y0, 1, FacadeWeight::Trim);
    if (s.Shutters) {
        float w = (x1 - x0) * 0.42f;
        img.FillRoundRect(x0 - w - 3, y0, x0 - 3, y1, 2, FacadeWeight::Accent);
        img.FillRoundRect(x1 + 3, y0, x1 + w + 3, y1, 2, FacadeWeight::Accent);
    }
}

void BayEdges(Image& img, const FacadeStyle& s) {
    const float size = float(kFacadeSize);
    if (s.Pilaster > 0) {
        int w = int(s.Pilaster * size / 2);
        img.FillRect(0, 0, w, kFacadeSize, FacadeWeight::Trim);
        img.FillRect(kFacadeSize - w, 0, kFacadeSize, kFacadeSize, FacadeWeight::Trim);
    }
    if (s.Band > 0) img.FillRect(0, kFacadeSize - int(s.Band * size), kFacadeSize, kFacadeSize, FacadeWeight::Trim);
}

}  // namespace

const FacadeStyle& StyleOf(FacadeKind kind) { return kStyles[std::min(size_t(kind), kStyles.size() - 1)]; }

Image PaintStoreyBay(const FacadeStyle& style) {
    const float size = float(kFacadeSize);
    Image img(kFacadeSize, kFacadeSize, FacadeWeight::Wall);
    BayEdges(img, style);
    float half = style.WindowWidth * size / 2;
    Window(img, style, size / 2 - half, style.WindowTop * size, size / 2 + half, style.WindowBottom * size, size);
    return img;
}

namespace {

constexpr int kShopColumns = 2, kShopRows = kShopVariants / kShopColumns;
constexpr float kShopCell = kFacadeSize / float(kShopColumns);     ///< texels across a shop front
constexpr float kShopCellHeight = kFacadeSize / float(kShopRows);  ///< texels up it
/// What each shop front's board says.
constexpr std::string_view kShopNames[kShopVariants] = {"BAKERY", "BOOKS", "CAFE", "FLOWERS", "BARBER", "MUSIC"};
constexpr int kMaxLetterPixels = 34;  ///< the lettering's size when the word fits the board at it

/// A word in the game's bold face, centred in the box and as large as fits it, mixed in by the glyphs' coverage;
/// drawn yScale as high as it is wide (the front stretches it back). Without the font file the board stays plain.
void PaintWord(Image& img, std::string_view word, float x0, float y0, float x1, float y1, const Vec4& weight,
               float yScale) {
    auto font = engine::ui::Font::Get(engine::ui::FontStyle::Bold);
    if (!font) return;
    auto widthAt = [&](int px) {
        float w = 0;
        for (size_t i = 0; i < word.size(); ++i) {
            w += font->GetGlyph(char32_t(word[i]), px).advance;
            if (i + 1 < word.size()) w += font->Kerning(char32_t(word[i]), char32_t(word[i + 1]), px);
        }
        return w;
    };
    int px = kMaxLetterPixels;
    while (px > 8 && widthAt(px) > x1 - x0) --px;
    float pen = (x0 + x1 - widthAt(px)) / 2;
    float capTop = -1;
    for (size_t i = 0; i < word.size(); ++i) {
        const engine::ui::Glyph& g = font->GetGlyph(char32_t(word[i]), px);
        if (capTop < 0) capTop = g.bearing.y;
        // The glyph is read at once: a full atlas starts again and moves its glyphs.
        const std::vector<uint8_t>& atlas = engine::ui::Font::AtlasPixels();
        const int size = engine::ui::Font::AtlasSize();
        const int ax = int(std::lround(g.uvMin.x * float(size))), ay = int(std::lround((1 - g.uvMax.y) * float(size)));
        const float baseline = (y1 - y0) / yScale / 2 + capTop / 2;  // in the word's own unsquashed rows
        const int left = int(std::lround(pen + g.bearing.x));
        const float top = baseline - g.bearing.y;
        for (int row = 0; row < int(g.size.y); ++row)
            for (int col = 0; col < int(g.size.x); ++col) {
                const float coverage = float(atlas[(size_t(ay + row) * size_t(size) + size_t(ax + col)) * 4 + 3]) / 255;
                const int x = left + col, y = int(std::floor(y0 + (top + float(row)) * yScale));
                if (coverage > 0 && x >= 0 && y >= 0 && x < img.Width() && y < img.Height())
                    img.Blend(x, y, weight, coverage * std::min(1.0f, yScale * 1.2f));
            }
        pen += g.advance;
        if (i + 1 < word.size()) pen += font->Kerning(char32_t(word[i]), char32_t(word[i + 1]), px);
    }
}

// One shop front in the cell at (ox, oy), drawn as if square and squashed to the cell's height: a texel is about
// 2.5 cm across and 2.6 cm up on a 6 m front.
void PaintShopFront(Image& img, float ox, float oy, int variant) {
    const float s = kShopCell, sy = kShopCellHeight / kShopCell;
    const bool doorLeft = variant % 2 != 0;
    const Vec4 lamplit{0, 0.04f, 0.3f, 0.62f}, shade = Shade(FacadeWeight::Wall, 0.6f);
    auto rect = [&](float x0, float y0, float x1, float y1, const Vec4& w, float r = 0) {
        img.FillRoundRect(ox + x0, oy + y0 * sy, ox + x1, oy + y1 * sy, r * sy, w);
    };
    auto ellipse = [&](float x, float y, float rx, float ry, const Vec4& w) {
        img.FillEllipse(ox + x, oy + y * sy, rx, ry * sy, w);
    };
    // The sign board, its name in the frame's colour between two badges.
    rect(10, 10, s - 10, 52, FacadeWeight::Trim, 3);
    rect(10, 50, s - 10, 56, shade);
    for (float x : {28.0f, s - 28}) ellipse(x, 31, 11, 11, FacadeWeight::Wall);
    PaintWord(img, kShopNames[variant], ox + 46, oy + 14 * sy, ox + s - 46, oy + 48 * sy,
              Shade(FacadeWeight::Wall, 0.95f), sy);
    // The display window: lamplight behind glass, two shelves of goods, lamps hanging from the ceiling.
    const float pane0 = doorLeft ? 70 : 16, pane1 = pane0 + 170, top = 68, sill = 212;
    rect(pane0 - 5, top - 5, pane1 + 5, sill + 5, FacadeWeight::Trim, 2);
    rect(pane0, top, pane1, sill, lamplit);
    for (float lamp = pane0 + 28; lamp < pane1 - 10; lamp += 56) {
        rect(lamp - 1, top, lamp + 1, top + 14, FacadeWeight::Trim);
        ellipse(lamp, top + 18, 9, 6, FacadeWeight::Trim);
    }
    const Vec4 goods[] = {FacadeWeight::Wall, FacadeWeight::Trim, Shade(FacadeWeight::Accent, 0.7f),
                          Vec4{0.5f, 0.5f, 0, 0}};
    for (float shelf : {152.0f, 198.0f}) {
        int item = 0;
        for (float gx = pane0 + 6; gx < pane1 - 16; item++) {
            const float h = Hash01(uint32_t(gx), uint32_t(shelf), uint32_t(variant));
            const float wide = 10 + 8 * Hash01(uint32_t(item), uint32_t(shelf), uint32_t(variant) + 5);
            rect(gx, shelf - 14 - 16 * h, gx + wide, shelf, goods[(item + variant) % 4], 2);
            gx += wide + 3;
        }
        rect(pane0, shelf, pane1, shelf + 4, Shade(FacadeWeight::Trim, 0.75f));
    }
    rect(pane0, top, pane1, top + 6, Vec4{0, 0, 0.5f, 0.2f});  // the reveal's shadow on the glass
    // A streak of sky across the glass, and the glazing bar.
    for (float t = 0; t < 1; t += 0.02f) {
        const float gx = pane0 + 40 + 70 * t, gy = sill - 20 - 110 * t;
        ellipse(gx, gy, 4, 4, Vec4{0, 0.2f, 0.6f, 0});
    }
    rect((pane0 + pane1) / 2 - 2, top, (pane0 + pane1) / 2 + 2, sill, FacadeWeight::Trim);
    // The riser under the window and the door beside it.
    rect(pane0 - 5, sill + 5, pane1 + 5, s - 8, shade);
    const float door0 = doorLeft ? 14 : s - 58, door1 = door0 + 44;
    rect(door0 - 4, top - 4, door1 + 4, s - 4, FacadeWeight::Trim, 2);
    rect(door0 + 5, top + 6, door1 - 5, s - 26, Vec4{0, 0, 0.7f, 0.3f}, 2);
    rect(door0 + 5, s - 26, door1 - 5, s - 8, Shade(FacadeWeight::Trim, 0.8f));
    rect(doorLeft ? door1 - 12 : door0 + 8, 150, doorLeft ? door1 - 8 : door0 + 12, 172, FacadeWeight::Wall, 2);
    rect(0, s - 4, s, s, Shade(FacadeWeight::Wall, 0.5f));  // the step's shadow
}

}  // namespace

Image PaintShopFronts() {
    Image img(kFacadeSize, kFacadeSize, FacadeWeight::Wall);
    for (int v = 0; v < kShopVariants; v++)
        PaintShopFront(img, float(v % kShopColumns) * kShopCell, float(v / kShopColumns) * kShopCellHeight, v);
    return img;
}

}  // namespace Content::Kit
