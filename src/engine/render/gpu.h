#pragma once
// Whether GL calls may be made now, and which GL context made a handle. A handle from an earlier context (a
// closed platform) is forgotten and made anew, never deleted through the wrong context.
#include <cstdint>

namespace engine {

bool GpuReady();
/// Changes whenever the renderer's context ends.
uint64_t GpuGeneration();
void EndGpuGeneration();

}  // namespace engine
