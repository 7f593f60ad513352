/*
 * Keeps pictures as top-first RGBA bytes on the CPU and turns them into GL textures when they are
 * first bound. The factories and writers only change CPU state and mark it dirty; Bind() is the
 * gate that drops names from an ended context, runs Upload() if anything is pending and records
 * the context generation. Painted textures fill their pixels just before an upload and free them
 * after it. Render textures share the same gate, but their upload makes an empty colour target
 * with a framebuffer instead of sending pixels. GL names are deleted only while the context that
 * made them is still live.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"
#include "engine/render/gpu.h"

namespace engine {
namespace {

GLenum Target(int layers) { return layers > 1 ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D; }
GLint InternalFormat(const TextureOptions& o) { return o.srgb ? GL_SRGB8_ALPHA8 : GL_RGBA8; }

// Sets state on whichever texture is bound to `target`, so the caller binds first. A trilinear
// request without mip levels falls back to plain linear, because a mipmap filter on a texture with
// no mip chain makes it incomplete and it would sample as black.
void ApplySampling(GLenum target, const TextureOptions& o, bool mipmapped) {
    GLint minFilter = GL_LINEAR, magFilter = GL_LINEAR;
    if (o.filter == TextureFilter::Nearest)
        minFilter = magFilter = GL_NEAREST;
    else if (o.filter == TextureFilter::Trilinear && mipmapped)
        minFilter = GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, magFilter);
    const GLint wrap = o.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap);
}

// Pixels arrive top row first; GL wants the bottom row first so that v = 0 is the bottom.
/// The rows of each run of `run` rows turned over.
std::vector<uint8_t> FlipRows(const std::vector<uint8_t>& rgba, int width, int rows, int run) {
    const size_t stride = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> out(rgba.size());
    for (int y = 0; y < rows; ++y) {
        // `first` is the top row of the run that holds y. With run 4 and 8 rows, row 5 has first 4
        // and lands on row 4 + 3 - 1 = 6, so each layer is turned over within itself and layers
        // keep their order.
        const int first = y - y % run;
        std::memcpy(out.data() + (first + run - 1 - y % run) * stride, rgba.data() + y * stride, stride);
    }
    return out;
}

/// The same, in place, for pixels nothing reads after the upload.
void FlipRowsInPlace(std::vector<uint8_t>& rgba, int width, int rows, int run) {
    const size_t stride = static_cast<size_t>(width) * 4;
    // Only whole runs are turned. In a run of odd height the middle row stays put: with run 5,
    // rows 0 and 4 swap, then 1 and 3.
    for (int first = 0; first + run <= rows; first += run)
        for (int y = 0; y < run / 2; ++y) {
            uint8_t* top = rgba.data() + (first + y) * stride;
            std::swap_ranges(top, top + stride, rgba.data() + (first + run - 1 - y) * stride);
        }
}

}  // namespace

Texture::Texture(std::string name, int width, int height, int layers, TextureOptions options)
    : m_name(std::move(name)), m_width(width), m_height(height), m_layers(std::max(layers, 1)), m_options(options) {}

// A name from an ended context is left alone, since the same number may name another object in the
// current one.
Texture::~Texture() {
    if (m_handle && OwnsLiveHandles()) glDeleteTextures(1, &m_handle);
}

bool Texture::OwnsLiveHandles() const { return GpuReady() && m_generation == GpuGeneration(); }

// A texture that was never uploaded has nothing to forget and returns false. Setting m_dirty makes
// the next Bind() upload again; the version stays as it was because the picture itself has not
// changed.
bool Texture::ForgetStaleHandles() {
    if (!m_handle || m_generation == GpuGeneration()) return false;
    m_handle = 0;
    m_dirty = true;
    return true;
}

std::shared_ptr<Texture> Texture::FromPixels(std::string name, int width, int height, std::vector<uint8_t> rgba,
                                             TextureOptions options) {
    return FromLayers(std::move(name), width, height, 1, std::move(rgba), options);
}

// Bad sizes or a wrong byte count do not give null: the caller gets a valid 1x1 texture and the
// log tells why. A 2x2 picture of one layer needs 2 * 2 * 1 * 4 = 16 bytes.
std::shared_ptr<Texture> Texture::FromLayers(std::string name, int width, int height, int layers,
                                             std::vector<uint8_t> rgba, TextureOptions options) {
    // Negative sizes are raised to 0 before the multiplication, as they would otherwise become
    // huge unsigned numbers.
    const size_t expected = static_cast<size_t>(std::max(width, 0)) * std::max(height, 0) * std::max(layers, 1) * 4;
    if (width <= 0 || height <= 0 || rgba.size() != expected) {
        Log::Error("texture '{}': {}x{}x{} needs {} bytes, got {}", name, width, height, layers, expected, rgba.size());
        width = height = 1;
        layers = 1;
        rgba.assign({255, 0, 255, 255});  // a loud colour shows the mistake on screen
    }
    // The constructor is protected, so std::make_shared could not reach it.
    std::shared_ptr<Texture> t(new Texture(std::move(name), width, height, layers, options));
    t->m_pixels = std::move(rgba);
    return t;
}

// Starts as the 1x1 placeholder, which is also what a bad request returns. For a good one the real
// size is set and the pixels emptied; empty pixels together with a painter are what tell
// PaintIfLetGo() to paint, so `paint` does not run here.
std::shared_ptr<Texture> Texture::FromPainter(std::string name, int width, int height, int layers,
                                              std::function<std::vector<uint8_t>()> paint, TextureOptions options) {
    std::shared_ptr<Texture> t = FromLayers(std::move(name), 1, 1, 1, {255, 0, 255, 255}, options);
    if (width <= 0 || height <= 0 || layers <= 0 || !paint) {
        Log::Error("texture '{}': nothing to paint {}x{}x{} with", t->m_name, width, height, layers);
        return t;
    }
    t->m_width = width;
    t->m_height = height;
    t->m_layers = layers;
    t->m_pixels.clear();
    t->m_painter = std::move(paint);
    return t;
}

// Does nothing for textures without a painter or while pixels are still held. Afterwards m_pixels
// has exactly the size the upload reads: a painter that returns another size is logged and
// replaced by opaque magenta.
void Texture::PaintIfLetGo() {
    if (!m_painter || !m_pixels.empty()) return;
    m_pixels = m_painter();
    const size_t expected = static_cast<size_t>(m_width) * m_height * m_layers * 4;
    if (m_pixels.size() != expected) {
        Log::Error("texture '{}': painted {} bytes for {}x{}x{}", m_name, m_pixels.size(), m_width, m_height, m_layers);
        m_pixels.assign(expected, 0);
        for (size_t i = 0; i < expected; i += 4) m_pixels[i] = m_pixels[i + 2] = m_pixels[i + 3] = 255;
    }
}

const std::shared_ptr<Texture>& Texture::White() {
    static const std::shared_ptr<Texture> white =
        FromPixels("White", 1, 1, {255, 255, 255, 255}, {TextureFilter::Nearest, TextureWrap::Repeat, 0.0f, false});
    return white;
}

// Layers lie one below another in m_pixels, so y counts through all of them: in a texture 64 rows
// high, row 3 of layer 2 is y = 2 * 64 + 3 = 131. `rgba` is tightly packed, width * 4 bytes a row.
// A block that does not fit is refused whole.
void Texture::SetPixels(int x, int y, int width, int height, const uint8_t* rgba) {
    if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > m_width || y + height > m_height * m_layers) {
        Log::Error("texture '{}': block {},{} {}x{} lies outside {}x{}", m_name, x, y, width, height, m_width,
                   m_height);
        return;
    }
    // A painted texture may hold no pixels at this point, and the copy below needs the full buffer
    // to write into.
    PaintIfLetGo();
    for (int row = 0; row < height; ++row)
        std::memcpy(m_pixels.data() + (static_cast<size_t>(y + row) * m_width + x) * 4,
                    rgba + static_cast<size_t>(row) * width * 4, static_cast<size_t>(width) * 4);
    MarkDirty();
}

// The layer count stays, so `rgba` must cover every layer at the new size. A refused call leaves
// the old picture in place.
void Texture::Replace(int width, int height, std::vector<uint8_t> rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * m_layers * 4) {
        Log::Error("texture '{}': replacement of {}x{} has {} bytes", m_name, width, height, rgba.size());
        return;
    }
    m_width = width;
    m_height = height;
    m_pixels = std::move(rgba);
    // With the painter gone the new pixels are kept after uploads instead of being painted over.
    m_painter = nullptr;
    if (m_handle && OwnsLiveHandles()) glDeleteTextures(1, &m_handle);
    m_handle = 0;
    MarkDirty();
}

uint32_t Texture::Bind() {
    if (!GpuReady()) return 0;
    // Comes before the test below, since a stale name is not zero and would pass for a finished
    // upload.
    ForgetStaleHandles();
    if (m_dirty || !m_handle) {
        Upload();
        m_generation = GpuGeneration();
    }
    return m_handle;
}

// Needs a live context and is reached through Bind(). It sends the whole picture every time,
// reusing the GL name when there is one, and leaves the texture bound on the active unit.
void Texture::Upload() {
    const GLenum target = Target(m_layers);
    const bool fresh = !m_handle;
    if (fresh) glGenTextures(1, &m_handle);
    glBindTexture(target, m_handle);
    // Rows are read as tightly packed, whatever alignment was set before.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool mipmapped = m_options.filter == TextureFilter::Trilinear;
    PaintIfLetGo();
    // Each layer's rows turned over, as the GPU takes them bottom first; painted pixels go after, so they turn
    // where they lie rather than in a copy as big.
    std::vector<uint8_t> flipped;
    // Unpainted pixels are flipped in a copy because m_pixels must stay top row first for Pixels()
    // and later SetPixels() calls. Painted ones are bottom first after this, which is fine only
    // because they are dropped at the end.
    if (m_painter)
        FlipRowsInPlace(m_pixels, m_width, m_height * m_layers, m_height);
    else
        flipped = FlipRows(m_pixels, m_width, m_height * m_layers, m_height);
    const uint8_t* rows = m_painter ? m_pixels.data() : flipped.data();
    if (m_layers > 1)
        glTexImage3D(target, 0, InternalFormat(m_options), m_width, m_height, m_layers, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     rows);
    else
        glTexImage2D(target, 0, InternalFormat(m_options), m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rows);
    // Mip levels are derived from level 0, so it has to be filled first.
    if (mipmapped) glGenerateMipmap(target);
    ApplySampling(target, m_options, mipmapped);
    m_dirty = false;
    if (m_painter) m_pixels = std::vector<uint8_t>();  // assigning {} would empty it and keep its buffer
}

// ---------------------------------------------------------------- render textures

RenderTexture::RenderTexture(std::string name, int width, int height, bool depth)
    : Texture(std::move(name), std::max(width, 1), std::max(height, 1), 1,
              {TextureFilter::Linear, TextureWrap::Clamp, 0.0f, false}),
      m_hasDepth(depth) {}

// Release() zeroes m_handle, so the base destructor that follows finds nothing left to delete.
RenderTexture::~RenderTexture() { Release(); }

std::shared_ptr<RenderTexture> RenderTexture::Create(std::string name, int width, int height, bool depth) {
    return std::shared_ptr<RenderTexture>(new RenderTexture(std::move(name), width, height, depth));
}

// The framebuffer and depth buffer come from the same context as the colour texture, so they are
// forgotten together with it.
bool RenderTexture::ForgetStaleHandles() {
    if (!Texture::ForgetStaleHandles()) return false;
    m_fbo = m_depthRb = 0;
    return true;
}

// Names of another context are only zeroed, not deleted. In both cases all three end as 0, which
// Upload() relies on.
void RenderTexture::Release() {
    if (!OwnsLiveHandles()) {
        m_fbo = m_depthRb = m_handle = 0;
        return;
    }
    if (m_fbo) glDeleteFramebuffers(1, &m_fbo);
    if (m_depthRb) glDeleteRenderbuffers(1, &m_depthRb);
    if (m_handle) glDeleteTextures(1, &m_handle);
    m_fbo = m_depthRb = m_handle = 0;
}

// Drops the GL objects and the picture in them; new ones of the new size are made at the next
// Bind(). Sizes below 1 become 1.
void RenderTexture::Resize(int width, int height) {
    if (width == m_width && height == m_height) return;
    Release();
    m_width = std::max(width, 1);
    m_height = std::max(height, 1);
    MarkDirty();
}

// Generates new names without looking at the old ones, so they must be 0 already: a new object,
// Resize() and ForgetStaleHandles() each see to that. The new framebuffer is left bound.
void RenderTexture::Upload() {
    glGenTextures(1, &m_handle);
    glBindTexture(GL_TEXTURE_2D, m_handle);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    ApplySampling(GL_TEXTURE_2D, m_options, false);
    glGenFramebuffers(1, &m_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_handle, 0);
    if (m_hasDepth) {
        glGenRenderbuffers(1, &m_depthRb);
        glBindRenderbuffer(GL_RENDERBUFFER, m_depthRb);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, m_width, m_height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depthRb);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("render texture '{}' ({}x{}) is incomplete", m_name, m_width, m_height);
    // A new target starts black, not with whatever memory held.
    glClearColor(0, 0, 0, 1);
    // Acts on the framebuffer bound above, so it must stay bound until here.
    glClear(GL_COLOR_BUFFER_BIT | (m_hasDepth ? GL_DEPTH_BUFFER_BIT : 0));
    m_dirty = false;
}

uint32_t RenderTexture::Framebuffer() {
    // The framebuffer is made by the upload inside Bind(), so m_fbo is read only afterwards.
    Bind();
    return m_fbo;
}

std::vector<uint8_t> RenderTexture::ReadPixels() {
    if (!Framebuffer()) return {};
    std::vector<uint8_t> rows(static_cast<size_t>(m_width) * m_height * 4);
    // Framebuffer() binds it only when it has just been made, so it is bound here for the read.
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL returns the bottom row first; one run of the full height turns the picture top first.
    return FlipRows(rows, m_width, m_height, m_height);
}

}  // namespace engine
