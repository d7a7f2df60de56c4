/*
 * Lets one worker per core, but no more than there are jobs, draw indices from a shared counter.
 */
#include "bake/support/Parallel.hpp"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace vombu::bake {

void inParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        try {
            for (std::size_t index = next++; index < count; index = next++) job(index);
        } catch (const std::exception&) {
            // Leaves the other workers nothing to draw; each still finishes its current job.
            next = count;
            throw;
        }
    };
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    std::vector<std::future<void>> workers;
    while (workers.size() < std::min(cores, count)) {
        workers.push_back(std::async(std::launch::async, work));
    }
    // If this throws, the remaining futures wait for their threads before `next` goes away.
    for (auto& worker : workers) worker.get();
}

}  // namespace vombu::bake
