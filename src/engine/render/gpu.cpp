/*
 * Asks the current platform whether it draws, and counts GL context generations, starting at 1.
 */
#include "engine/render/gpu.h"

#include "engine/platform/platform.h"

namespace engine {
namespace {
uint64_t g_generation = 1;
}

bool GpuReady() {
    Platform* p = Platform::TryCurrent();
    return p && p->Draws();
}

uint64_t GpuGeneration() { return g_generation; }
void EndGpuGeneration() { ++g_generation; }

}  // namespace engine
