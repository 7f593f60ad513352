#pragma once
// Writes RGBA pixels (rows from the top) to a PNG file: for pictures the bake step and the tools make.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// False when the file cannot be written or the pixels do not fill width x height.
bool WritePngFile(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace engine
