#pragma once
// Writes RGBA pixels (rows from the top) to a PNG file: for pictures the bake step and the tools make. Also encodes
// pictures in memory, for tools that write their files elsewhere (on a thread of their own).
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// False when the file cannot be written or the pixels do not fill width x height.
bool WritePngFile(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

/// `channels` bytes a pixel (3 RGB or 4 RGBA), rows from the top; empty when the pixels do not fill the size.
std::vector<uint8_t> EncodePng(int width, int height, int channels, const std::vector<uint8_t>& pixels);
/// As EncodePng; `quality` 1..100.
std::vector<uint8_t> EncodeJpg(int width, int height, int channels, const std::vector<uint8_t>& pixels,
                               int quality = 90);

}  // namespace engine
