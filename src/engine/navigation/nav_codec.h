#pragma once
// The byte codec of baked tile layers (run lengths: the layers are mostly long runs of equal bytes).
// Private to this folder.
#include <DetourTileCacheBuilder.h>

#include <cstdint>
#include <vector>

namespace engine::nav {

/// Bytes needed at most to pack `size` bytes.
int PackedBound(int size);
/// Packs `in` into `out`; returns the packed size, or -1 when `capacity` is too small.
int Pack(const uint8_t* in, int size, uint8_t* out, int capacity);
/// Unpacks into `out`; returns the unpacked size, or -1 for damaged input or too small a buffer.
int Unpack(const uint8_t* in, int size, uint8_t* out, int capacity);

/// The codec as the tile cache takes it, for the bake and the load alike.
struct TileCodec final : dtTileCacheCompressor {
    int maxCompressedSize(const int size) override { return PackedBound(size); }
    dtStatus compress(const unsigned char* in, const int size, unsigned char* out, const int capacity,
                      int* outSize) override {
        *outSize = Pack(in, size, out, capacity);
        return *outSize < 0 ? DT_FAILURE | DT_BUFFER_TOO_SMALL : DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* in, const int size, unsigned char* out, const int capacity,
                        int* outSize) override {
        *outSize = Unpack(in, size, out, capacity);
        return *outSize < 0 ? DT_FAILURE | DT_INVALID_PARAM : DT_SUCCESS;
    }
};

}  // namespace engine::nav
