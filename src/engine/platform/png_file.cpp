/*
 * Checks that a pixel buffer exactly fills the stated size, then has stb_image_write make a PNG on
 * disk, or a PNG or JPEG gathered in a byte vector that stays empty on failure.
 */
#include "engine/platform/png_file.h"

#include <stb_image_write.h>

namespace engine {
namespace {

bool Fills(int width, int height, int channels, const std::vector<uint8_t>& pixels) {
    // The sizes widen to size_t before multiplying, so the product does not overflow int; 2 x 2
    // RGBA needs exactly 16 bytes.
    return width > 0 && height > 0 && (channels == 3 || channels == 4) &&
           pixels.size() == size_t(width) * size_t(height) * size_t(channels);
}

// stb may hand over one picture in several pieces, so each goes at the end.
void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

bool WritePngFile(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    if (!Fills(width, height, 4, rgba)) return false;
    return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

std::vector<uint8_t> EncodePng(int width, int height, int channels, const std::vector<uint8_t>& pixels) {
    std::vector<uint8_t> out;
    if (!Fills(width, height, channels, pixels)) return out;
    // Clearing drops the bytes a failed encode had already appended.
    if (!stbi_write_png_to_func(Append, &out, width, height, channels, pixels.data(), width * channels)) out.clear();
    return out;
}

std::vector<uint8_t> EncodeJpg(int width, int height, int channels, const std::vector<uint8_t>& pixels, int quality) {
    std::vector<uint8_t> out;
    if (!Fills(width, height, channels, pixels)) return out;
    if (!stbi_write_jpg_to_func(Append, &out, width, height, channels, pixels.data(), quality)) out.clear();
    return out;
}

}  // namespace engine
