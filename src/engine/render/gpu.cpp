#include "engine/render/gpu.h"

#include "engine/platform/platform.h"

namespace engine {

bool GpuReady() {
    Platform* p = Platform::TryCurrent();
    return p && p->Draws();
}

}  // namespace engine
