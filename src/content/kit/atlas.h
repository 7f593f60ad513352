#pragma once
// Packs many small images into one texture, shelf by shelf, and hands back where each landed.
#include <optional>
#include <string>
#include <vector>

#include "content/kit/image.h"

namespace Content::Kit {

/// Where an image sits: texel rectangle (rows from the top) and its UVs (v = 0 at the bottom, as textures sample).
struct AtlasRegion {
    int x = 0, y = 0, width = 0, height = 0;
    engine::Vec2 uvMin{0};
    engine::Vec2 uvMax{0};
    /// Maps a UV inside the image to the atlas.
    engine::Vec2 Map(const engine::Vec2& uv) const { return uvMin + (uvMax - uvMin) * uv; }
};

class Atlas {
public:
    /// padding: texels kept free around each image, filled with its border so filtering does not bleed.
    explicit Atlas(int size, int padding = 2);

    /// None when the image no longer fits.
    std::optional<AtlasRegion> Place(const Image& image);
    const Image& Texture() const { return m_texture; }
    int Size() const { return m_texture.Width(); }

private:
    void Bleed(const Image& image, int x, int y);

    Image m_texture;
    int m_padding;
    int m_shelfY = 0;       ///< top of the current shelf
    int m_shelfHeight = 0;  ///< tallest image on it
    int m_cursorX = 0;
};

}  // namespace Content::Kit
