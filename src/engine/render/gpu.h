#pragma once
// Whether GL calls may be made now: a platform that draws is open and its context is current.

namespace engine {

bool GpuReady();

}  // namespace engine
