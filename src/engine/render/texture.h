#pragma once
// Pictures the GPU samples. A Texture is built from RGBA pixels on the CPU and uploaded when first drawn; a
// RenderTexture is drawn into by a camera and keeps its picture until drawn again.
//
// Pixel rows are given top row first, as in image files; texture coordinate (0, 0) is the picture's bottom left.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace engine {

enum class TextureFilter {
    Nearest,    ///< pixel art, lookup tables
    Linear,     ///< UI, atlases
    Trilinear,  ///< world surfaces: mip levels, blended
};

enum class TextureWrap { Repeat, Clamp };

struct TextureOptions {
    TextureFilter filter = TextureFilter::Trilinear;
    TextureWrap wrap = TextureWrap::Repeat;
    float mipBias = 0.0f;  ///< negative sharpens distant detail (thin far lines)
    bool srgb = false;     ///< colours painted for display, decoded to linear when lit surfaces sample them
};

class Texture {
public:
    /// `rgba` holds width * height * 4 bytes, or width * height * layers * 4 for an array texture.
    static std::shared_ptr<Texture> FromPixels(std::string name, int width, int height, std::vector<uint8_t> rgba,
                                               TextureOptions options = {});
    static std::shared_ptr<Texture> FromLayers(std::string name, int width, int height, int layers,
                                               std::vector<uint8_t> rgba, TextureOptions options = {});
    /// A texture painted by `paint` (width * height * layers * 4 bytes) each time a context needs it: it keeps no
    /// CPU copy between uploads, so Pixels() is empty then.
    static std::shared_ptr<Texture> FromPainter(std::string name, int width, int height, int layers,
                                                std::function<std::vector<uint8_t>()> paint,
                                                TextureOptions options = {});
    /// A shared 1x1 white texture: what an untextured draw samples.
    static const std::shared_ptr<Texture>& White();

    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& Name() const { return m_name; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int Layers() const { return m_layers; }
    const TextureOptions& Options() const { return m_options; }
    /// The CPU copy of the pixels; empty for a render texture.
    const std::vector<uint8_t>& Pixels() const { return m_pixels; }
    /// Replaces a block of pixels (a glyph added to an atlas); x, y from the top left. Sent before the next draw.
    void SetPixels(int x, int y, int width, int height, const uint8_t* rgba);
    /// Replaces all pixels and possibly the size.
    void Replace(int width, int height, std::vector<uint8_t> rgba);
    /// Changes on every write; lets caches notice a new picture.
    uint64_t Version() const { return m_version; }

    /// GL name, uploading pending pixels first; 0 when nothing draws. For the renderer's own use.
    uint32_t Bind();

protected:
    Texture(std::string name, int width, int height, int layers, TextureOptions options);
    virtual void Upload();
    /// Paints the pixels again when a painted texture has let them go.
    void PaintIfLetGo();
    void MarkDirty() {
        m_dirty = true;
        ++m_version;
    }
    /// True when this object's GL names belong to the live context.
    bool OwnsLiveHandles() const;
    /// Drops names left by an ended context; true when some were dropped.
    virtual bool ForgetStaleHandles();

    std::string m_name;
    int m_width = 0, m_height = 0, m_layers = 1;
    TextureOptions m_options;
    std::vector<uint8_t> m_pixels;
    std::function<std::vector<uint8_t>()> m_painter;  ///< set: the pixels are painted for each upload, then let go
    uint32_t m_handle = 0;
    uint64_t m_generation = 0;  ///< the GL context that made m_handle
    bool m_dirty = true;
    uint64_t m_version = 1;
};

/// A colour and depth target that cameras draw into and textures sample.
class RenderTexture final : public Texture {
public:
    static std::shared_ptr<RenderTexture> Create(std::string name, int width, int height, bool depth = true);
    ~RenderTexture() override;

    bool HasDepth() const { return m_hasDepth; }
    void Resize(int width, int height);
    /// Reads the picture back as top-first RGBA rows; empty when nothing draws.
    std::vector<uint8_t> ReadPixels();
    /// GL framebuffer; made on first use. For the renderer's own use.
    uint32_t Framebuffer();

private:
    RenderTexture(std::string name, int width, int height, bool depth);
    void Upload() override;
    bool ForgetStaleHandles() override;
    void Release();

    bool m_hasDepth;
    uint32_t m_fbo = 0, m_depthRb = 0;
};

}  // namespace engine
