#include "content/kit/facade.h"

#include <cmath>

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

Image PaintShopBay(const FacadeStyle& style) {
    const float size = float(kFacadeSize);
    Image img(kFacadeSize, kFacadeSize, FacadeWeight::Wall);
    BayEdges(img, style);
    float edge = size * 0.07f;
    img.FillRect(int(edge), int(size * 0.06f), int(size - edge), int(size * 0.2f), FacadeWeight::Accent);  // sign band
    FacadeStyle shop = style;
    shop.Arched = false;
    shop.Blind = 0;
    shop.Shutters = false;
    shop.Panes = 3;
    shop.Sill = 0;
    Window(img, shop, edge, size * 0.26f, size - edge, size * 0.86f, size);
    img.FillRect(0, int(size * 0.86f), kFacadeSize, kFacadeSize, FacadeWeight::Trim);  // plinth
    return img;
}

}  // namespace Content::Kit
