#pragma once
// A stable hash, for grain, scattering and variations that must come out the same every run.
#include <cstdint>

namespace Content::Kit {

/// Integers to a float in 0..1.
float Hash01(uint32_t a, uint32_t b = 0, uint32_t c = 0);

}  // namespace Content::Kit
