#pragma once

#include "runtime/Time.hpp"

// What this process has used, as Linux counts it.
namespace vombu::bench {

using Clock = std::chrono::steady_clock;

Millis threadCpuTime();
Millis processCpuTime();
// In megabytes of 1024 x 1024 bytes, shared libraries included.
double residentMemory();
double peakResidentMemory();
// Whether any thread but the caller is running or waiting for a core.
bool otherThreadsBusy();

}  // namespace vombu::bench
