#pragma once

#include <cstddef>
#include <functional>

namespace vombu::bake {

// Runs job(0) to job(count - 1) on all cores. The first exception ends the run and is rethrown.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace vombu::bake
