/*
 * Packs a byte buffer into literal blocks and runs, and unpacks it again. Pack scans for runs and
 * writes the literals waiting before a run first, so the output keeps the input's order. Neither
 * direction keeps state between calls, and both give -1 rather than write past the capacity.
 */
#include "engine/navigation/nav_codec.h"

namespace engine::nav {

namespace {
// A control byte below 128 starts that many plus one literal bytes; from 128 on it repeats the next byte
// (control - 128 + kMinRun) times.
constexpr int kMaxLiteral = 128;
constexpr int kMinRun = 3;
constexpr int kMaxRun = 127 + kMinRun;
}  // namespace

// Input without runs costs one control byte per 128 bytes: 300 bytes need 303, and the bound gives
// 318.
int PackedBound(int size) { return size + size / kMaxLiteral + 16; }

int Pack(const uint8_t* in, int size, uint8_t* out, int capacity) {
    int o = 0, i = 0;
    int literalStart = 0;
    auto flushLiteral = [&](int end) {
        while (literalStart < end) {
            int n = end - literalStart < kMaxLiteral ? end - literalStart : kMaxLiteral;
            if (o + 1 + n > capacity) return false;
            out[o++] = static_cast<uint8_t>(n - 1);
            for (int k = 0; k < n; ++k) out[o++] = in[literalStart + k];
            literalStart += n;
        }
        return true;
    };
    while (i < size) {
        int run = 1;
        while (i + run < size && run < kMaxRun && in[i + run] == in[i]) ++run;
        if (run >= kMinRun) {
            if (!flushLiteral(i)) return -1;
            if (o + 2 > capacity) return -1;
            // A run of 5 is stored as control 130; the longest, 130, gives 255.
            out[o++] = static_cast<uint8_t>(128 + run - kMinRun);
            out[o++] = in[i];
            i += run;
            literalStart = i;
        } else {
            // Runs of 1 or 2 join the waiting literal, since literalStart stays put.
            i += run;
        }
    }
    if (!flushLiteral(size)) return -1;
    return o;
}

int Unpack(const uint8_t* in, int size, uint8_t* out, int capacity) {
    int o = 0, i = 0;
    while (i < size) {
        int c = in[i++];
        if (c < 128) {
            int n = c + 1;
            if (i + n > size || o + n > capacity) return -1;
            for (int k = 0; k < n; ++k) out[o++] = in[i++];
        } else {
            int n = c - 128 + kMinRun;
            if (i >= size || o + n > capacity) return -1;
            uint8_t v = in[i++];
            for (int k = 0; k < n; ++k) out[o++] = v;
        }
    }
    return o;
}

}  // namespace engine::nav
