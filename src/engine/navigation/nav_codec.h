#pragma once
// The byte codec of baked tile layers (run lengths: the layers are mostly long runs of equal bytes).
// Private to this folder.
#include <cstdint>
#include <vector>

namespace engine::nav {

/// Bytes needed at most to pack `size` bytes.
int PackedBound(int size);
/// Packs `in` into `out`; returns the packed size, or -1 when `capacity` is too small.
int Pack(const uint8_t* in, int size, uint8_t* out, int capacity);
/// Unpacks into `out`; returns the unpacked size, or -1 for damaged input or too small a buffer.
int Unpack(const uint8_t* in, int size, uint8_t* out, int capacity);

}  // namespace engine::nav
