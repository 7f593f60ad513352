#pragma once
// One fuzz input through every reader the save store uses. Also the entry point of a coverage-guided fuzzer.
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
