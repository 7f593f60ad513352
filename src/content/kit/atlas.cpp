/*
 * Fills a square texture with shelves of images from the top down, left to right. Place never
 * returns to an earlier shelf, so the order of calls decides how much fits.
 */
#include "content/kit/atlas.h"

#include <algorithm>

namespace Content::Kit {

Atlas::Atlas(int size, int padding) : m_texture(size, size), m_padding(std::max(padding, 0)) {}

std::optional<AtlasRegion> Atlas::Place(const Image& image) {
    int w = image.Width() + 2 * m_padding, h = image.Height() + 2 * m_padding;
    if (image.Width() <= 0 || image.Height() <= 0 || w > Size() || h > Size()) return std::nullopt;
    if (m_cursorX + w > Size()) {  // next shelf
        m_shelfY += m_shelfHeight;
        m_shelfHeight = 0;
        m_cursorX = 0;
    }
    // A shelf opened just above stays open after this failure, so a lower image may still fit
    // later.
    if (m_shelfY + h > Size()) return std::nullopt;
    int x = m_cursorX + m_padding, y = m_shelfY + m_padding;
    Bleed(image, x, y);
    m_texture.Paste(image, x, y);
    m_cursorX += w;
    m_shelfHeight = std::max(m_shelfHeight, h);
    float size = float(Size());
    // Rows count down but v counts up, hence the flip: y 2 and height 30 in a 256 atlas give v
    // 0.875 to 0.992.
    AtlasRegion r{x,
                  y,
                  image.Width(),
                  image.Height(),
                  {float(x) / size, 1 - float(y + image.Height()) / size},
                  {float(x + image.Width()) / size, 1 - float(y) / size}};
    return r;
}

void Atlas::Bleed(const Image& image, int x, int y) {
    for (int dy = -m_padding; dy < image.Height() + m_padding; dy++)
        for (int dx = -m_padding; dx < image.Width() + m_padding; dx++) {
            int sx = std::clamp(dx, 0, image.Width() - 1), sy = std::clamp(dy, 0, image.Height() - 1);
            m_texture.Set(x + dx, y + dy, image.At(sx, sy));
        }
}

}  // namespace Content::Kit
